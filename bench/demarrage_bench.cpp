// The program's start-up, from its start to its first window exposed and painted (the menu bar's
// strip, offscreen), with no project, with a sample project and with a project of 1000 beams
// given on the command line. Each repetition is a fresh process: the built program started
// with CORVANE_MESURE_DEMARRAGE, which makes it note the moment its first window is shown and
// quit. The time reported is the program's processor time at that moment (all its threads, the
// loader's work included); "mur_ms" the median wall time from its start, "cpu_ms" the median
// processor time.
//
// --programme=<path> starts another build of the program (one that has the same measurement);
// --avant=<path> sets the version before beside it: each repetition starts both, one after the
// other, the first of the two alternating, and the counters add their medians ("avant_cpu_ms",
// "avant_mur_ms"), the ratios of the medians ("x_avant", "x_avant_mur": after over before) and
// how many pairs the program was the slower of by processor time ("plus_lent"). Run it on one
// core (taskset -c 5) so that both meet the same machine. --fois=<n> sets the repetitions (10).
//
// Each program gets a preferences and state folder of its own, made for the benchmark and
// started in once before the timed starts, as a user's would be.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "examples/Travee.h"
#include "project/Fichier.h"
#include "records/Module1.h"
#include "tests/app/Enfant.h"

#include "Dossier_Bench.h"

namespace fs = std::filesystem;

namespace {

std::string Programme = CORVANE_BIN;
std::string Avant;  // the version before, when given
int Fois = 10;
fs::path Dossier;  // the benchmark's scratch folder

double Monotone() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Mesure {
  double cpu = 0, mur = 0;  // seconds
};

// Starts `programme` on `projet` (none when empty) with its own folder `config`, waits for it to
// end, and answers what it noted; nothing when it failed, noted nothing or took over a minute.
std::optional<Mesure> Demarre(const std::string& programme, const fs::path& config,
                              const std::string& projet) {
  const fs::path note = config / "demarrage.txt";
  fs::remove(note);
  std::vector<std::string> args;
  if (!projet.empty()) args.push_back(projet);
  const double t0 = Monotone();
  test_enfant::Enfant c = test_enfant::Lance(
      programme, config, args, "/dev/null",
      {"XDG_STATE_HOME=" + (config / "state").string(),
       "CORVANE_MESURE_DEMARRAGE=" + note.string()});
  if (c.pid <= 0) return std::nullopt;
  // A program that never ends is killed when `c` goes.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  if (test_enfant::AttendQue(c, [&] { return std::chrono::steady_clock::now() > limite; }))
    return std::nullopt;
  double t1 = 0, cpu = 0;
  std::ifstream f(note);
  if (!WIFEXITED(c.status) || WEXITSTATUS(c.status) != 0 || !(f >> t1 >> cpu)) return std::nullopt;
  return Mesure{cpu, t1 - t0};
}

double Mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A folder of preferences of its own for one program, started in once.
std::optional<fs::path> Prepare(const std::string& programme, const std::string& nom,
                                const std::string& projet) {
  const fs::path config = Dossier / nom;
  fs::create_directories(config / "state");
  if (!Demarre(programme, config, projet)) return std::nullopt;
  return config;
}

void BM_Demarrage(benchmark::State& state, const std::string& projet) {
  const auto config = Prepare(Programme, "apres", projet);
  const auto configAvant = Avant.empty() ? config : Prepare(Avant, "avant", projet);
  if (!config || !configAvant) {
    state.SkipWithError("the program did not start, or noted nothing (no measurement in it?)");
    return;
  }
  std::vector<double> cpu, mur, cpuAvant, murAvant;
  int plusLent = 0;
  for (auto _ : state) {
    std::optional<Mesure> m, a;
    // The first of a pair may find the machine otherwise than the second: each goes first in
    // turn.
    const bool avantDabord = !Avant.empty() && cpu.size() % 2 == 1;
    if (avantDabord) a = Demarre(Avant, *configAvant, projet);
    m = Demarre(Programme, *config, projet);
    if (!Avant.empty() && !avantDabord) a = Demarre(Avant, *configAvant, projet);
    if (!m || (!Avant.empty() && !a)) {
      state.SkipWithError("a start failed");
      return;
    }
    state.SetIterationTime(m->cpu);
    cpu.push_back(m->cpu);
    mur.push_back(m->mur);
    if (a) {
      cpuAvant.push_back(a->cpu);
      murAvant.push_back(a->mur);
      plusLent += m->cpu > a->cpu;
    }
  }
  state.counters["cpu_ms"] = 1e3 * Mediane(cpu);
  state.counters["mur_ms"] = 1e3 * Mediane(mur);
  if (!Avant.empty()) {
    state.counters["avant_cpu_ms"] = 1e3 * Mediane(cpuAvant);
    state.counters["avant_mur_ms"] = 1e3 * Mediane(murAvant);
    state.counters["x_avant"] = Mediane(cpu) / Mediane(cpuAvant);
    state.counters["x_avant_mur"] = Mediane(mur) / Mediane(murAvant);
    state.counters["plus_lent"] = plusLent;
  }
}

// 1000 beams of the generated run the other end-to-end benchmarks calculate, written by the
// program's own writer.
std::string Projet_1000() {
  const std::string chemin = (Dossier / "1000 poutres.CRVN").string();
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Poutre.clear();
  exemples::Ajoute_Run_Genere(1000);
  return Fichier::Ecrit_Fichier(chemin).ok ? chemin : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> reste;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--programme=", 0) == 0)
      Programme = a.substr(12);
    else if (a.rfind("--avant=", 0) == 0)
      Avant = a.substr(8);
    else if (a.rfind("--fois=", 0) == 0)
      Fois = std::max(1, std::atoi(a.c_str() + 7));
    else
      reste.push_back(argv[i]);
  }
  argc = static_cast<int>(reste.size());
  benchmark::Initialize(&argc, reste.data());
  if (benchmark::ReportUnrecognizedArguments(argc, reste.data())) return 1;

  Dossier = bench::Dossier();
  const std::string projet1000 = Projet_1000();
  if (projet1000.empty()) {
    std::fprintf(stderr, "the project of 1000 beams could not be written in %s\n", Dossier.c_str());
    return 1;
  }
  const std::pair<const char*, std::string> cas[] = {
      {"sans_projet", ""},
      {"exemple", CORVANE_SOURCE_DIR "/examples/poutre-continue-3-travees.CRVN"},
      {"1000_poutres", projet1000},
  };
  for (const auto& [nom, projet] : cas)
    benchmark::RegisterBenchmark((std::string("BM_Demarrage/") + nom).c_str(), BM_Demarrage, projet)
        ->Iterations(Fois)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
