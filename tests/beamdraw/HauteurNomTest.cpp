// A name broken in lines is as tall as its lines' own inks make it: where the measurer says a
// cut of it is not exact (two glyphs that join across it ink otherwise together), the pitch of
// its lines is not the whole text's.
#include <gtest/gtest.h>

#include <string>

#include "beamdraw/Poutre_Elevation.h"
#include "drawing/sheet/Placement_Texte.h"
#include "platform/core/TextMetrics.h"

namespace {

// Every character half the size wide, ascent 0.75 of the size, line 1.15 of it. With `lie`,
// "q q" joins into a sign that inks 4 points below the baseline, and no cut beside its space is
// exact; every other text inks down to the baseline.
struct Liant : platform::TextMetrics {
  bool lie = false;
  double taille = 12;
  void setFont(const std::string&, double size, bool, bool, bool) override { taille = size; }
  double width(const std::string& t) override { return 0.5 * taille * double(t.size()); }
  double ascent() override { return 0.75 * taille; }
  double lineHeight() override { return 1.15 * taille; }
  Ink ink(const std::string& t) override { return {-ascent(), lie && t.find("q q") != std::string::npos ? 4.0 : 0.0}; }
  bool cutsExactly(const std::string& t, std::size_t from, std::size_t to) override {
    if (!lie) return true;
    for (std::size_t j = t.find("q q"); j != std::string::npos; j = t.find("q q", j + 1))
      if (from <= j + 2 && to >= j + 1) return false;
    return true;
  }
};

}  // namespace

TEST(HauteurNom, LinesCutWhereGlyphsJoinAreAsTallAsTheirOwnInk) {
  const char* noms[] = {"q q", "aq q qa", "Appui q qq q"};
  for (const char* nom : noms)
    for (const double largeur : {5.0, 9.0, 13.0, 40.0}) {
      Liant seul, lie;
      lie.lie = true;
      platform::setTextMetrics(&seul);
      const double h = Hauteur_Nom(nom, largeur);
      platform::setTextMetrics(&lie);
      // A line that holds the joined sign inks deeper, and so sets its lines further apart;
      // broken at its space, the lines ink as they do unjoined.
      bool jointe = false;
      const auto lignes = Placement::Coupe_Mots_Places(nom, largeur, {8}, false).lignes;
      for (const Placement::Place_Ligne& l : lignes)
        jointe = jointe || Placement::Texte_Ligne(nom, l).find("q q") != std::string::npos;
      if (jointe && lignes.size() > 1) EXPECT_GT(Hauteur_Nom(nom, largeur), h) << nom << " in " << largeur;
      else EXPECT_EQ(Hauteur_Nom(nom, largeur), h) << nom << " in " << largeur;
    }
  platform::setTextMetrics(nullptr);
}
