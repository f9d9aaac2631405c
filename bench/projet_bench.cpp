// Opening a project of 100, 1000 and 5000 beams written by the program itself, against the
// least any reader must do with the same file: read its bytes and split them into lines. The
// project reader should stay within three times that floor ("x_plancher" is measured in the
// same run, interleaved, so that a busy machine weighs on both alike).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "examples/Travee.h"
#include "project/Fichier.h"
#include "records/Module1.h"

#include "Dossier_Bench.h"

namespace {

// nb beams in runs of one to five spans, every other one with a point load, every third with
// a trapezoidal load, with the header of a new project; written by the program's own writer.
std::string Projet(int nb) {
  const std::string chemin =
      (bench::Dossier() / ("projet_" + std::to_string(nb) + ".CRVN")).string();
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Entet->Nomchan = "Immeuble « Les Tilleuls »";
  Module1::Poutre.clear();
  int i = 0, file = 0;
  while (i < nb) {
    const int travees = std::min(1 + file % 5, nb - i);
    for (int k = 0; k < travees; ++k, ++i) {
      const int n = i + 1;
      TPoutre& t = exemples::Ajoute_Travee(n, k == 0 ? 0 : n - 1, k == travees - 1 ? 0 : n + 1,
                                           3.0 + 0.1 * (i % 70), 0.25, 0.40 + 0.05 * (i % 5), 0.25,
                                           0.25, 0.012 + 0.001 * (i % 5), 0.008, "P" + std::to_string(n),
                                           "P" + std::to_string(n + 1));
      if (i % 2 == 1) {
        t.Ch[1][1] = 0.02;
        t.Ch[1][2] = 0.01;
        t.Ch[1][3] = t.Don[0] / 3;
      }
      if (i % 3 == 2) t.ChTrapeze[1] = TTrapeze{0.5, 2.0, 0.004, 0.012, 0.0, 0.006};
    }
    ++file;
  }
  if (!Fichier::Ecrit_Fichier(chemin).ok) return {};
  return chemin;
}

// The floor: the file's bytes read into one block in one call, then cut into views of its
// lines, counted first so that the list is made once at its size.
std::size_t Lecture_Decoupe(const std::string& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  struct stat st {};
  ::fstat(fd, &st);
  const auto taille = static_cast<std::size_t>(st.st_size);
  const std::unique_ptr<char[]> octets(new char[taille]);
  std::size_t lus = 0;
  for (ssize_t n; lus < taille && (n = ::read(fd, octets.get() + lus, taille - lus)) > 0;)
    lus += static_cast<std::size_t>(n);
  ::close(fd);
  const char* const fin = octets.get() + lus;
  std::vector<std::string_view> lignes;
  const auto n = std::count(static_cast<const char*>(octets.get()), fin, '\n');
  lignes.reserve(static_cast<std::size_t>(n) + 1);
  for (const char* p = octets.get(); p < fin;) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
    if (!nl) nl = fin;
    lignes.emplace_back(p, static_cast<std::size_t>(nl - p));
    p = nl + 1;
  }
  benchmark::DoNotOptimize(lignes.data());
  return lignes.size();
}

void BM_Lit_Projet(benchmark::State& state) {
  const std::string chemin = Projet(static_cast<int>(state.range(0)));
  if (chemin.empty()) {
    state.SkipWithError("the project could not be written");
    return;
  }
  using Horloge = std::chrono::steady_clock;
  Horloge::duration lecteur{}, plancher{};
  for (auto _ : state) {
    const auto t0 = Horloge::now();
    const Fichier::Resultat r = Fichier::Lit_Fichier(chemin);
    const auto t1 = Horloge::now();
    benchmark::DoNotOptimize(Lecture_Decoupe(chemin));
    plancher += Horloge::now() - t1;
    lecteur += t1 - t0;
    // The benchmark's own time is the reader's alone, the floor's being only for the ratio.
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    if (!r.ok) {
      state.SkipWithError(r.message.c_str());
      break;
    }
  }
  const auto octets = static_cast<std::int64_t>(std::filesystem::file_size(chemin));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * octets);
  state.counters["x_plancher"] = std::chrono::duration<double>(lecteur).count() /
                                 std::chrono::duration<double>(plancher).count();
  state.counters["lecteur_ms"] = benchmark::Counter(
      std::chrono::duration<double, std::milli>(lecteur).count(), benchmark::Counter::kAvgIterations);
  state.counters["plancher_ms"] = benchmark::Counter(
      std::chrono::duration<double, std::milli>(plancher).count(), benchmark::Counter::kAvgIterations);
  std::filesystem::remove(chemin);
}

}  // namespace

BENCHMARK(BM_Lit_Projet)->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
