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
  Reel_Partage(double v = 0) : numero_(Interne(v)) {}
  Reel_Partage& operator=(double v) {
    numero_ = Interne(v);
    return *this;
  }
  operator double() const { return Table::Valeur(numero_); }

 private:
  using Table = Table_Partagee<double, std::uint64_t>;
  static std::uint32_t Interne(double v) {
    return Table::Numero(
        std::bit_cast<std::uint64_t>(v), [](std::uint64_t bits) { return std::bit_cast<double>(bits); },
        [](double copie) { return std::bit_cast<std::uint64_t>(copie); });
  }

  std::uint32_t numero_;
};

static_assert(sizeof(Reel_Partage) == 4);
