// The calculation of a whole run of beams without a window, over generated projects of
// increasing size: the time per span must stay flat (linear growth).

#include <benchmark/benchmark.h>

#include <memory>

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"

namespace {

// nb spans: continuous beams of four spans (the last beam shorter), lengths 3.5 to 6 m,
// with point loads on every other span and a trapezoidal load on every third.
void Genere_Projet(int nb) {
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Poutre.clear();
  int numero = 1;
  for (int i = 0; i < nb; ++i) {
    const int rang = i % 4;  // place in its beam
    const bool dernier = rang == 3 || i == nb - 1;
    auto t = std::make_shared<TPoutre>();
    t->Init();
    t->Num = {numero, rang == 0 ? 0 : numero - 1, dernier ? 0 : numero + 1};
    t->Don[0] = 3.5 + 0.5 * (i % 6);
    t->Don[1] = 0.25;
    t->Don[2] = 0.45 + 0.05 * (i % 3);
    t->Don[3] = 0.25;
    t->Don[4] = 0.25;
    t->G = 0.012 + 0.001 * (i % 5);
    t->Q = 0.008;
    t->Nb_identique = 1;
    if (i % 2 == 1) {
      t->Ch[1][1] = 0.02;
      t->Ch[1][2] = 0.01;
      t->Ch[1][3] = t->Don[0] / 3;
    }
    if (i % 3 == 2) {
      t->ChTrapeze[1] = TTrapeze{0.5, 2.5, 0.004, 0.012, 0.0, 0.006};
      t->Decompose_ChTrapeze();
    }
    Module1::Poutre.push_back(t);
    ++numero;
  }
  Module1::NBPoutre = nb;
  SubCalcul::Initialise_Var_Calcul();
}

void BM_Calcule_Projet(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  Genere_Projet(nb);
  std::size_t calculees = 0;
  for (auto _ : state) {
    const auto resultats = SubCalcul::Calcule_Projet();
    calculees = resultats.size();
    benchmark::DoNotOptimize(resultats.data());
  }
  if (calculees != static_cast<std::size_t>(nb)) state.SkipWithError("not every span was calculated");
  state.SetComplexityN(nb);
  state.counters["spans/s"] = benchmark::Counter(static_cast<double>(nb), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Calcule_Projet)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
