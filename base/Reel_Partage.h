#pragma once
// A real number that many objects hold with a handful of distinct values, such as the sheet's
// scale an object was made at or a text's size: the 32-bit number of its one copy in the
// program's table, where a double takes 8 bytes. It reads as a double and takes any double;
// what it gives back is the value it was given, to the bit.
#include <bit>
#include <cstdint>

#include "base/Table_Partagee.h"

class Reel_Partage {
 public:
  Reel_Partage() : numero_(Zero()) {}
  Reel_Partage(double v) : numero_(Interne(v)) {}
  Reel_Partage& operator=(double v) {
    numero_ = Interne(v);
    return *this;
  }
  operator double() const { return Table::Valeur(numero_); }

 private:
  using Table = Table_Partagee<double, std::uint64_t>;
  // Every object starts at 0: that one is not looked for.
  static std::uint32_t Zero() {
    static const std::uint32_t zero = Cherche(0);
    return zero;
  }
  static std::uint32_t Interne(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    return bits == 0 ? Zero() : Cherche(bits);
  }
  static std::uint32_t Cherche(std::uint64_t bits) {
    return Table::Numero(
        bits, [](std::uint64_t b) { return std::bit_cast<double>(b); },
        [](double copie) { return std::bit_cast<std::uint64_t>(copie); });
  }

  std::uint32_t numero_;
};

static_assert(sizeof(Reel_Partage) == 4);

// The last value given and its shared number: a maker that gives its objects the same value many
// times running (a sheet its scale) skips the table.
class Dernier_Reel {
 public:
  Reel_Partage operator()(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    if (bits != bits_) {
      partage_ = v;
      bits_ = bits;
    }
    return partage_;
  }

 private:
  std::uint64_t bits_ = 0;  // those of the 0 a shared real starts at
  Reel_Partage partage_;
};
