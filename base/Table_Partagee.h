#pragma once
// One copy of each distinct value that many objects hold (a text's font, the sheet's scale an
// object was made at) for the whole program, each holder the 32-bit number of its copy: a
// drawing holds hundreds of thousands of objects with a handful of such values.
//
// The copies are kept until the program ends: there are as many as the distinct values ever
// given. They live in chunks of a fixed size, each allocated once and never moved, found
// through a directory of fixed size: a copy's address never changes, and a value is read
// without a lock while another thread adds one.
//
// Values are told apart by their key: a string by its bytes, a real number by its bits (so that
// -0 and 0, or two NaNs, keep what they were).
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

template <class T, class Cle>
class Table_Partagee {
 public:
  static constexpr std::uint32_t Taille_Morceau = 256;       // values a chunk
  static constexpr std::uint32_t Nombre_Morceaux = 1u << 14;  // chunks at most: 4 194 304 values

  static const T& Valeur(std::uint32_t n) {
    return Morceaux_[n / Taille_Morceau].load(std::memory_order_acquire)[n % Taille_Morceau];
  }

  // The number of the copy whose key is `cle`, the copy made by `fais(cle)` the first time;
  // `cleDe(copie)` gives a copy's key, which must stay valid as long as the copy.
  template <class Fais, class CleDe>
  static std::uint32_t Numero(const Cle& cle, Fais fais, CleDe cleDe) {
    // A thread gives the same few values many times running (a sheet's scale, its texts' sizes
    // and font): those are found without the lock, among the last values this thread gave.
    struct Recent {
      Cle cle{};
      std::uint32_t numero = UINT32_MAX;
    };
    thread_local Recent recents[Recents];
    thread_local std::uint32_t prochain = 0;
    for (const Recent& r : recents)
      if (r.numero != UINT32_MAX && r.cle == cle) return r.numero;
    const std::uint32_t n = Numero_Sous_Verrou(cle, fais, cleDe);
    recents[prochain] = {cleDe(Valeur(n)), n};
    prochain = (prochain + 1) % Recents;
    return n;
  }

 private:
  static constexpr std::uint32_t Recents = 8;

  template <class Fais, class CleDe>
  static std::uint32_t Numero_Sous_Verrou(const Cle& cle, Fais fais, CleDe cleDe) {
    Etat& t = Table();
    std::lock_guard garde(t.verrou);
    if (auto it = t.numeros.find(cle); it != t.numeros.end()) return it->second;
    const std::uint32_t n = t.compte;
    const std::uint32_t m = n / Taille_Morceau;
    if (m >= Nombre_Morceaux) throw std::length_error("Table_Partagee: trop de valeurs");
    if (n % Taille_Morceau == 0 && Morceaux_[m].load(std::memory_order_relaxed) == nullptr) {
      // Published empty: none of its numbers is handed out yet, and each later value reaches
      // another thread through the object that holds its number.
      t.morceau = new T[Taille_Morceau];
      Morceaux_[m].store(t.morceau, std::memory_order_release);
    }
    T& copie = t.morceau[n % Taille_Morceau];
    copie = fais(cle);
    t.numeros.emplace(cleDe(copie), n);
    t.compte = n + 1;
    return n;
  }

  struct Etat {
    std::mutex verrou;
    // Each value's number; a key may view its copy in the chunks, which never move.
    std::unordered_map<Cle, std::uint32_t> numeros;
    T* morceau = nullptr;     // the chunk being filled
    std::uint32_t compte = 0;  // values given a number so far
  };

  // Never destroyed, so that values held by objects destroyed at exit stay valid.
  static Etat& Table() {
    static Etat* const table = new Etat;
    return *table;
  }

  // Zero until a chunk is made; set once, under the table's lock, before any of its numbers is
  // handed out. Constant-initialized, so it is there before any static constructor runs.
  static inline std::atomic<const T*> Morceaux_[Nombre_Morceaux]{};
};
