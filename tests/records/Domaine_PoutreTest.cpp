// The domain of a beam's data: every field of the table reached from the beam, just inside,
// at its bound and beyond, and the words a refusal says.

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include "base/NumberFormat.h"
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
  // A French desktop's separator, unless a test says otherwise.
  void SetUp() override { NumberFormat::DecimalSeparator = ','; }
  essais::Restaure restaure_{Module1::PLevage_Lap,      Module1::PLevage_Lap_mini,  Module1::PLevage_Lap_maxi,
                             Module1::PLevage_Long_maxi, Module1::PLevage_Larg_maxi, NumberFormat::DecimalSeparator};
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
  // a point load's secondary-beam height without its width, an empty row's abscissa, a wall
  // starter of no thickness.
  Projet x;
  x.p.ChTrapeze[1] = TTrapeze{1e300, 0, 1e300, -1e300, 0, 0};
  x.p.Attentes[0] = TAttentes{0, 1e300, -1, 0, 0, 0, 0, -5, 2147483647};
  x.p.Ch[4][5] = 1e300;
  x.p.Ch[5][3] = 1e300;  // the abscissa of a row holding no load and no secondary beam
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

  // With the user's separator, the numbers of the reason too; a whole number said whole.
  NumberFormat::DecimalSeparator = '.';
  x.p.Ch[7][1] = 0;
  x.p.Don[0] = -4.5;
  EXPECT_EQ(Domaine::Texte(*Domaine::Hors_Domaine(x.p, x.e)),
            "Portée = -4.5 m : attendu entre 0.1 et 100 m (une travée de bâtiment mesure de 10 cm à 100 m).");
  EXPECT_EQ(Domaine::Refus(Champ::Largeur_Ame), "Largeur b0 entre 0.05 et 10 m");
  Projet y;
  y.e.Caq = 0.5;
  EXPECT_EQ(Domaine::Texte_Entete(*Domaine::Hors_Domaine_Entete(y.e)),
            "En-tête : Coefficient de Caquot = 0.5 : attendu entre 1 et 20 (c'est le diviseur des moments sur appuis, "
            "de 1 à 20, 8.5 d'ordinaire) ; aucune poutre calculée.");
  y.e.Caq = 8.5;
  y.e.Armapo[5] = -2147483647 - 1;
  EXPECT_EQ(Domaine::Texte(*Domaine::Hors_Domaine_Entete(y.e)),
            "Espacement de peau (épingles) = -2147483648 cm : attendu entre 1 et 100 cm, nombre entier (des "
            "armatures de peau et des épingles se posent de 1 cm à 1 m l'une de l'autre).");
}

