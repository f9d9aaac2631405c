#pragma once
// A name that many objects hold, such as a text's font: one copy of each distinct name for the
// whole program, each holder a pointer to it. A drawing holds hundreds of thousands of texts
// in a handful of fonts; a string each was 32 bytes a text.
//
// It reads as a const std::string (it converts to one, and to a string_view) and takes any
// string by assignment. The names are kept until the program ends: there are as many as the
// distinct names ever given, a few fonts.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

class Nom_Partage {
 public:
  Nom_Partage() : nom_(&Vide()) {}
  Nom_Partage(std::string_view nom) : nom_(Interne(nom)) {}
  Nom_Partage(const std::string& nom) : Nom_Partage(std::string_view(nom)) {}
  Nom_Partage(const char* nom) : Nom_Partage(std::string_view(nom)) {}

  const std::string& str() const { return *nom_; }
  operator const std::string&() const { return *nom_; }
  operator std::string_view() const { return *nom_; }
  const char* c_str() const { return nom_->c_str(); }
  std::size_t size() const { return nom_->size(); }
  bool empty() const { return nom_->empty(); }

  // One copy a name: equal names are the same copy.
  friend bool operator==(const Nom_Partage& a, const Nom_Partage& b) { return a.nom_ == b.nom_; }
  friend bool operator==(const Nom_Partage& a, std::string_view b) { return *a.nom_ == b; }
  friend bool operator==(const Nom_Partage& a, const std::string& b) { return *a.nom_ == b; }
  friend bool operator==(const Nom_Partage& a, const char* b) { return *a.nom_ == b; }
  friend std::ostream& operator<<(std::ostream& os, const Nom_Partage& n) { return os << *n.nom_; }

 private:
  static const std::string& Vide();
  static const std::string* Interne(std::string_view nom);

  const std::string* nom_;
};
