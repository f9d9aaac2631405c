#include "base/Nom_Partage.h"

#include <mutex>
#include <unordered_set>

namespace {

struct Hachage {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

struct Egalite {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// Never destroyed, so that names held by objects destroyed at exit stay valid.
struct Noms {
  std::mutex verrou;
  std::unordered_set<std::string, Hachage, Egalite> noms;  // nodes: their strings never move
};

Noms& Table() {
  static Noms* const table = new Noms;
  return *table;
}

}  // namespace

const std::string& Nom_Partage::Vide() {
  static const std::string* const vide = Interne({});
  return *vide;
}

const std::string* Nom_Partage::Interne(std::string_view nom) {
  // A thread gives the same name many times running (a sheet's texts in one font): that one
  // is found without the lock.
  thread_local const std::string* dernier = nullptr;
  if (dernier && *dernier == nom) return dernier;
  Noms& t = Table();
  std::lock_guard garde(t.verrou);
  auto it = t.noms.find(nom);
  if (it == t.noms.end()) it = t.noms.emplace(nom).first;
  dernier = &*it;
  return dernier;
}