// The header's values that hold whatever the beam are found on the header alone; a cover is
// judged against each beam's section, a batter against its height.
TEST_F(DomainePoutre, TheHeaderAloneOrAgainstTheBeam) {
  struct Ligne {
    const char* nom;
    std::function<void(cas_domaine::Projet&)> met;
    bool entete;  // found on the header alone
    const char* texte;
  };
  const Ligne lignes[] = {
      {"skin-bar spacing", [](Projet& x) { x.e.Armapo[3] = -1000000; }, true,
       "Espacement de peau (armatures) = -1000000 cm : attendu entre 1 et 100 cm, nombre entier"},
      {"assembly diameter", [](Projet& x) { x.e.Chm = 14; }, true,
       "Diamètre des aciers de montage = 14 mm : attendu 0 (au choix) ou parmi 6, 8, 10, 12 mm"},
      {"smallest above largest", [](Projet& x) { x.e.Fimin_utilisateur = 25; }, true,
       "Diamètre mini. = 25 mm : attendu au plus le diamètre maxi., 20 mm"},
      {"fixed spacing 0", [](Projet& x) {
         x.e.FlEspac_cadre_libre = false;
         x.e.Espact_utilisateur = 0;
       }, true, "Espacement fixé des cadres = 0 cm"},
      {"free spacing 0 is not read", [](Projet& x) { x.e.Espact_utilisateur = 0; }, false, ""},
      {"cover of half the height", [](Projet& x) { x.e.Enr_vertical = 0.25; }, false,
       "Enrobage (vertical) = 0,25 m : attendu inférieur à la moitié de la hauteur, 0,25 m"},
      {"batter beyond the height", [](Projet& x) { x.p.Fruit_g = 5; }, false,
       "Fruit (gauche) = 5 m : attendu entre -0,5 et 0,5 m, la hauteur h"},
      // Drawn far off the sheet before they were bound to the beam: a wall starter 100 m from
      // the section, a slab a metre above it.
      {"wall starter 100 m away", [](Projet& x) {
         x.p.E_amorce_parpaings = 200;
         x.p.Dg_amorce_parpaings = 100000;
       }, false,
       "Position d'amorce (parpaings) = 100000 mm : attendu entre -199 et 249 mm depuis l'arête gauche du dessus, "
       "pour une épaisseur de 200 mm (un mur de parpaings porte sur le dessus de la poutre et le déborde d'au plus "
       "sa hauteur h)."},
      {"wall starter wholly right of the beam", [](Projet& x) {
         x.p.E_amorce_beton = 200;
         x.p.Dg_amorce_beton = 300;
       }, false,
       "Position d'amorce (béton) = 300 mm : attendu entre -199 et 249 mm depuis l'arête gauche du dessus, pour une "
       "épaisseur de 200 mm (une amorce de voile coulée avec la poutre porte sur son dessus"},
      {"wall starter thicker than the beam and twice its height", [](Projet& x) { x.p.E_amorce_beton = 2000; }, false,
       "Épaisseur d'amorce (béton) = 2000 mm : attendu au plus 1250 mm, la largeur du dessus de la poutre et sa "
       "hauteur h de chaque côté"},
      {"wall starter wider than the beam", [](Projet& x) { x.p.E_amorce_beton = 300; }, false, ""},
      // The last bar of a group on the span of 5 m and its supports of 0.20: said with the
      // field's decimals, and the reason of that bound.
      {"starters past the right support", [](Projet& x) {
         x.p.Attentes[0] = TAttentes{12, 0, 2, 0.1, 0, 0.2, 0.5, 3, 0};
       }, false,
       "Espacement des attentes (groupe 1) = 2 m : attendu au plus 1,733 m pour 3 espacements, la dernière attente "
       "sur la poutre et ses appuis (les attentes se tiennent dans la poutre et ses appuis)."},
      {"slab as deep as the beam, lowered", [](Projet& x) {
         x.p.Don[5] = 0.5;
         x.p.Don[9] = 0.1;
       }, false,
       "Décalage de dalle (gauche) = 0,1 m : attendu 0 m, la hauteur h moins l'épaisseur de la dalle"},
      {"slab thinner than a centimetre", [](Projet& x) {
         x.p.Don[7] = 0.8;
         x.p.Don[6] = 1e-300;
       }, false,
       "Épaisseur de dalle (droite) = 1e-300 m : attendu 0 (aucune), ou entre 0,01 et 0,5 m en valeur absolue, la "
       "hauteur h (une dalle a au moins 1 cm d'épaisseur"},
      {"slab a metre above", [](Projet& x) {
         x.p.Don[6] = -0.2;
         x.p.Don[10] = -1;
       }, false,
       "Décalage de dalle (droite) = -1 m : attendu entre 0 et 0,3 m, la hauteur h moins l'épaisseur de la dalle"},
      {"slab below the beam", [](Projet& x) {
         x.p.Don[5] = 0.1;
         x.p.Don[9] = 0.6;
       }, false,
       "Décalage de dalle (gauche) = 0,6 m : attendu entre 0 et 0,4 m, la hauteur h moins l'épaisseur de la dalle"},
      // Without its slab an offset is neither drawn nor calculated: a file may keep one.
      {"an offset left without its slab", [](Projet& x) { x.p.Don[9] = -1; }, false, ""},
      {"slab deeper than the beam", [](Projet& x) { x.p.Don[5] = 0.6; }, false,
       "Épaisseur de dalle (gauche) = 0,6 m : attendu 0 (aucune), ou entre 0,01 et 0,5 m en valeur absolue, la hauteur h"},
      {"skin bars of 9 mm", [](Projet& x) { x.e.Armapo[2] = 9; }, false, ""},
      // A precast element set back from each support: it keeps a length, or the beam is refused.
      {"precast 1.5 m set back 1 m", [](Projet& x) {
         x.p.Fl_Prefa = true;
         x.p.Don[0] = 1.5;
         x.e.Apprefa = -100;
       }, false,
       "Appui des poutres préfabriquées = -100 cm : attendu supérieur à -75 cm, un recul de chaque appui inférieur "
       "à la moitié de la portée de 1,5 m (un "
       "élément préfabriqué reculé de chaque appui de la moitié de la portée n'aurait plus de longueur)."},
      {"precast 2 m set back 1 m, no length left", [](Projet& x) {
         x.p.Fl_Prefa = true;
         x.p.Don[0] = 2;
         x.e.Apprefa = -100;
       }, false, "Appui des poutres préfabriquées = -100 cm : attendu supérieur à -100 cm"},
      {"precast 2.01 m set back 1 m", [](Projet& x) {
         x.p.Fl_Prefa = true;
         x.p.Don[0] = 2.01;
         x.e.Apprefa = -100;
       }, false, ""},
      {"cast in place 1.5 m, the bearing not read", [](Projet& x) {
         x.p.Don[0] = 1.5;
         x.e.Apprefa = -100;
       }, false, ""},
  };
  for (const Ligne& l : lignes) {
    Projet x;
    l.met(x);
    EXPECT_EQ(Domaine::Hors_Domaine_Entete(x.e).has_value(), l.entete) << l.nom;
    const auto ecart = Domaine::Hors_Domaine(x.p, x.e);
    ASSERT_EQ(ecart.has_value(), *l.texte != 0) << l.nom;
    if (ecart) {
      EXPECT_EQ(Domaine::Texte(*ecart).rfind(l.texte, 0), 0u) << l.nom << ": " << Domaine::Texte(*ecart);
    }
  }
  Projet x;
  x.e.Fc28 = 5;
  EXPECT_EQ(Domaine::Texte_Entete(*Domaine::Hors_Domaine_Entete(x.e)),
            "En-tête : Fc28 = 5 MPa : attendu entre 12 et 60 MPa, nombre entier (les règles de calcul valent pour "
            "un béton de structure, de 12 à 60 MPa) ; aucune poutre calculée.");
}

