#pragma once
// A name that many objects hold, such as a text's font: one copy of each distinct name for the
// whole program, each holder the 32-bit number of its copy. A drawing holds hundreds of
// thousands of texts in a handful of fonts; a string each was 32 bytes a text.
//
// It reads as a const std::string (it converts to one, and to a string_view) and takes any
// string by assignment. The names are kept until the program ends: there are as many as the
// distinct names ever given, a few fonts.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "base/Table_Partagee.h"

class Nom_Partage {
 public:
  Nom_Partage() : numero_(Vide()) {}
  Nom_Partage(std::string_view nom) : numero_(Interne(nom)) {}
  Nom_Partage(const std::string& nom) : Nom_Partage(std::string_view(nom)) {}
  Nom_Partage(const char* nom) : Nom_Partage(std::string_view(nom)) {}

  const std::string& str() const { return Nom(numero_); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }

  // One copy a name: equal names are the same copy.
  friend bool operator==(const Nom_Partage& a, const Nom_Partage& b) { return a.numero_ == b.numero_; }
  friend bool operator==(const Nom_Partage& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const Nom_Partage& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const Nom_Partage& a, const char* b) { return a.str() == b; }
  friend std::ostream& operator<<(std::ostream& os, const Nom_Partage& n) { return os << n.str(); }

 private:
  using Table = Table_Partagee<std::string, std::string_view>;
  static std::uint32_t Vide();
  static std::uint32_t Interne(std::string_view nom);
  static const std::string& Nom(std::uint32_t n) { return Table::Valeur(n); }

  std::uint32_t numero_;
};

static_assert(sizeof(Nom_Partage) == 4);
