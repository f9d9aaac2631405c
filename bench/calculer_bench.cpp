// "Calculer..." without windows over generated projects: every beam analysed, designed, drawn
// on the beam sheet and described in the note, then both sheets written as drawing files.
// 200, 400 and 800 beams show the cost growing linearly; the goal is 1000 spans computed,
// drawn and written in under a second.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "examples/Travee.h"
#include "platform/core/PageSetup.h"
#include "platform/core/Services.h"
#include "records/Module1.h"

namespace {

// Drawing files written to a scratch documents folder; nothing shown or launched.
struct Bureau : platform::Services {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "corvane-calculer-bench";
  void showMessage(const std::string&) override {}
  void beep() override {}
  bool launchDocument(const std::string&) override { return true; }
  std::filesystem::path documentsFolder() override { return dossier; }
};

// nb beams in continuous runs of one to five spans of 3 to 9 m, uniform loads on all, point
// loads on every other span, a trapezoidal load on every third, one run in four precast.
void Genere_Projet(int nb) {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Poutre.clear();
  int i = 0, file = 0;
  while (i < nb) {
    const int travees = std::min(1 + file % 5, nb - i);
    for (int k = 0; k < travees; ++k, ++i) {
      const int n = i + 1;
      TPoutre& t = exemples::Ajoute_Travee(n, k == 0 ? 0 : n - 1, k == travees - 1 ? 0 : n + 1,
                                           3.0 + (i % 7), 0.25, 0.40 + 0.05 * (i % 5), 0.25, 0.25,
                                           0.012 + 0.001 * (i % 5), 0.008);
      t.Fl_Prefa = travees == 1 && file % 4 == 0;
      if (i % 2 == 1) {
        t.Ch[1][1] = 0.02;
        t.Ch[1][2] = 0.01;
        t.Ch[1][3] = t.Don[0] / 3;
      }
      if (i % 3 == 2) {
        t.ChTrapeze[1] = TTrapeze{0.5, 2.0, 0.004, 0.012, 0.0, 0.006};
        t.Decompose_ChTrapeze();
      }
    }
    ++file;
  }
}

void BM_Calculer(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  Bureau bureau;
  platform::setServices(&bureau);
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  Genere_Projet(nb);
  int dessinees = 0;
  for (auto _ : state) {
    dessinees = 0;
    SubCalcul::Preum = -1;
    SubCalcul::Der = 32767;
    SubCalcul::ReacGG = SubCalcul::ReacGQ = SubCalcul::ReacDG = SubCalcul::ReacDQ = 0;
    SubCalcul::Options_Calcul options;
    options.DessinNotesCalcul = true;
    SubCalcul::CalculProjet run(options, [&](TPoutre& t) {
      Dessine_Poutre(t);
      Dessine_Note_Calcul(t);
      ++dessinees;
    });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    Module1::FDessinP->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
    Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "", true);
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
  }
  state.counters["drawn"] = dessinees;
  state.SetComplexityN(nb);
  state.counters["beams/s"] = benchmark::Counter(static_cast<double>(nb), benchmark::Counter::kIsIterationInvariantRate);
  platform::setServices(nullptr);
  std::filesystem::remove_all(bureau.dossier);
}
BENCHMARK(BM_Calculer)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
