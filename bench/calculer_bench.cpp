// "Calculer..." without windows over generated projects: every beam analysed, designed, drawn
// on the beam sheet and described in the note, then both sheets written as drawing files.
// 200, 1000 and 5000 beams show the cost growing linearly; the goal is 1000 beams computed,
// drawn and written in under half a second on one core.
//
// Built with the platform layer, the texts are measured by the program's own measurer and the
// pending events processed wherever the program lets them run, as in the program itself; the
// Qt-free build measures with the approximate measurer, which costs next to nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/FluxTexte.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"

#include "Projet_Bench.h"

namespace {

void BM_Calculer(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  bench::Bureau bureau;
  platform::setServices(&bureau);
#ifdef CORVANE_BENCH_QT
  platform::setTextMetrics(&bench::Mesureur());
#endif
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  bench::Genere_Projet(nb);
  int dessinees = 0;
  for (auto _ : state) {
#ifdef CORVANE_BENCH_QT
    // Every run measures as the first of a session: nothing known of the texts beforehand.
    bench::Mesureur().clearCache();
#endif
    dessinees = bench::Calcule_Et_Dessine(true);
    Module1::FDessinP->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
    Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "", true);
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
  }
  state.counters["drawn"] = dessinees;
  state.SetComplexityN(nb);
  state.counters["beams/s"] = benchmark::Counter(static_cast<double>(nb), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["s/beam"] = benchmark::Counter(
      static_cast<double>(nb),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform::setServices(nullptr);
  platform::setTextMetrics(nullptr);
  std::filesystem::remove_all(bureau.dossier);
}
// Warmed up at every size: a single run of 5000 beams would otherwise be its first, touching
// some 450 MB of fresh heap pages (costly in a virtual machine), against the reused pages of
// the many runs at 200. Cold, the first run costs alike a beam at 1000 and 5000 beams.
// The library of Debian 12 warms a benchmark up only when its least time is given too.
BENCHMARK(BM_Calculer)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->MinTime(0.5)
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

namespace {

// The drawing file's text of a real run's sheets (the beams of 1000 generated beams, then their
// notes), handed to an output that keeps nothing: the bytes per second the writers make it at
// on what the program writes, long decimals and all.
void BM_Texte_Fichier_Run(benchmark::State& state) {
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  bench::Bureau bureau;
  platform::setServices(&bureau);
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  bench::Genere_Projet(1000);
  bench::Calcule_Et_Dessine(true);
  WDessin& feuille = state.range(0) == 0 ? *Module1::FDessinP : *Module1::FDessinNC;
  std::int64_t octets = 0;
  for (auto _ : state) {
    FluxTexte flux([&octets](std::string_view t) { octets += static_cast<std::int64_t>(t.size()); });
    if (!feuille.Texte_Fichier(flux, true, "")) state.SkipWithError("a number is not finite");
  }
  state.SetBytesProcessed(octets);
  state.SetLabel(state.range(0) == 0 ? "poutres" : "notes");
  Module1::FDessinP->Init_Dessin();
  Module1::FDessinNC->Init_Dessin();
  platform::setServices(nullptr);
  std::filesystem::remove_all(bureau.dossier);
}
BENCHMARK(BM_Texte_Fichier_Run)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
