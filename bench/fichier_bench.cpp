// The project and preferences readers on files of 1, 16 and 64 MiB that they refuse: empty
// lines (one line a byte, the worst case for a reader that keeps its lines) and an old 8-bit
// text (which grows as it is decoded). Time must grow linearly with the size; the peak of the
// heap during a read is reported as a multiple of the file's size ("memoire_x"), to stay
// within 4.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>

#include "project/Fichier.h"

#include "Dossier_Bench.h"

namespace {

// The heap in use and its peak, kept by the allocation functions below.
std::atomic<std::size_t> enCours{0}, pic{0};

void* Alloue(std::size_t n) {
  // The size goes in front of the block, so that the release knows what it gives back.
  auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
  if (!p) throw std::bad_alloc();
  *p = n;
  const std::size_t maintenant = enCours += n;
  std::size_t vu = pic.load();
  while (maintenant > vu && !pic.compare_exchange_weak(vu, maintenant)) {
  }
  return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}

void Libere(void* q) noexcept {
  if (!q) return;
  auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
  enCours -= *p;
  std::free(p);
}

std::string Fichier_De(const char* genre, std::size_t mio) {
  const std::string chemin =
      (bench::Dossier() / (std::string(genre) + "_" + std::to_string(mio) + ".CRVN")).string();
  std::string octets;
  if (std::string(genre) == "lignes") {
    octets.assign(mio << 20, '\n');
  } else {
    // "4.30", then lines of Mac Roman letters: é and € take two and three bytes in UTF-8.
    octets = "4.30\n";
    while (octets.size() < (mio << 20)) octets += std::string(60, '\x8E') + std::string(19, '\xDB') + "\n";
    octets.resize(mio << 20);
  }
  std::ofstream(chemin, std::ios::binary) << octets;
  return chemin;
}

template <class Lecture>
void Lit(benchmark::State& state, const char* genre, Lecture lecture) {
  const std::size_t mio = static_cast<std::size_t>(state.range(0));
  const std::string chemin = Fichier_De(genre, mio);
  // Every large block from fresh pages, as in the program's one read of a file: left to itself
  // the allocator reuses the pages of the last iteration for blocks under 32 MiB only, and
  // the first touch of a page, costly in a virtual machine, would weigh on 64 MiB alone.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  double memoire = 0;
  for (auto _ : state) {
    pic = enCours.load();
    const std::size_t avant = enCours;
    const Fichier::Resultat r = lecture(chemin);
    benchmark::DoNotOptimize(r);
    if (r.ok) state.SkipWithError("a file that is no project was read");
    memoire = static_cast<double>(pic - avant) / static_cast<double>(mio << 20);
  }
  state.counters["memoire_x"] = memoire;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(mio << 20));
  std::filesystem::remove(chemin);
}

void BM_Projet_LignesVides(benchmark::State& state) { Lit(state, "lignes", Fichier::Lit_Fichier); }
void BM_Projet_Texte8Bits(benchmark::State& state) { Lit(state, "mac", Fichier::Lit_Fichier); }
void BM_Preferences_LignesVides(benchmark::State& state) { Lit(state, "lignes", Fichier::Lit_Preferences); }

}  // namespace

void* operator new(std::size_t n) { return Alloue(n); }
void* operator new[](std::size_t n) { return Alloue(n); }
void operator delete(void* p) noexcept { Libere(p); }
void operator delete[](void* p) noexcept { Libere(p); }
void operator delete(void* p, std::size_t) noexcept { Libere(p); }
void operator delete[](void* p, std::size_t) noexcept { Libere(p); }

BENCHMARK(BM_Projet_LignesVides)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projet_Texte8Bits)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preferences_LignesVides)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
