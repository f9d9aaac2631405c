/*
 * Stores a list of plain values in a union that is either an inline array or a pointer to a heap
 * block, and the capacity alone tells which is in use. Growth passes through reserve, which moves
 * the values to the heap once the inline room is exceeded; clearing, shrinking or erasing only
 * lowers the count, so a list that has gone to the heap stays there until it is moved from or
 * assigned by move. Iterators, references and spans point straight into that storage, so growing
 * or moving the list invalidates them.
 */
#pragma once
// A vector of plain values that keeps its first N values inside itself and goes to the heap only
// past them. A drawing holds hundreds of thousands of objects whose points almost never grow past
// two: a heap block each doubled the memory they take and the allocator's work in making and
// dropping a sheet. (Their group numbers, nearly always one small one, are a Liste_Entiers.)
//
// It reads as std::vector does (indexes, at() that throws std::out_of_range, iteration,
// push_back, resize, erase) and passes as a span.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

template <class T, std::size_t N>
class Petit_Vecteur {
  // Values are dropped by lowering taille_ and blocks are freed without running destructors, which
  // is correct only for types that need none.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(N >= 1);

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  // The other constructors delegate here first, so they start from a valid empty inline list that
  // reserve and libere can read.
  Petit_Vecteur() : local_{} {}
  explicit Petit_Vecteur(size_type n) : Petit_Vecteur() { resize(n); }
  Petit_Vecteur(size_type n, const T& valeur) : Petit_Vecteur() { resize(n, valeur); }
  Petit_Vecteur(std::initializer_list<T> valeurs) : Petit_Vecteur() {
    assign(valeurs.begin(), valeurs.end());
  }
  Petit_Vecteur(const std::vector<T>& valeurs) : Petit_Vecteur() {
    assign(valeurs.begin(), valeurs.end());
  }
  Petit_Vecteur(const Petit_Vecteur& autre) : Petit_Vecteur() {
    assign(autre.begin(), autre.end());
  }
  Petit_Vecteur(Petit_Vecteur&& autre) noexcept : Petit_Vecteur() { prend(autre); }
  ~Petit_Vecteur() { libere(); }

  Petit_Vecteur& operator=(const Petit_Vecteur& autre) {
    if (this != &autre) assign(autre.begin(), autre.end());
    return *this;
  }
  Petit_Vecteur& operator=(Petit_Vecteur&& autre) noexcept {
    if (this != &autre) {
      libere();
      // prend sets no capacity when the other list is inline, so it must be back to N here;
      // otherwise au_tas would take the copied values for a pointer.
      taille_ = 0;
      capacite_ = N;
      prend(autre);
    }
    return *this;
  }
  Petit_Vecteur& operator=(std::initializer_list<T> valeurs) {
    assign(valeurs.begin(), valeurs.end());
    return *this;
  }
  Petit_Vecteur& operator=(const std::vector<T>& valeurs) {
    assign(valeurs.begin(), valeurs.end());
    return *this;
  }

  template <class It>
  void assign(It debut, It fin) {
    const auto n = static_cast<size_type>(std::distance(debut, fin));
    // With the count at zero first, a growth in reserve copies none of the values about to be
    // replaced. The range is walked twice, once to count and once to copy.
    taille_ = 0;
    reserve(n);
    std::copy(debut, fin, data());
    taille_ = static_cast<std::uint32_t>(n);
  }
  void assign(size_type n, const T& valeur) {
    taille_ = 0;
    resize(n, valeur);
  }

  T* data() { return au_tas() ? tas_ : local_; }
  const T* data() const { return au_tas() ? tas_ : local_; }
  size_type size() const { return taille_; }
  size_type capacity() const { return capacite_; }
  bool empty() const { return taille_ == 0; }

  iterator begin() { return data(); }
  iterator end() { return data() + taille_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + taille_; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  T& operator[](size_type i) { return data()[i]; }
  const T& operator[](size_type i) const { return data()[i]; }
  T& at(size_type i) {
    if (i >= taille_) hors_limites(i);
    return data()[i];
  }
  const T& at(size_type i) const {
    if (i >= taille_) hors_limites(i);
    return data()[i];
  }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[taille_ - 1]; }
  const T& back() const { return data()[taille_ - 1]; }

