#pragma once
// A 64-bit integer field whose values are small (an index, a palette colour, a code), kept in
// fewer bits. It reads as a std::int64_t, so that sums, comparisons and the overloads it meets
// are those of the 64-bit field, and takes 64-bit values. A value out of the narrow type's
// range is a fault of the caller's (it would be cut), unless the field is declared to hold such a
// value at the nearest bound: a code that comes from outside the program and that the code
// reading it takes "any other value" as one case.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

enum class Hors_Plage { Faute, Borne };

template <class Stockage, Hors_Plage Regle = Hors_Plage::Faute>
class Entier_Etroit {
 public:
  constexpr Entier_Etroit(std::int64_t v = 0) : v_(Etroit(v)) {}
  constexpr operator std::int64_t() const { return v_; }

  constexpr Entier_Etroit& operator=(std::int64_t v) {
    v_ = Etroit(v);
    return *this;
  }
  constexpr Entier_Etroit& operator+=(std::int64_t v) { return *this = v_ + v; }
  constexpr Entier_Etroit& operator-=(std::int64_t v) { return *this = v_ - v; }
  constexpr Entier_Etroit& operator++() { return *this += 1; }
  constexpr Entier_Etroit& operator--() { return *this -= 1; }
  constexpr std::int64_t operator++(int) {
    const std::int64_t avant = v_;
    ++*this;
    return avant;
  }
  constexpr std::int64_t operator--(int) {
    const std::int64_t avant = v_;
    --*this;
    return avant;
  }

 private:
  static constexpr Stockage Etroit(std::int64_t v) {
    if constexpr (Regle == Hors_Plage::Borne)
      v = std::clamp<std::int64_t>(v, std::numeric_limits<Stockage>::min(), std::numeric_limits<Stockage>::max());
    assert(v >= std::numeric_limits<Stockage>::min() && v <= std::numeric_limits<Stockage>::max());
    return static_cast<Stockage>(v);
  }

  Stockage v_;
};
