#pragma once
// A list of 64-bit integers held in one word. Every object of a drawing carries a list of group
// numbers that almost always holds one small number: that number is kept in the word itself,
// and only a longer list, or a number past 32 bits, goes to one heap block (its size, its
// capacity, its values). A sheet holds hundreds of thousands of objects, so the word saves a
// pointer and a size in each.
//
// The word is either 0 (the empty list), a value with its low bit set (one number that fits 32
// bits, in the high half), or the address of the block, whose low bit is 0 as the allocator
// aligns it.
//
// It reads as a std::vector<std::int64_t> does: indexes, at() that throws std::out_of_range,
// size(), assignment from a braced list, comparison with itself and with a vector. A number read
// through a non-const index is a reference that writes back into the list.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

class Liste_Entiers {
 public:
  using value_type = std::int64_t;
  using size_type = std::size_t;

  // One number of a list, read or written in place.
  class Reference {
   public:
    operator std::int64_t() const { return liste_->Lit(i_); }
    Reference& operator=(std::int64_t v) {
      liste_->Ecrit(i_, v);
      return *this;
    }
    Reference(const Reference&) = default;
    // Copies the number, as an int64_t& would, never the reference.
    Reference& operator=(const Reference& autre) { return *this = static_cast<std::int64_t>(autre); }
    friend std::ostream& operator<<(std::ostream& os, const Reference& r) {
      return os << static_cast<std::int64_t>(r);
    }

   private:
    friend class Liste_Entiers;
    Reference(Liste_Entiers* liste, size_type i) : liste_(liste), i_(i) {}
    Liste_Entiers* liste_;
    size_type i_;
  };

  Liste_Entiers() = default;
  Liste_Entiers(size_type n, std::int64_t valeur);
  // Every object is made with one group number: that path stays inline.
  Liste_Entiers(std::initializer_list<std::int64_t> valeurs) {
    if (valeurs.size() == 1 && Tient(*valeurs.begin()))
      mot_ = Code(*valeurs.begin());
    else
      Remplace(valeurs.begin(), valeurs.size());
  }
  Liste_Entiers(const std::vector<std::int64_t>& valeurs) { Remplace(valeurs.data(), valeurs.size()); }
  Liste_Entiers(const Liste_Entiers& autre) : mot_(autre.mot_) {
    if (Au_Tas()) Copie_Bloc(autre);
  }
  Liste_Entiers(Liste_Entiers&& autre) noexcept : mot_(autre.mot_) { autre.mot_ = 0; }
  ~Liste_Entiers() { Libere(); }

  Liste_Entiers& operator=(const Liste_Entiers& autre);
  Liste_Entiers& operator=(Liste_Entiers&& autre) noexcept {
    if (this != &autre) {
      Libere();
      mot_ = autre.mot_;
      autre.mot_ = 0;
    }
    return *this;
  }
  Liste_Entiers& operator=(std::initializer_list<std::int64_t> valeurs) {
    Remplace(valeurs.begin(), valeurs.size());
    return *this;
  }
  Liste_Entiers& operator=(const std::vector<std::int64_t>& valeurs) {
    Remplace(valeurs.data(), valeurs.size());
    return *this;
  }

  size_type size() const {
    if (mot_ == 0) return 0;
    return Seul() ? 1 : Tas()->taille;
  }
  bool empty() const { return size() == 0; }

  std::int64_t operator[](size_type i) const { return Lit(i); }
  Reference operator[](size_type i) {
    assert(i < size());
    return {this, i};
  }
  std::int64_t at(size_type i) const {
    if (i >= size()) Hors_Limites(i);
    return Lit(i);
  }
  Reference at(size_type i) {
    if (i >= size()) Hors_Limites(i);
    return {this, i};
  }

  void push_back(std::int64_t valeur);
  void clear() {
    Libere();
    mot_ = 0;
  }
  std::vector<std::int64_t> vecteur() const;

  friend bool operator==(const Liste_Entiers& a, const Liste_Entiers& b);
  friend bool operator==(const Liste_Entiers& a, const std::vector<std::int64_t>& b);
  friend std::ostream& operator<<(std::ostream& os, const Liste_Entiers& l);

 private:
  struct Entete {
    std::uint32_t taille;
    std::uint32_t capacite;
  };

  static bool Tient(std::int64_t v) { return v == static_cast<std::int32_t>(v); }
  static std::uintptr_t Code(std::int64_t v) {
    return (std::uintptr_t{static_cast<std::uint32_t>(static_cast<std::int32_t>(v))} << 32) | 1u;
  }
  bool Seul() const { return (mot_ & 1u) != 0; }
  bool Au_Tas() const { return mot_ != 0 && !Seul(); }
  std::int64_t Valeur_Seule() const { return static_cast<std::int32_t>(mot_ >> 32); }
  Entete* Tas() const { return reinterpret_cast<Entete*>(mot_); }
  static std::int64_t* Valeurs(Entete* b) { return reinterpret_cast<std::int64_t*>(b + 1); }

  std::int64_t Lit(size_type i) const {
    assert(i < size());
    return Seul() ? Valeur_Seule() : Valeurs(Tas())[i];
  }
  void Ecrit(size_type i, std::int64_t v) {
    if (Seul() && Tient(v))
      mot_ = Code(v);
    else
      Ecrit_Ailleurs(i, v);
  }
  void Ecrit_Ailleurs(size_type i, std::int64_t v);
  // A block for `capacite` values holding the given `n` ones.
  static Entete* Nouveau_Bloc(std::size_t capacite, const std::int64_t* valeurs, std::size_t n);
  void Remplace(const std::int64_t* valeurs, std::size_t n);
  void Libere() {
    if (Au_Tas()) Libere_Bloc();
  }
  void Libere_Bloc();
  // Gives this list, which holds the other's word, a block of its own.
  void Copie_Bloc(const Liste_Entiers& autre);
  [[noreturn]] void Hors_Limites(size_type i) const;

  std::uintptr_t mot_ = 0;
};

static_assert(sizeof(Liste_Entiers) == 8 && sizeof(std::uintptr_t) == 8);
