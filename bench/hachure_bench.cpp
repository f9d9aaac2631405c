// The hatching command on the outlines the beam drawings hatch: a rectangle of four lines, and a
// 200-edge outline with holes, at spacings 10, 5 and 1. The cost should follow the number of
// hatch segments laid (reported as items).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"

namespace {

constexpr double kPiSur4 = 0.7853981633974483;

std::unique_ptr<WDessin> Feuille() {
  WDModule1::Init_Defauts_DRNFL();
  auto f = std::make_unique<WDessin>();
  f->MyPSetup = std::make_shared<platform::PageSetup>();
  f->Init_Dessin();
  return f;
}

// Hatches objects 1 to n, keeps the count of segments, and removes the hatch again.
void Hachure(benchmark::State& state, WDessin& f, std::int64_t n) {
  std::int64_t segments = 0;
  for (auto _ : state) {
    for (std::int64_t k = 1; k <= n; ++k) f.Selectionne_Objet(k, false);
    f.DoHachure(kPiSur4, double(state.range(0)), 0, false);
    const auto* h = dynamic_cast<const Objet_Texture*>(f.Liste_Objet.back().get());
    if (!h || f.Dim_Liste != n + 1) {
      state.SkipWithError("no hatch made");
      break;
    }
    segments += std::int64_t(h->Tabx.size() / 2);
    f.Delete_Objet(f.Dim_Liste);
  }
  state.SetItemsProcessed(segments);
  state.counters["segments"] =
      benchmark::Counter(double(segments), benchmark::Counter::kAvgIterations);
}

void BM_DoHachure_Rectangle(benchmark::State& state) {
  auto f = Feuille();
  const double p[5][2] = {{50, 50}, {650, 50}, {650, 350}, {50, 350}, {50, 50}};
  for (int i = 0; i < 4; ++i) f->Add_Line(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1], 1, 7, false, false);
  Hachure(state, *f, 4);
}

void BM_DoHachure_Contour200AvecTrous(benchmark::State& state) {
  auto f = Feuille();
  // A wavy ring of 200 edges around (400, 400), closed on its first vertex.
  f->Add_Polygon(0, 0, 1, 7, 0, false);
  auto& contour = *f->Liste_Objet[1];
  contour.LPoints.clear();
  for (int i = 0; i <= 200; ++i) {
    const double a = 2 * M_PI * (i % 200) / 200, r = 300 + 20 * std::sin(8 * a);
    contour.LPoints.push_back({400 + r * std::cos(a), 400 + r * std::sin(a)});
  }
  contour.Min_Max();
  f->Add_Rect(250, 250, 350, 330, 1, 7, 0, false);
  f->Add_Oval(420, 420, 560, 520, 1, 7, 0, false);
  f->Add_Polygon(300, 450, 1, 7, 0, false);
  auto& triangle = *f->Liste_Objet[4];
  triangle.LPoints = {{300, 450}, {380, 560}, {260, 580}, {300, 450}};
  triangle.Min_Max();
  Hachure(state, *f, 4);
}

}  // namespace

BENCHMARK(BM_DoHachure_Rectangle)->Arg(10)->Arg(5)->Arg(1);
BENCHMARK(BM_DoHachure_Contour200AvecTrous)->Arg(10)->Arg(5)->Arg(1);

namespace {

// The texture fill of the same rectangle with pattern 4 (a 12 × 8 brick cell), over boxes of
// growing size: the cost should follow the number of tiles.
void BM_DoTextures_Rectangle(benchmark::State& state) {
  auto f = Feuille();
  const double cote = double(state.range(0));
  f->Add_Rect(0, 0, cote, cote, 1, 7, 0, false);
  std::int64_t segments = 0;
  for (auto _ : state) {
    f->Selectionne_Objet(1, false);
    f->DoTextures(4);
    const auto* t = dynamic_cast<const Objet_Texture*>(f->Liste_Objet.back().get());
    if (!t || f->Dim_Liste != 2) {
      state.SkipWithError("no texture made");
      break;
    }
    segments += std::int64_t(t->Tabx.size() / 2);
    f->Delete_Objet(f->Dim_Liste);
  }
  state.SetItemsProcessed(segments);
}

}  // namespace

BENCHMARK(BM_DoTextures_Rectangle)->Arg(200)->Arg(400)->Arg(800)->Arg(1600);
