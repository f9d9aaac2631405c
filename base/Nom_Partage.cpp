#include "base/Nom_Partage.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace {

struct Hachage {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// Never destroyed, so that names held by objects destroyed at exit stay valid.
struct Noms {
  std::mutex verrou;
  // Each name's number; the keys view the copies in the chunks, which never move.
  std::unordered_map<std::string_view, std::uint32_t, Hachage, std::equal_to<>> numeros;
  std::string* morceau = nullptr;  // the chunk being filled
  std::uint32_t compte = 0;        // names given a number so far
};

Noms& Table() {
  static Noms* const table = new Noms;
  return *table;
}

}  // namespace

std::uint32_t Nom_Partage::Vide() {
  static const std::uint32_t vide = Interne({});
  return vide;
}

std::uint32_t Nom_Partage::Interne(std::string_view nom) {
  // A thread gives the same name many times running (a sheet's texts in one font): that one
  // is found without the lock.
  constexpr std::uint32_t aucun = UINT32_MAX;
  thread_local std::uint32_t dernier = aucun;
  if (dernier != aucun && Nom(dernier) == nom) return dernier;
  Noms& t = Table();
  std::lock_guard garde(t.verrou);
  if (auto it = t.numeros.find(nom); it != t.numeros.end()) return dernier = it->second;
  const std::uint32_t n = t.compte;
  const std::uint32_t m = n / Taille_Morceau;
  if (m >= Nombre_Morceaux) throw std::length_error("Nom_Partage: trop de noms");
  if (n % Taille_Morceau == 0 && Morceaux_[m].load(std::memory_order_relaxed) == nullptr) {
    // Published empty: none of its numbers is handed out yet, and each later name reaches
    // another thread through the object that holds its number.
    t.morceau = new std::string[Taille_Morceau];
    Morceaux_[m].store(t.morceau, std::memory_order_release);
  }
  std::string& copie = t.morceau[n % Taille_Morceau];
  copie = nom;
  t.numeros.emplace(copie, n);
  t.compte = n + 1;
  return dernier = n;
}
