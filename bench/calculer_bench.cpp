// "Calculer..." without windows over generated projects: every beam analysed, designed, drawn
// on the beam sheet and described in the note, then both sheets written as drawing files.
// 200, 1000 and 5000 beams show the cost growing linearly; the goal is the first run of 1000
// beams computed, drawn and written in under 0.4 s on one core.
//
// What the user meets is the first run of a session, which also pays for every page of heap it
// touches for the first time: BM_Calculer_Premier runs each repetition in a process of its own,
// this program started again, and sets its first run beside the warmed runs that follow it in
// the same process, with the process's peak of resident memory.
//
// Built with the platform layer, the texts are measured by the program's own measurer and the
// pending events processed wherever the program lets them run, as in the program itself; the
// Qt-free build measures with the approximate measurer, which costs next to nothing.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

#include "Noms_Bench.h"
#include "Projet_Bench.h"

namespace {

// The sheets, the measurer and the project of nb beams, as an open session holds them.
void Prepare(int nb, bench::Bureau& bureau) {
  WDModule1::rex = 72 / 2.54;
  WDModule1::Init_Defauts_DRNFL();
  platform::setServices(&bureau);
#ifdef CORVANE_BENCH_QT
  platform::setTextMetrics(&bench::Mesureur());
#endif
  Module1::FDessinP = WDessin::Nouvelle_Feuille(true);
  Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
  bench::Genere_Projet(nb);
}

// One "Calculer..." whole: the measurer emptied, every beam calculated and drawn through
// Controle::Dessine on the beam sheet and in the note, both drawing files written, the sheets
// emptied for the next run. Never inlined, under a name no other function has, so that callgrind
// counts one run whole and each run apart (--toggle-collect='*Un_Calcul*'
// --dump-after='*Un_Calcul*'), however the compiler lays out the benchmarks around it.
[[gnu::noinline]] int Un_Calcul() {
#ifdef CORVANE_BENCH_QT
  // Every run measures as the first of a session: nothing known of the texts beforehand.
  bench::Mesureur().clearCache();
#endif
  const int dessinees = bench::Calcule_Et_Dessine(true);
  Module1::FDessinP->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
  Module1::FDessinNC->Enregistre_Fichier("Temp_NC.DRNF", "", true);
  Module1::FDessinP->Init_Dessin();
  Module1::FDessinNC->Init_Dessin();
  return dessinees;
}

// One "Calculer..." as the benchmarks time it; out of line too, so that the count earlier builds
// were given under `*::Calculer()` can still be taken.
[[gnu::noinline]] int Calculer() { return Un_Calcul(); }

// Runs "Calculer..." on the prepared project for as long as the benchmark asks, then leaves no
// seam, measurer or file behind.
void Mesure_Runs(benchmark::State& state, const bench::Bureau& bureau) {
  int dessinees = 0;
  for (auto _ : state) dessinees = Calculer();
  state.counters["drawn"] = dessinees;
  platform::setServices(nullptr);
  platform::setTextMetrics(nullptr);
  std::filesystem::remove_all(bureau.dossier);
}

void BM_Calculer(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  bench::Bureau bureau;
  Prepare(nb, bureau);
  state.SetComplexityN(nb);
  state.counters["beams/s"] = benchmark::Counter(static_cast<double>(nb), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["s/beam"] = benchmark::Counter(
      static_cast<double>(nb),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  Mesure_Runs(state, bureau);
}
// Warmed up at every size: a single run of 5000 beams would otherwise be its first, touching
// some 300 MiB of fresh heap pages (costly in a virtual machine), against the reused pages of
// the many runs at 200. The first run is BM_Calculer_Premier's.
// The library of Debian 12 warms a benchmark up only when its least time is given too.
BENCHMARK(BM_Calculer)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->MinTime(0.5)
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// ---- Long names ---------------------------------------------------------------------------------

// Every beam's support names of n characters in the script `e`, left and right each its own.
void Noms_Propres(std::size_t n, bool un_mot, bench::Ecriture e) {
  std::uint64_t graine = 0;
  for (const auto& t : Module1::Poutre) {
    t->AppuiG = bench::Nom_Propre(n, un_mot, ++graine, e);
    t->AppuiD = bench::Nom_Propre(n, un_mot, ++graine, e);
  }
}

// "Calculer..." of 50 beams whose support names have range(0) characters, a space every 8 or
// so (range(1) 0) or in one word (1), in the script range(2) (bench::Ecriture: lowercase
// French words, words that each hold an accent, random capitals, Greek, Chinese, Arabic,
// Hebrew, emoji, emoji sequences joined by U+200D, all of these mixed), each beam's
// own, left and right different: the long names set apart and broken across the room under the
// elevation. Against the names of 10 characters, which stand beside their supports.
void BM_Noms_Appuis(benchmark::State& state) {
  bench::Bureau bureau;
  Prepare(50, bureau);
  const auto e = static_cast<bench::Ecriture>(state.range(2));
  Noms_Propres(static_cast<std::size_t>(state.range(0)), state.range(1) == 1, e);
  state.SetLabel(std::string(bench::Nom_Ecriture(e)));
  Mesure_Runs(state, bureau);
}
constexpr auto Francais = static_cast<std::int64_t>(bench::Ecriture::Francais);
constexpr auto Accents = static_cast<std::int64_t>(bench::Ecriture::Accents);
constexpr auto Capitales = static_cast<std::int64_t>(bench::Ecriture::Capitales);
constexpr auto Grec = static_cast<std::int64_t>(bench::Ecriture::Grec);
constexpr auto Cjk = static_cast<std::int64_t>(bench::Ecriture::Cjk);
constexpr auto Arabe = static_cast<std::int64_t>(bench::Ecriture::Arabe);
constexpr auto Hebreu = static_cast<std::int64_t>(bench::Ecriture::Hebreu);
constexpr auto Emoji = static_cast<std::int64_t>(bench::Ecriture::Emoji);
constexpr auto Emoji_Zwj = static_cast<std::int64_t>(bench::Ecriture::Emoji_Zwj);
constexpr auto Mixte = static_cast<std::int64_t>(bench::Ecriture::Mixte);
BENCHMARK(BM_Noms_Appuis)
    ->Args({10, 0, Francais})
    ->Args({400, 0, Francais})
    ->Args({100, 1, Francais})
    ->Args({500, 1, Francais})
    ->Args({10, 0, Accents})
    ->Args({400, 0, Accents})
    ->Args({10, 0, Grec})
    ->Args({400, 0, Grec})
    ->Args({10, 0, Cjk})
    ->Args({400, 0, Cjk})
    ->Args({500, 1, Cjk})
    ->Args({10, 0, Capitales})
    ->Args({400, 0, Capitales})
    ->Args({100, 1, Capitales})
    ->Args({500, 1, Capitales})
    ->Args({100, 0, Arabe})
    ->Args({400, 0, Arabe})
    ->Args({100, 0, Hebreu})
    ->Args({400, 0, Hebreu})
    ->Args({100, 0, Emoji})
    ->Args({400, 0, Emoji})
    ->Args({100, 0, Emoji_Zwj})
    ->Args({400, 0, Emoji_Zwj})
    ->Args({100, 0, Mixte})
    ->Args({400, 0, Mixte})
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// "Calculer..." of 50 beams under a site name of range(0) characters, a French sentence (or
// with range(1) 1 capitals, a space every 8): the title block of every sheet holds it on as
// many lines as it takes, the same on every one, as a project has one site.
void BM_Nom_Chantier(benchmark::State& state) {
  bench::Bureau bureau;
  Prepare(50, bureau);
  Module1::Entet->Nomchan = bench::Nom_Chantier(static_cast<std::size_t>(state.range(0)), state.range(1) == 1);
  state.SetLabel(state.range(1) == 1 ? "capitales" : "francais");
  Mesure_Runs(state, bureau);
}
BENCHMARK(BM_Nom_Chantier)
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->MinTime(0.5)
    ->Unit(benchmark::kMillisecond);

// ---- The first run of a process ---------------------------------------------------------------

double Temps_Thread() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The process's peak of resident memory in kB. The kernel's VmHWM belongs to the process's own
// address space, made new by exec, where getrusage would also count the image forked from the
// parent.
long Pic_Memoire_kB() {
  std::ifstream status("/proc/self/status");
  for (std::string ligne; std::getline(status, ligne);)
    if (ligne.rfind("VmHWM:", 0) == 0) return std::strtol(ligne.c_str() + 6, nullptr, 10);
  return 0;
}

// The process's resident memory now, in kB.
long Memoire_kB() {
  std::ifstream status("/proc/self/status");
  for (std::string ligne; std::getline(status, ligne);)
    if (ligne.rfind("VmRSS:", 0) == 0) return std::strtol(ligne.c_str() + 6, nullptr, 10);
  return 0;
}

// The heap's blocks in use now, in kB: what the program holds, whatever pages the allocator
// keeps for later.
long Tas_kB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

// The child's side: a session made ready (`projet` may change the generated project), its
// first run timed, then `chauds` warmed runs. Prints a line a run, "run <i> <processor s> <wall s> <heap kB> <resident
// kB>" (the memory after the run, its sheets emptied), then the summary: the processor times
// of the thread (s), the wall times (s) of the first run and of the best warmed one, the peak
// memory before the run, after the first run and at the end (kB); with no warmed run, the first
// stands for the best. Processor time takes in the kernel's work on fresh pages.
int Premier_Run(int nb, int chauds, const std::function<void()>& projet) {
  bench::Bureau bureau;
  Prepare(nb, bureau);
  projet();
  const long avant = Pic_Memoire_kB();
  using Horloge = std::chrono::steady_clock;
  std::vector<double> cpu, mur;
  long pic = 0;
  for (int i = 0; i <= std::max(chauds, 0); ++i) {
    const double c0 = Temps_Thread();
    const auto t0 = Horloge::now();
    Calculer();
    mur.push_back(std::chrono::duration<double>(Horloge::now() - t0).count());
    cpu.push_back(Temps_Thread() - c0);
    if (i == 0) pic = Pic_Memoire_kB();
    std::printf("run %d %.6f %.6f %ld %ld\n", i, cpu.back(), mur.back(), Tas_kB(), Memoire_kB());
  }
  const auto chaud = [](const std::vector<double>& v) {
    return v.size() > 1 ? *std::min_element(v.begin() + 1, v.end()) : v.front();
  };
  std::printf("premier %.6f %.6f chaud %.6f %.6f memoire %ld %ld %ld\n", cpu[0], mur[0], chaud(cpu), chaud(mur),
              avant, pic, Pic_Memoire_kB());
  platform::setServices(nullptr);
  platform::setTextMetrics(nullptr);
  std::filesystem::remove_all(bureau.dossier);
  return 0;
}

// The warmed runs of a repetition of BM_Calculer_Premier.
constexpr int Runs_Chauds = 2;

std::string Programme;  // this program's path, to start it again

// Each repetition in a fresh process: this program started again with --premier=<nb>. The time
// reported is the first run's processor time; "chaud_ms" the best warmed run of the same
// process, "x_chaud" the ratio; "pic_Mio" the process's peak of resident memory after the
// first run, "session_Mio" that of the session made ready before it.
void BM_Calculer_Premier(benchmark::State& state) {
  const int nb = static_cast<int>(state.range(0));
  double premier = 0, premierMur = 0, chaud = 0, pic = 0, session = 0;
  for (auto _ : state) {
    const std::string commande = "'" + Programme + "' --premier=" + std::to_string(nb);
    FILE* enfant = popen(commande.c_str(), "r");
    char ligne[512] = {};
    double c1 = 0, m1 = 0, c2 = 0, m2 = 0;
    long avant = 0, apres = 0, fin = 0;
    bool lu = false;
    while (enfant && std::fgets(ligne, sizeof ligne, enfant))
      lu = lu || std::sscanf(ligne, "premier %lf %lf chaud %lf %lf memoire %ld %ld %ld", &c1, &m1,
                             &c2, &m2, &avant, &apres, &fin) == 7;
    if (!enfant || pclose(enfant) != 0 || !lu) {
      state.SkipWithError("the run's process failed");
      return;
    }
    state.SetIterationTime(c1);
    premier += c1;
    premierMur += m1;
    chaud += c2;
    pic = std::max(pic, apres / 1024.0);
    session = std::max(session, avant / 1024.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["premier_mur_ms"] = 1e3 * premierMur / n;
  state.counters["chaud_ms"] = 1e3 * chaud / n;
  state.counters["x_chaud"] = premier / chaud;
  state.counters["pic_Mio"] = pic;
  state.counters["session_Mio"] = session;
}
BENCHMARK(BM_Calculer_Premier)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculer_Premier)
    ->Arg(5000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

// The child of BM_Calculer_Premier runs its repetition and leaves; anything else is the
// benchmark library's.
int main(int argc, char** argv) {
  Programme = std::filesystem::canonical("/proc/self/exe").string();
  if (argc >= 2 && std::strncmp(argv[1], "--premier=", 10) == 0) {
    // --premier=<beams> [--runs=<n>] [--noms=<characters>[,1]] [--chantier=<characters>]
    // [--ecriture=<francais|accents|capitales|grec|cjk|arabe|hebreu|emoji|emoji_zwj|mixte>]: the runs of one session, on the
    // generated project or on one whose support names or site name are long, as the benchmarks
    // of long names make them: the names in the script given (lowercase French by default), the
    // site a French sentence, or capitals with --ecriture=capitales.
    int runs = 1 + Runs_Chauds;
    long noms = 0, chantier = 0;
    bool un_mot = false;
    bench::Ecriture ecriture = bench::Ecriture::Francais;
    for (int i = 2; i < argc; ++i) {
      if (std::strncmp(argv[i], "--runs=", 7) == 0) runs = std::atoi(argv[i] + 7);
      else if (std::strncmp(argv[i], "--noms=", 7) == 0) {
        char* fin = nullptr;
        noms = std::strtol(argv[i] + 7, &fin, 10);
        un_mot = std::strcmp(fin, ",1") == 0;
      } else if (std::strncmp(argv[i], "--chantier=", 11) == 0) chantier = std::atol(argv[i] + 11);
      else if (std::strncmp(argv[i], "--ecriture=", 11) == 0) {
        const auto e = bench::Ecriture_De(argv[i] + 11);
        if (!e) return std::fprintf(stderr, "unknown script %s\n", argv[i] + 11), 1;
        ecriture = *e;
      } else return std::fprintf(stderr, "unknown argument %s\n", argv[i]), 1;
    }
    return Premier_Run(std::atoi(argv[1] + 10), runs - 1, [&] {
      if (noms > 0) Noms_Propres(static_cast<std::size_t>(noms), un_mot, ecriture);
      if (chantier > 0)
        Module1::Entet->Nomchan =
            bench::Nom_Chantier(static_cast<std::size_t>(chantier), ecriture == bench::Ecriture::Capitales);
    });
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
