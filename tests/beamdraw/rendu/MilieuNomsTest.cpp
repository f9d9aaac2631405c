// Where two long support names share the room under the elevation: the search that reads
// only some of the 23 places finds the one that trying them all finds, with the approximate
// measurer and with the program's own, over names of every kind and rooms of every width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beamdraw/Poutre_Elevation.h"
#include "drawing/sheet/Placement_Texte.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"

namespace {

// Every place tried, the first of the least tall, as the room was always parted.
std::optional<double> Milieu_Par_Essais(const std::string& g, const std::string& d, double c1, double c2) {
  double moindre = INFINITY;
  std::optional<double> r;
  for (int k = 1; k < 24; ++k) {
    const double m = c1 + (c2 - c1) * k / 24.0;
    const double h = std::max(Hauteur_Nom(g, (m - Entre_Noms / 2) - c1), Hauteur_Nom(d, c2 - (m + Entre_Noms / 2)));
    if (h < moindre) moindre = h, r = m;
  }
  return r;
}

struct Hasard {
  std::uint64_t x;
  std::uint64_t Tire(std::uint64_t n) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    return (x >> 33) % n;
  }
};

// A name of about `n` characters of one kind: capitals in words, one word, French words with
// accents and signs, or words with an 'f' before a letter (which the pitch of its lines may
// follow).
std::string Nom(Hasard& h, std::size_t n, int genre) {
  static const std::vector<std::string> lettres = {"a", "e", "i", "o", "u", "n", "r", "s", "t", "l", "m", "p",
                                                   "g", "y", "q", "j", "é", "è", "à", "ç", "ô", "É", "À", "Œ"};
  static const std::vector<std::string> signes = {" - ", " / ", "-", "/", " (", ") ", " « ", " » ", ", ", ". ",
                                                  " : ", "’", " ", " ", " ", " ", "\xC2\xA0"};
  std::string r;
  std::size_t mot = 0;
  while (r.size() < n) {
    if (genre == 1) {
      r += char('A' + h.Tire(26));
      continue;
    }
    if (genre == 0) {
      r += mot % 8 == 7 ? ' ' : char('A' + h.Tire(26));
      ++mot;
      continue;
    }
    const std::size_t l = 1 + h.Tire(genre == 3 ? 14 : 10);
    for (std::size_t i = 0; i < l; ++i) r += lettres[h.Tire(lettres.size())];
    if (genre == 3 && h.Tire(3) == 0) r += "ffi";
    r += signes[h.Tire(signes.size())];
  }
  return r;
}

// Runs `essai` under the approximate measurer (false), then under the program's own (true),
// each with draws of its own from `graine`.
template <class Essai>
void Sous_Les_Mesureurs(std::uint64_t graine, Essai&& essai) {
  platform::ensureApplication();
  platform::TextMeasurer mesure;
  for (platform::TextMetrics* m : {static_cast<platform::TextMetrics*>(nullptr),
                                   static_cast<platform::TextMetrics*>(&mesure)}) {
    platform::setTextMetrics(m);
    Hasard h{graine + (m ? 1 : 0)};
    essai(h, m != nullptr);
  }
  platform::setTextMetrics(nullptr);
}

}  // namespace

TEST(MilieuNoms, FindsThePlaceTryingEveryPlaceFinds) {
  Sous_Les_Mesureurs(1, [](Hasard& h, bool m) {
    for (int cas = 0; cas < 2500; ++cas) {
      // Short and long names, the two of one kind or not; rooms from barely more than the two
      // names' gap to the page's width.
      const std::size_t longueurs[] = {12, 40, 100, 250, 500};
      const std::string g = Nom(h, longueurs[h.Tire(5)], int(h.Tire(4)));
      const std::string d = Nom(h, longueurs[h.Tire(5)], int(h.Tire(4)));
      const double c1 = 2 + double(h.Tire(4000)) / 16;
      const double c2 = c1 + 33 + double(h.Tire(12000)) / 16;
      const std::optional<double> attendu = Milieu_Par_Essais(g, d, c1, c2);
      const std::optional<double> trouve = Milieu_Noms(g, d, c1, c2);
      const std::string quoi = std::string(m ? "measured" : "approximate") + " case " + std::to_string(cas) +
                               "\n" + g + "\n" + d + "\n" + std::to_string(c1) + " " + std::to_string(c2);
      ASSERT_EQ(attendu.has_value(), trouve.has_value()) << quoi;
      if (attendu) {
        ASSERT_EQ(*attendu, *trouve) << quoi;
      }
    }
  });
}

// Beside its support a name above the smallest size keeps its words whole: once a word is wider
// than the line, the search tries no narrower line, a word being wider than any of them too.
TEST(MilieuNoms, AWordWiderThanALineIsWiderThanEveryNarrowerOne) {
  Sous_Les_Mesureurs(3, [](Hasard& h, bool) {
    for (int cas = 0; cas < 300; ++cas) {
      // Names whose lines ink as the whole of them: no 'f' before a letter.
      const std::size_t longueurs[] = {12, 40, 100, 250, 500};
      const std::string nom = Nom(h, longueurs[h.Tire(5)], int(h.Tire(3)));
      for (double taille = 9; taille <= 12; taille += 1) {
        bool coupe = false;
        for (double largeur = 40 + double(h.Tire(4000)) / 16; largeur >= 40; largeur -= 16) {
          const bool dans_un_mot = Placement::Coupe_Mots_Places(nom, largeur, {taille}, true).dans_un_mot;
          ASSERT_TRUE(dans_un_mot || !coupe) << nom << " at " << taille << " in " << largeur;
          coupe = dans_un_mot;
        }
      }
    }
  });
}
