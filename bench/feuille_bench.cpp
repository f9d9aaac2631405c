// A drawing sheet of mixed objects redrawn into a drawing context and written as a drawing
// file, over sheets of increasing size: the time per object must stay flat (linear growth).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/EcritureAtomique.h"
#include "base/FluxTexte.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "platform/core/RecordingGraphics.h"
#include "platform/core/Services.h"

#include "Dossier_Bench.h"

namespace {

// n objects in a grid of cells 40 points wide, seven kinds in turn, every fifth line dashed:
// what a beam sheet is made of.
std::unique_ptr<WDessin> Feuille(int n) {
  WDModule1::Init_Defauts_DRNFL();
  auto f = std::make_unique<WDessin>();
  f->MyPSetup = std::make_shared<platform::PageSetup>();
  f->Init_Dessin();
  for (int i = 0; i < n; ++i) {
    const double x = 40.0 * (i % 20), y = 40.0 * (i / 20 % 20);
    switch (i % 7) {
      case 0:
        f->Add_Line(x, y, x + 30, y + 20, 0.75, 7, false, false);
        if (i % 5 == 0) f->Pointille_Object(2, 2, 0, 0);
        break;
      case 1: f->Add_Rect(x, y, x + 30, y + 20, 0.25, 7, 0, false); break;
      case 2: f->Add_Oval(x, y, x + 8, y + 8, 0.25, 7, 7, true); break;
      case 3: f->Add_RRect(x, y, x + 30, y + 30, 8, 8, 1, 7, 0, false); break;
      case 4:
        f->Add_String("HA 12", x, y + 10, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
        break;
      case 5: f->Add_Arc(x + 15, y + 15, 10, 180, 180, 1.25, 7, 0, false); break;
      default:
        f->Add_Polygon(x, y, 0.5, 7, 0, false);
        f->Liste_Objet.back()->LPoints.push_back({x + 30, y});
        f->Liste_Objet.back()->LPoints.push_back({x + 15, y + 25});
        f->Liste_Objet.back()->Min_Max();
        break;
    }
  }
  return f;
}

void BM_Dessine_All(benchmark::State& state) {
  auto f = Feuille(static_cast<int>(state.range(0)));
  platform::RecordingGraphics g(842, 842);
  // The first redraw grows the recorder's list to its size: it is not what a redraw costs.
  f->Dessine_All(g);
  for (auto _ : state) {
    g.clear();
    f->Dessine_All(g);
    benchmark::DoNotOptimize(g.calls.data());
  }
  state.SetComplexityN(state.range(0));
}
// Warmed up so that the caches and the allocator settle before the figure is taken.
// The library of Debian 12 warms a benchmark up only when its least time is given too.
BENCHMARK(BM_Dessine_All)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->MinTime(0.5)
    ->MinWarmUpTime(0.5)
    ->Complexity(benchmark::oN);

// The documents folder inside the process's own, so that another benchmark program run at
// the same time writes its files elsewhere; nothing is launched.
struct Documents : platform::Services {
  std::filesystem::path documentsFolder() override { return bench::Dossier() / "Documents"; }
};

void BM_Enregistre_Fichier(benchmark::State& state) {
  auto f = Feuille(static_cast<int>(state.range(0)));
  const std::string setup = f->MyPSetup->settingsString();
  Documents documents;
  platform::setServices(&documents);
  for (auto _ : state) f->Enregistre_Fichier("Bench_Dessin.DRNF", setup, true);
  platform::setServices(nullptr);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Enregistre_Fichier)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// The drawing file's text alone, handed to an output that keeps nothing: the bytes per second
// the writers make it at (a sheet of 100000 objects makes about 13 MB, a building's beams).
void BM_Texte_Fichier(benchmark::State& state) {
  auto f = Feuille(static_cast<int>(state.range(0)));
  const std::string setup = f->MyPSetup->settingsString();
  std::int64_t octets = 0;
  for (auto _ : state) {
    FluxTexte flux([&octets](std::string_view t) { octets += static_cast<std::int64_t>(t.size()); });
    if (!f->Texte_Fichier(flux, true, setup)) state.SkipWithError("a number is not finite");
  }
  state.SetBytesProcessed(octets);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Texte_Fichier)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// The price of a durable save: the same drawing file's bytes written through a temporary and
// renamed over the target, as a save did before it forced them to the disk (0), and by the
// program's atomic write (1), which also forces the file and then its folder's entry, and
// looks through the folder for temporaries left over, locks its own and picks it a free name.
// The target lies in a folder of its own, as the program's drawing files do: in the shared
// temporary folder that look-through would weigh with whatever else lies there. The difference
// is the two forcings and that bookkeeping; the disk's cost rides on the machine's storage.
void BM_Ecriture_Durable(benchmark::State& state) {
  auto f = Feuille(static_cast<int>(state.range(0)));
  std::string texte;
  {
    FluxTexte flux([&texte](std::string_view t) { texte += t; });
    f->Texte_Fichier(flux, true, f->MyPSetup->settingsString());
  }
  const auto dossier = bench::Dossier() / "durable";
  std::filesystem::create_directories(dossier);
  const auto cible = dossier / "Temp_Dessin.DRNF";
  const std::string chemin = cible.string(), temporaire = chemin + ".tmp";
  const bool durable = state.range(1) != 0;
  for (auto _ : state) {
    if (durable) {
      if (!EcritureAtomique::Ecrit(chemin, texte))
        state.SkipWithError("the file could not be written");
      continue;
    }
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    for (std::size_t fait = 0; ok && fait < texte.size();) {
      const auto n = ::write(fd, texte.data() + fait, texte.size() - fait);
      ok = n > 0;
      if (ok) fait += static_cast<std::size_t>(n);
    }
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temporaire.c_str(), chemin.c_str()) != 0)
      state.SkipWithError("the file could not be written");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(texte.size()));
  state.SetLabel(durable ? "durable" : "sans synchronisation");
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_Ecriture_Durable)
    ->ArgsProduct({{100, 10000}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
