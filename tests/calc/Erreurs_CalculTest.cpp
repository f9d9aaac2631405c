// The run's report of the spans it left out: one paragraph a reason, the spans sharing it named
// together in the order the run met them.

#include <gtest/gtest.h>

#include <string>

#include "calc/Erreurs_Calcul.h"

namespace {

TEST(PoutresEcartees, OneParagraphAReason) {
  const std::string couverture = "Enrobage (vertical) = 0,3 m : attendu inférieur à la moitié de la hauteur, 0,25 m.";
  const std::string portee = "Portée = -4,5 m : attendu entre 0,1 et 100 m.";
  const struct {
    const char* name;
    SubCalcul::Poutres_Ecartees ecartees;
    std::string texte;
  } cas[] = {
      {"none", {}, ""},
      {"one", {{2, portee}}, "Une poutre n'a pas été dessinée :\n\nPoutre 2 : " + portee},
      {"two reasons", {{2, portee}, {5, couverture}},
       "Des poutres n'ont pas été dessinées :\n\nPoutre 2 : " + portee + "\n\nPoutre 5 : " + couverture},
      {"one reason for three beams, another between them",
       {{1, couverture}, {-1, portee}, {32767, couverture}, {3, couverture}},
       "Des poutres n'ont pas été dessinées :\n\nPoutres 1, 32767 et 3 : " + couverture + "\n\nPoutre -1 : " + portee},
      {"two for the same reason", {{4, couverture}, {7, couverture}},
       "Des poutres n'ont pas été dessinées :\n\nPoutres 4 et 7 : " + couverture},
  };
  for (const auto& c : cas) EXPECT_EQ(SubCalcul::Texte_Poutres_Ecartees(c.ecartees), c.texte) << c.name;
}

}  // namespace