// The batters keep the top face 5 cm wide, the smallest web: a left batter of -0.30 m on a
// 0.20 m web leaves -0.10 m and is refused by name, with the bound the right batter leaves it.
// A support's name is bound by its characters, not its bytes, and holds no control character.
TEST_F(DomainePoutre, TheTopFaceAndTheSupportsNames) {
  const struct {
    const char* nom;
    std::function<void(Projet&)> met;
    const char* texte;
  } lignes[] = {
      {"batter across the section", [](Projet& x) {
         x.p.Don[1] = 0.2;
         x.p.Fruit_g = -0.3;
       },
       "Fruit (gauche) = -0,3 m : attendu entre -0,15 et 0,5 m, le dessus (b0 et fruits) gardant 0,05 m de large "
       "(les faces de la section ne se croisent pas : son dessus garde au moins la largeur de la plus petite âme "
       "admise, 5 cm)."},
      {"the right batter narrowing, the left widening", [](Projet& x) {
         x.p.Fruit_g = 0.1;
         x.p.Fruit_d = -0.35;
       },
       "Fruit (droit) = -0,35 m : attendu entre -0,3 et 0,5 m, le dessus (b0 et fruits) gardant 0,05 m de large"},
      {"both narrowing, said against the left", [](Projet& x) {
         x.p.Fruit_g = -0.15;
         x.p.Fruit_d = -0.1;
       },
       "Fruit (gauche) = -0,15 m : attendu entre -0,1 et 0,5 m, le dessus"},
      {"both narrowing, said against the right that narrows more", [](Projet& x) {
         x.p.Don[1] = 0.2;
         x.p.Fruit_g = -0.01;
         x.p.Fruit_d = -0.5;
       },
       "Fruit (droit) = -0,5 m : attendu entre -0,14 et 0,5 m, le dessus"},
      {"a name of 10000 characters", [](Projet& x) { x.p.AppuiG.assign(10000, 'P'); },
       "Nom d'appui (gauche) = 10000 caractères : attendu au plus 500 caractères (l'élévation écrit le nom à côté de "
       "son appui et, long, en lignes sous la poutre)."},
      // A tab has no width the layout can hold: 500 of them took the beam off the sheet.
      {"a name of 500 tabs", [](Projet& x) { x.p.AppuiG.assign(500, '\t'); },
       "Nom d'appui (gauche) = 500 caractères : attendu sans tabulation ni caractère de contrôle, une tabulation au "
       "caractère 1 (l'élévation n'écrit un nom qu'en caractères visibles et en espaces)."},
      {"a tab inside a name", [](Projet& x) { x.p.AppuiD = "Poteau\tB2"; },
       "Nom d'appui (droit) = 9 caractères : attendu sans tabulation ni caractère de contrôle, une tabulation au "
       "caractère 7 (l'élévation"},
      {"a long name holding a control character, said for the character",
       [](Projet& x) { x.p.AppuiG = std::string(600, 'P') + "\x1b"; },
       "Nom d'appui (gauche) = 601 caractères : attendu sans tabulation ni caractère de contrôle, un caractère de "
       "contrôle (U+001B) au caractère 601 ("},
  };
  for (const auto& l : lignes) {
    Projet x;
    l.met(x);
    const auto ecart = Domaine::Hors_Domaine(x.p, x.e);
    ASSERT_TRUE(ecart) << l.nom;
    EXPECT_EQ(Domaine::Texte(*ecart).rfind(l.texte, 0), 0u) << l.nom << ": " << Domaine::Texte(*ecart);
  }
  std::string accents;
  for (int i = 0; i < 500; ++i) accents += "é";
  // The refusal beside the field; none for a name admitted. Blanks and the characters next to
  // the control ones (U+00A0, U+0020, U+007E) are written as any other.
  const std::string longueur = " (l'élévation écrit le nom à côté de son appui et, long, en lignes sous la poutre)";
  const std::string commande = ", sans tabulation ni caractère de contrôle (l'élévation n'écrit un nom qu'en "
                               "caractères visibles et en espaces)";
  const struct {
    const char* name;
    std::string nom, refus;
  } noms[] = {
      {"500 accented letters, 1000 bytes", accents, ""},
      {"501 characters", accents + "x", "Nom d'appui : 501 caractères, 500 au plus" + longueur},
      {"10000 characters", std::string(10000, 'P'), "Nom d'appui : 10000 caractères, 500 au plus" + longueur},
      {"no name, stored as one blank", " ", ""},
      {"empty", "", ""},
      {"blanks and visible neighbours", "  ~ \xC2\xA0P\xC2\xA0 ", ""},
      {"a tab", "P1\tfile B", "Nom d'appui : une tabulation au caractère 3" + commande},
      {"500 tabs", std::string(500, '\t'), "Nom d'appui : une tabulation au caractère 1" + commande},
      {"a line break", "é\nP", "Nom d'appui : un saut de ligne au caractère 2" + commande},
      {"NUL", std::string("P\0", 2), "Nom d'appui : un caractère de contrôle (U+0000) au caractère 2" + commande},
      {"US", "\x1f", "Nom d'appui : un caractère de contrôle (U+001F) au caractère 1" + commande},
      {"DEL", "éé\x7f", "Nom d'appui : un caractère de contrôle (U+007F) au caractère 3" + commande},
      {"C1, first", "\xC2\x80", "Nom d'appui : un caractère de contrôle (U+0080) au caractère 1" + commande},
      {"C1, last", "a\xC2\x9F", "Nom d'appui : un caractère de contrôle (U+009F) au caractère 2" + commande},
      {"10000 tabs, said for the tab", std::string(10000, '\t'), "Nom d'appui : une tabulation au caractère 1" + commande},
  };
  for (const auto& n : noms) {
    EXPECT_EQ(Domaine::Nom_Appui_Admis(n.nom), n.refus.empty()) << n.name;
    if (!n.refus.empty()) {
      EXPECT_EQ(Domaine::Refus_Nom_Appui(n.nom), n.refus) << n.name;
    }
  }
}

