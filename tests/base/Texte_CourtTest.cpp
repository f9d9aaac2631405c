#include "base/Texte_Court.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace std::string_literals;

// Whether the text's bytes lie inside the object itself (no heap block).
bool Dedans(const Texte_Court& t) {
  const auto* debut = reinterpret_cast<const char*>(&t);
  return t.data() >= debut && t.data() < debut + sizeof t;
}

struct Cas {
  const char* nom;
  std::string texte;
};

// Around the 15 bytes kept inside, with NULs and multi-byte letters that must come back whole.
const Cas Cas_Textes[] = {
    {"vide", ""},
    {"un octet", "7"},
    {"14 octets", "Béton : 25MPa"},
    {"15 octets", "Nombre : 3 (HA)"},
    {"16 octets", "Poutre 1 : 30x50"},
    {"long", "- Appui gauche trop petit : Contrainte bielle = 14.50 MPa."},
    {"NUL dedans", "a\0b"s},
    {"NUL au bout de 15", "abcdefghijklmn\0"s},
    {"NULs sur le tas", std::string(40, '\0') + "fin"},
    {"€ à cheval sur le 15e octet", "Trav. 12 : 5 €"},
};

// Every way of giving a text keeps its bytes and size, inside up to 15 bytes and on the heap past
// them, and every way of reading it gives them back.
TEST(Texte_Court, KeepsEveryByteInsideOrOnTheHeap) {
  for (const Cas& c : Cas_Textes) {
    SCOPED_TRACE(c.nom);
    const std::string_view v = c.texte;
    const bool dedans = c.texte.size() <= Texte_Court::Capacite_Locale;
    Texte_Court par_vue = v, par_chaine = c.texte, sur_court = "x", sur_long = std::string(50, 'y');
    sur_court = c.texte;
    sur_long = v;
    for (const Texte_Court* t : {&par_vue, &par_chaine, &sur_court, &sur_long}) {
      EXPECT_EQ(t->size(), c.texte.size());
      EXPECT_EQ(t->empty(), c.texte.empty());
      EXPECT_EQ(Dedans(*t), dedans);
      EXPECT_EQ(std::string_view(t->data(), t->size()), v);
      EXPECT_EQ(t->str(), c.texte);
      const std::string copie = *t;
      EXPECT_EQ(copie, c.texte);
      EXPECT_EQ(std::string_view(*t), v);
      EXPECT_TRUE(*t == c.texte && *t == v && c.texte == *t && v == *t);
      EXPECT_FALSE(*t != c.texte || *t != v);
      EXPECT_NE(*t, c.texte + "!");
      EXPECT_NE(*t, std::string(v.substr(0, v.size() / 2)) + "?");
      std::ostringstream flux;
      flux << '[' << *t << ']';
      EXPECT_EQ(flux.str(), "[" + c.texte + "]");
    }
    // A C string stops at its first NUL, as std::string's would.
    const Texte_Court par_c = c.texte.c_str();
    EXPECT_EQ(par_c, std::string(c.texte.c_str()));
    EXPECT_EQ(par_vue == c.texte.c_str(), c.texte.find('\0') == std::string::npos);
  }
}

// Copies are deep, moves hand over the block and leave their source empty, and a text given
// itself (whole, moved, or a part of it) comes out as std::string would: no double free, no
// reading of freed bytes (the sanitizer build runs this).
TEST(Texte_Court, CopiesMovesAndSelfAssignment) {
  for (const Cas& c : Cas_Textes) {
    for (const Cas& d : Cas_Textes) {
      SCOPED_TRACE(std::string(c.nom) + " <- " + d.nom);
      Texte_Court a = c.texte;
      const Texte_Court b = d.texte;
      a = b;
      EXPECT_EQ(a, d.texte);
      EXPECT_EQ(b, d.texte);
      if (!b.empty()) {
        EXPECT_NE(static_cast<const void*>(a.data()), b.data());
      }

      Texte_Court source = b, cible = c.texte;
      const void* octets = source.data();
      cible = std::move(source);
      EXPECT_EQ(cible, d.texte);
      EXPECT_TRUE(source.empty());
      if (!Dedans(cible)) {
        EXPECT_EQ(static_cast<const void*>(cible.data()), octets);
      }
      Texte_Court construit(std::move(cible));
      EXPECT_EQ(construit, d.texte);
      EXPECT_TRUE(cible.empty());
      cible = "réutilisé après move";
      EXPECT_EQ(cible, "réutilisé après move");
    }
    SCOPED_TRACE(c.nom);
    Texte_Court t = c.texte;
    Texte_Court& meme = t;
    t = meme;
    EXPECT_EQ(t, c.texte);
    t = std::move(meme);
    EXPECT_EQ(t, c.texte);
    t = std::string_view(t);
    EXPECT_EQ(t, c.texte);
    t = std::string_view(t).substr(c.texte.size() / 3);  // a part of its own bytes
    EXPECT_EQ(t, c.texte.substr(c.texte.size() / 3));
  }
}

// Past 4 GiB the 32-bit size cannot hold the text: refused, and the text given before is kept.
TEST(Texte_Court, RefusesTextsOver4GiB) {
  const char octet = 'x';
  // Never read: the size is refused before any byte is copied.
  const std::string_view enorme(&octet, std::size_t{1} << 32);
  EXPECT_THROW(Texte_Court{enorme}, std::length_error);
  Texte_Court t = "gardé";
  EXPECT_THROW(t = enorme, std::length_error);
  EXPECT_EQ(t, "gardé");
}

}  // namespace
