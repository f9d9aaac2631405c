/*
 * Makes, fills, grows and frees the heap block behind a list whose word cannot hold its content.
 * The constructors and assignments that bring new values go through Remplace, which picks the
 * form: empty, one number in the word, or a block. A block belongs to one list, so copying a list
 * copies its values, and it never holds zero values.
 */
#include "base/Liste_Entiers.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

// Allocation and sized delete must agree on this figure, so both derive it from the capacity, not
// from the number of values in use: capacity 4 gives 8 + 32 = 40 bytes.
std::size_t Octets(std::size_t capacite) {
  return sizeof(std::uint32_t) * 2 + capacite * sizeof(std::int64_t);
}

}  // namespace

Liste_Entiers::Liste_Entiers(size_type n, std::int64_t valeur) {
  const std::vector<std::int64_t> valeurs(n, valeur);
  Remplace(valeurs.data(), n);
}

void Liste_Entiers::Copie_Bloc(const Liste_Entiers& autre) {
  mot_ = 0;  // until the block is made: the other's is not this list's to free
  Entete* b = autre.Tas();
  // The copy may take a shorter form: a block whose single number was overwritten with 7 is copied
  // into the word.
  Remplace(Valeurs(b), b->taille);
}

Liste_Entiers& Liste_Entiers::operator=(const Liste_Entiers& autre) {
  if (this == &autre) return *this;
  // Such a word owns nothing, so it can be copied as it is once this list's block is freed.
  if (autre.mot_ == 0 || autre.Seul()) {
    Libere();
    mot_ = autre.mot_;
  } else {
    Entete* b = autre.Tas();
    Remplace(Valeurs(b), b->taille);
  }
  return *this;
}

Liste_Entiers::Entete* Liste_Entiers::Nouveau_Bloc(std::size_t capacite, const std::int64_t* valeurs,
                                                   std::size_t n) {
  // The values start right after the header, so its size must keep them aligned.
  static_assert(sizeof(Entete) == sizeof(std::int64_t) && alignof(Entete) <= alignof(std::int64_t));
  // The header stores the capacity in 32 bits and would cut a larger one.
  if (capacite > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Liste_Entiers");
  void* memoire = ::operator new(Octets(capacite));
  auto* b = ::new (memoire) Entete{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(capacite)};
  std::copy(valeurs, valeurs + n, Valeurs(b));
  return b;
}

void Liste_Entiers::Remplace(const std::int64_t* valeurs, std::size_t n) {
  if (n == 0) {
    clear();
  } else if (n == 1 && Tient(valeurs[0])) {
    const std::uintptr_t code = Code(valeurs[0]);
    Libere();
    mot_ = code;
  } else if (mot_ != 0 && !Seul() && Tas()->capacite >= n) {
    // The values never come from this very block: copies of a list go through the checks above.
    std::copy(valeurs, valeurs + n, Valeurs(Tas()));
    Tas()->taille = static_cast<std::uint32_t>(n);
  } else {
    // Made before the old block is freed: if the allocation throws, the list keeps its content.
    Entete* b = Nouveau_Bloc(n, valeurs, n);
    Libere();
    mot_ = reinterpret_cast<std::uintptr_t>(b);
  }
}

void Liste_Entiers::Libere_Bloc() { ::operator delete(Tas(), Octets(Tas()->capacite)); }

void Liste_Entiers::Ecrit_Ailleurs(size_type i, std::int64_t v) {
  assert(i < size());
  if (!Seul()) {
    Valeurs(Tas())[i] = v;
  } else {
    // The single number outgrew 32 bits, as when 5 becomes 5000000000; the word held no block, so
    // there is nothing to free.
    mot_ = reinterpret_cast<std::uintptr_t>(Nouveau_Bloc(1, &v, 1));
  }
}

void Liste_Entiers::push_back(std::int64_t valeur) {
  if (mot_ == 0) {
    Remplace(&valeur, 1);
    return;
  }
  if (Seul()) {
    const std::int64_t deux[] = {Valeur_Seule(), valeur};
    mot_ = reinterpret_cast<std::uintptr_t>(Nouveau_Bloc(2, deux, 2));
    return;
  }
  Entete* b = Tas();
  if (b->taille == b->capacite) {
    // Doubling keeps repeated appends cheap (2, 4, 8). The old block is freed only after its
    // values are copied, and a capacity past 32 bits throws with the list unchanged.
    Entete* nouveau = Nouveau_Bloc(std::size_t{b->capacite} * 2, Valeurs(b), b->taille);
    Libere();
    mot_ = reinterpret_cast<std::uintptr_t>(nouveau);
    b = nouveau;
  }
  Valeurs(b)[b->taille++] = valeur;
}

std::vector<std::int64_t> Liste_Entiers::vecteur() const {
  if (mot_ == 0) return {};
  if (Seul()) return {Valeur_Seule()};
  const std::int64_t* v = Valeurs(Tas());
  return {v, v + Tas()->taille};
}

// Compares numbers, not words: equal lists may sit in different blocks, or one in its word and the
// other in a block.
bool operator==(const Liste_Entiers& a, const Liste_Entiers& b) {
  const std::size_t n = a.size();
  if (b.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (a.Lit(i) != b.Lit(i)) return false;
  return true;
}

bool operator==(const Liste_Entiers& a, const std::vector<std::int64_t>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (a.Lit(i) != b[i]) return false;
  return true;
}

std::ostream& operator<<(std::ostream& os, const Liste_Entiers& l) {
  os << '{';
  for (std::size_t i = 0; i < l.size(); ++i) os << (i ? ", " : "") << l.Lit(i);
  return os << '}';
}

void Liste_Entiers::Hors_Limites(size_type i) const {
  throw std::out_of_range("Liste_Entiers: index " + std::to_string(i) + " >= size " +
                          std::to_string(size()));
}
