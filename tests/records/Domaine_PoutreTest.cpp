// The domain of a beam's data: every field of the table reached from the beam, just inside,
// at its bound and beyond, and the words a refusal says.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <tuple>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "tests/Restaure.h"
#include "tests/records/CasDomaine.h"

namespace {

using cas_domaine::Cas;
using cas_domaine::kCas;
using cas_domaine::Projet;
using Domaine::Champ;

class DomainePoutre : public ::testing::Test {
 protected:
  essais::Restaure restaure_{Module1::PLevage_Lap, Module1::PLevage_Lap_mini, Module1::PLevage_Lap_maxi,
                             Module1::PLevage_Long_maxi, Module1::PLevage_Larg_maxi};
};

TEST_F(DomainePoutre, EveryFieldInsideAtItsBoundAndBeyond) {
  ASSERT_FALSE(Domaine::Hors_Domaine(Projet().p, Projet().e)) << "the sound span";
  for (const Cas& c : kCas) {
    for (const auto& [valeur, admise, quoi] : {std::tuple{c.dedans, true, "inside"},
                                               std::tuple{c.borne, c.borne_admise, "at the bound"},
                                               std::tuple{c.dehors, false, "beyond"}}) {
      Projet x;
      c.met(x, valeur);
      const auto ecart = Domaine::Hors_Domaine(x.p, x.e);
      if (admise) {
        EXPECT_FALSE(ecart) << c.nom << ", " << quoi << ": " << (ecart ? Domaine::Texte(*ecart) : "");
      } else {
        ASSERT_TRUE(ecart) << c.nom << ", " << quoi;
        EXPECT_EQ(ecart->champ, c.champ) << c.nom << ", " << quoi << ": " << Domaine::Texte(*ecart);
      }
    }
  }
  // The lifting parameters belong to precast beams only.
  Projet x;
  Module1::PLevage_Long_maxi = -1;
  EXPECT_FALSE(Domaine::Hors_Domaine(x.p, x.e));
  x.p.Fl_Prefa = true;
  EXPECT_TRUE(Domaine::Hors_Domaine(x.p, x.e));
}

TEST_F(DomainePoutre, UnusedValuesAreNotJudged) {
  // What the beam does not read: a trapezoid of no length, a starter group of no diameter,
  // a point load's secondary-beam height without its width, a wall starter of no thickness.
  Projet x;
  x.p.ChTrapeze[1] = TTrapeze{1e300, 0, 1e300, -1e300, 0, 0};
  x.p.Attentes[0] = TAttentes{0, 1e300, -1, 0, 0, 0, 0, -5, 2147483647};
  x.p.Ch[4][5] = 1e300;
  x.p.E_amorce_beton = -3;
  x.p.Dg_amorce_beton = 2147483647;
  EXPECT_FALSE(Domaine::Hors_Domaine(x.p, x.e));
  EXPECT_TRUE(Domaine::Trapeze_Admis(x.p.ChTrapeze[1]));
  EXPECT_FALSE(Domaine::Trapeze_Admis(TTrapeze{0, 2, 0, 1e300, 0, 0}));
}

TEST_F(DomainePoutre, TheWordsOfARefusal) {
  Projet x;
  x.p.Don[0] = -4.5;
  const auto ecart = Domaine::Hors_Domaine(x.p, x.e);
  ASSERT_TRUE(ecart);
  EXPECT_EQ(Domaine::Texte(*ecart),
            "Portée = -4,5 m : attendu entre 0,1 et 100 m (une travée de bâtiment mesure de 10 cm à 100 m).");
  // In the unit the field is typed in.
  EXPECT_EQ(Domaine::Refus(Champ::Charge_Repartie, 1000, "kN/m"), "Charge répartie entre -10000 et 10000 kN/m");
  EXPECT_EQ(Domaine::Refus(Champ::Nb_Identique), "Nombre de poutres identiques entre 0 et 10000, nombre entier");
  x.p.Don[0] = 5;
  x.p.Ch[7][1] = 1e300;
  const auto charge = Domaine::Hors_Domaine(x.p, x.e);
  ASSERT_TRUE(charge);
  EXPECT_NE(Domaine::Texte(*charge).find("Charge ponctuelle (charge 7, G) = 1e+300 MN"), std::string::npos)
      << Domaine::Texte(*charge);
}

}  // namespace