  void reserve(size_type n) {
    if (n <= capacite_) return;
    if (n > 0xFFFFFFFFu) throw std::length_error("Petit_Vecteur");
    // Doubling keeps repeated push_back cheap: with N = 2, the third value asks for 3 and gets
    // max(3, 4) = 4.
    const size_type nouvelle =
        std::max<size_type>(n, std::min<size_type>(2 * size_type{capacite_}, 0xFFFFFFFFu));
    T* bloc = std::allocator<T>().allocate(nouvelle);
    // The copy must come before tas_ is written, since the pointer shares its bytes with the
    // inline values, and libere must still see the old pointer and capacity. If the allocation
    // throws, the list is unchanged.
    std::uninitialized_copy(begin(), end(), bloc);
    libere();
    tas_ = bloc;
    capacite_ = static_cast<std::uint32_t>(nouvelle);
  }
  void shrink_to_fit() {}

  void push_back(const T& valeur) {
    if (taille_ == capacite_) {
      const T copie = valeur;  // the value may live in this very list
      reserve(size_type{taille_} + 1);
      data()[taille_++] = copie;
      return;
    }
    data()[taille_++] = valeur;
  }
  template <class... A>
  T& emplace_back(A&&... a) {
    push_back(T{std::forward<A>(a)...});
    return back();
  }
  // The list must not be empty: the count is unsigned and would wrap.
  void pop_back() { --taille_; }
  void resize(size_type n) { resize(n, T{}); }
  void resize(size_type n, const T& valeur) {
    if (n > taille_) {
      // Copied before reserve, which may free the block valeur refers to.
      const T copie = valeur;
      reserve(n);
      std::fill(data() + taille_, data() + n, copie);
    }
    taille_ = static_cast<std::uint32_t>(n);
  }
  void clear() { taille_ = 0; }

  iterator erase(const_iterator position) { return erase(position, position + 1); }
  iterator erase(const_iterator debut, const_iterator fin) {
    T* d = data() + (debut - data());
    T* f = data() + (fin - data());
    // Closes the gap by shifting the tail down: erasing positions 1 and 2 of {1, 2, 3, 4} leaves
    // {1, 4}. The capacity stays.
    std::copy(f, end(), d);
    taille_ -= static_cast<std::uint32_t>(f - d);
    return d;
  }
  iterator insert(const_iterator position, const T& valeur) {
    // Kept as an index because push_back may move the storage. The value is appended, then rotated
    // into place: 9 inserted at index 1 of {1, 2, 3} goes through {1, 2, 3, 9} to {1, 9, 2, 3}.
    const auto i = position - data();
    push_back(valeur);
    std::rotate(data() + i, end() - 1, end());
    return data() + i;
  }

  operator std::span<const T>() const { return {data(), size()}; }
  operator std::span<T>() { return {data(), size()}; }
  std::vector<T> vecteur() const { return {begin(), end()}; }

  friend bool operator==(const Petit_Vecteur& a, const Petit_Vecteur& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const Petit_Vecteur& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // reserve allocates only for more than the current capacity, itself at least N, so a heap
  // capacity always exceeds N and no separate flag is needed.
  bool au_tas() const { return capacite_ > N; }
  void libere() {
    if (au_tas()) std::allocator<T>().deallocate(tas_, capacite_);
  }
  // Takes the other's values, leaving it empty; this list is empty and local.
  void prend(Petit_Vecteur& autre) {
    if (autre.au_tas()) {
      tas_ = autre.tas_;
      capacite_ = autre.capacite_;
      // Back to inline, so the other list's destructor does not free the block now owned here.
      autre.capacite_ = N;
    } else {
      std::copy(autre.local_, autre.local_ + autre.taille_, local_);
    }
    taille_ = autre.taille_;
    autre.taille_ = 0;
  }
  [[noreturn]] void hors_limites(size_type i) const {
    throw std::out_of_range("Petit_Vecteur: index " + std::to_string(i) + " >= size " +
                            std::to_string(taille_));
  }

  union {
    T local_[N];
    T* tas_;
  };
  // 32 bits suffice for both counts because reserve throws std::length_error beyond 0xFFFFFFFF.
  std::uint32_t taille_ = 0;
  std::uint32_t capacite_ = N;
};
