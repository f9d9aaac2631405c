#pragma once
// The generated projects of the end-to-end benchmarks.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "examples/Travee.h"
#include "platform/core/Services.h"
#include "records/Module1.h"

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

// Drawing files written to a scratch documents folder; nothing shown or launched.
struct Bureau : platform::Services {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "corvane-bench";
  void showMessage(const std::string&) override {}
  void beep() override {}
  bool launchDocument(const std::string&) override { return true; }
  std::filesystem::path documentsFolder() override { return dossier; }
#ifdef CORVANE_BENCH_QT
  void processPendingEvents() override { platform::processEvents(); }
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

}  // namespace bench
