#pragma once
// The generated projects of the end-to-end benchmarks.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "examples/Travee.h"
#include "platform/core/Services.h"
#include "records/Module1.h"

#include "Dossier_Bench.h"

#ifdef CORVANE_BENCH_QT
#include <QtGlobal>

#include "platform/Desktop.h"
#include "platform/Printing.h"
#include "platform/TextMeasurer.h"
#endif

namespace bench {

// nb beams in continuous runs of one to five spans of 3 to 9 m, uniform loads on all, point
// loads on every other span, a trapezoidal load on every third, one run in four precast.
inline void Genere_Projet(int nb) {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Poutre.clear();
  exemples::Ajoute_Run_Genere(nb);
}

// Drawing files written to a documents folder inside the process's own; nothing shown or
// launched.
struct Bureau : platform::Services {
  std::filesystem::path dossier = Dossier() / "Documents";
  void showMessage(const std::string&) override {}
  void beep() override {}
  bool launchDocument(const std::string&) override { return true; }
  std::filesystem::path documentsFolder() override { return dossier; }
#ifdef CORVANE_BENCH_QT
  void processPendingEvents() override { platform::keepResponsive(); }
  bool userCancelled() override { return platform::userCancelled(); }
#endif
};

#ifdef CORVANE_BENCH_QT
// The application and the program's own measurer, made once and kept, as the program does.
inline platform::TextMeasurer& Mesureur() {
  static platform::TextMeasurer* m = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::ensureApplication();
    return new platform::TextMeasurer;
  }();
  return *m;
}
#endif

// "Calculer..." of the open project without windows: every span in range, each one the design
// allows drawn on the beam sheet and, with `notes`, in the note. Each drawing is marked before
// and checked after, as the run's window does: the check also forgets the views the beam
// named, which would otherwise pile up over the runs of a session. Answers how many beams kept
// their drawing on the beam sheet.
inline int Calcule_Et_Dessine(bool notes) {
  int dessinees = 0;
  SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
  SubCalcul::Options_Calcul options;
  options.DessinNotesCalcul = notes;
  SubCalcul::CalculProjet run(options, [&](TPoutre& t) {
    if (Controle::Dessine(Module1::FDessinP.get(), t, "dessin", [&] { Dessine_Poutre(t); }).empty()) ++dessinees;
    if (notes) Controle::Dessine(Module1::FDessinNC.get(), t, "note de calcul", [&] { Dessine_Note_Calcul(t); });
  });
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
  return dessinees;
}

}  // namespace bench