// Every bound that another field can leave empty, as it came out empty before: the refusal
// names what leaves no room, never an interval whose lower end stands above its upper one.
TEST_F(DomainePoutre, NoRefusalSaysAnEmptyInterval) {
  auto sans = [](std::function<void(Projet&)> met) {
    Projet x;
    met(x);
    return x;
  };
  auto texte = [](const std::optional<Domaine::Ecart>& e) { return e ? Domaine::Texte(*e) : std::string("(admis)"); };
  auto groupe = [](Projet& x) { x.p.Attentes[0] = TAttentes{10, 0.5, 0.2, 0.05, 0.1, 0.4, 0.6, 3, 1}; };
  const struct {
    const char* nom;
    std::string texte;
    const char* attendu;
  } lignes[] = {
      // The run judges the batters before the starters: a top face the batters cross is said
      // against the batter, and one they narrow against the group beyond it.
      {"starters across a top face of -0.10 m, the run names the batter",
       texte(Domaine::Hors_Domaine(sans([&](Projet& x) {
         x.p.Don[1] = 0.2;
         x.p.Fruit_g = -0.3;
         groupe(x);
       }).p, Projet().e)),
       "Fruit (gauche) = -0,3 m : attendu entre -0,15"},
      {"starters beside a top face narrowed to 0.10 m, the run",
       texte(Domaine::Hors_Domaine(sans([&](Projet& x) {
         x.p.Don[1] = 0.2;
         x.p.Fruit_g = -0.1;
         groupe(x);
       }).p, Projet().e)),
       "Position des attentes (groupe 1) = 0,05 m : attendu entre 0,1 et 0,2 m, le dessus de la poutre"},
      {"starters across a top face of -0.10 m, the entry's check",
       texte(Domaine::Hors_Domaine_Attentes_Amorces(sans([&](Projet& x) {
         x.p.Don[1] = 0.2;
         x.p.Fruit_g = -0.3;
         groupe(x);
       }).p)),
       "Position des attentes (groupe 1) = 0,05 m : aucune place, la largeur du dessus (b0 et fruits) est de -0,1 m"},
      {"a wall on a top face of nothing",
       texte(Domaine::Hors_Domaine_Attentes_Amorces(sans([](Projet& x) {
         x.p.Fruit_g = -0.25;
         x.p.E_amorce_parpaings = 1;
       }).p)),
       "Position d'amorce (parpaings) = 0 mm : aucune place, la largeur du dessus (b0 et fruits) est de 0 m"},
      {"a wall on a top face of -0.10 m",
       texte(Domaine::Hors_Domaine_Attentes_Amorces(sans([](Projet& x) {
         x.p.Fruit_g = -0.35;
         x.p.E_amorce_beton = 200;
         x.p.Dg_amorce_beton = -50;
       }).p)),
       "Position d'amorce (béton) = -50 mm : aucune place, la largeur du dessus (b0 et fruits) est de -0,1 m"},
      {"starters along a span of -1 m",
       Domaine::Refus("Position des attentes", Domaine::Texte_Position_Attentes(sans([](Projet& x) {
         x.p.Don[0] = -1;
       }).p, false)),
       "Position des attentes : aucune place, la poutre et ses appuis mesurent -0,6 m"},
      {"offset of a slab deeper than the beam",
       Domaine::Refus("Décalage de dalle", Domaine::Texte_Decalage_Dalle(0.6, 0.5)),
       "Décalage de dalle : aucune place, la dalle, de 0,6 m, est plus épaisse que la hauteur h, de 0,5 m"},
      {"slab under a beam 5 mm high", Domaine::Refus("Épaisseur de dalle", Domaine::Texte_Dalle(0.005)),
       "Épaisseur de dalle 0 (aucune), la hauteur h n'est que de 0,005 m"},
      {"batter beside a web of 3 cm and a batter of -0.50 m",
       Domaine::Refus("Fruit", Domaine::Texte_Fruit_Dessus(0.03, -0.5, "droit", 0.4)),
       "Fruit : aucune place, la largeur du dessus sans ce fruit (b0 et fruit droit) est de -0,47 m"},
  };
  const std::regex intervalle("entre (-?[0-9]+(?:,[0-9]+)?) et (-?[0-9]+(?:,[0-9]+)?)");
  auto nombre = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return std::stod(t);
  };
  for (const auto& l : lignes) {
    EXPECT_EQ(l.texte.rfind(l.attendu, 0), 0u) << l.nom << ": " << l.texte;
    for (std::sregex_iterator i(l.texte.begin(), l.texte.end(), intervalle), fin; i != fin; ++i)
      EXPECT_LE(nombre((*i)[1]), nombre((*i)[2])) << l.nom << ": " << l.texte;
  }
}

// A wall stands on the top face and may pass either edge: flush with a facing brick, wider than
// the web, set off it; one wholly beside the beam is refused.
TEST_F(DomainePoutre, AWallBearsOnTheTopFaceAndMayPassItsEdges) {
  struct Mur {
    const char* nom;
    int e, dg;
    bool beton, admis;
  } const murs[] = {
      {"block wall flush with a right facing brick", 200, 50, false, true},
      {"block wall flush with a left facing brick", 200, -50, false, true},
      {"250 mm wall over the web and its brick", 250, 0, false, true},
      {"concrete wall flush with a brick", 200, 50, true, true},
      {"wall set 25 mm off the web", 200, 25, false, true},
      {"wall 300 mm right of the web", 200, 300, false, false},
      {"wall wholly left of the web", 200, -200, true, false},
  };
  for (const Mur& m : murs) {
    Projet x;
    x.p.Don[1] = 0.2;
    x.p.Planelles = {5, 0, 5};
    (m.beton ? x.p.E_amorce_beton : x.p.E_amorce_parpaings) = m.e;
    (m.beton ? x.p.Dg_amorce_beton : x.p.Dg_amorce_parpaings) = m.dg;
    const auto ecart = Domaine::Hors_Domaine(x.p, x.e);
    EXPECT_EQ(!ecart, m.admis) << m.nom << ": " << (ecart ? Domaine::Texte(*ecart) : "");
    if (ecart) {
      EXPECT_EQ(ecart->champ, Champ::Amorce_Position) << m.nom;
    }
  }
}

// The fire minimums the file's header keeps have their rows, as the menu sets them.
TEST_F(DomainePoutre, TheFireMinimumsOfTheHeader) {
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(Domaine::Hors_Domaine_Feu({i, i, 0.15 * i})) << i;
  const struct {
    Domaine::Minimums_Feu feu;
    Champ champ;
  } hors[] = {{{5, 0, 0}, Champ::Feu_Lits}, {{0, -1, 0}, Champ::Feu_Barres}, {{0, 0, 1e300}, Champ::Feu_Chapeaux},
              {{0, 0, -0.1}, Champ::Feu_Chapeaux}};
  for (const auto& h : hors) {
    const auto ecart = Domaine::Hors_Domaine_Feu(h.feu);
    ASSERT_TRUE(ecart);
    EXPECT_EQ(ecart->champ, h.champ);
  }
  EXPECT_EQ(Domaine::Texte_Entete(*Domaine::Hors_Domaine_Feu({0, 0, 1e300})),
            "En-tête : Longueur minimum des chapeaux pour le feu = 1e+300 : attendu entre 0 et 1 (c'est une part de "
            "la portée, de rien à toute ; le menu du feu en donne de 0 à 0,6) ; aucune poutre calculée.");
}

// Numbers said with the field's decimals: a bound rounded inward, so that the value said is
// admitted; a value a hair from 0 said as it is.
TEST_F(DomainePoutre, NumbersWithTheFieldsDecimals) {
  const struct {
    double v;
    int decimales, sens;
    const char* texte;
  } cas[] = {{0.1333333, 3, -1, "0,133"}, {0.1333333, 3, 1, "0,134"}, {0.3 - 0.1, 3, -1, "0,2"},
             {-0.5, 3, 1, "-0,5"},       {1e-300, 3, 0, "1e-300"},  {1e300, 3, 0, "1e+300"},
             {250, 0, 0, "250"},         {0.0004, 3, -1, "0"},      {-0.0004, 3, 1, "0"}};
  for (const auto& c : cas) EXPECT_EQ(Domaine::Nombre(c.v, c.decimales, c.sens), c.texte) << c.v;
}

}  // namespace
