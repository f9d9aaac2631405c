// The title block and the bar schedule rows as they land on the beam sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Poutre_Nomenclature.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/Placement_Texte.h"
#include "platform/core/Services.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/DossierEssai.h"

namespace {

// A span 5 m, 0.20 x 0.50, on two end supports 0.20 m wide, whose design left no bar at all:
// every family but the transverse steel decides it has no row.
class Entete : public ::testing::Test {
 protected:
  FeuillePoutre s;
  TPoutre* t = nullptr;
  void SetUp() override {
    t = &projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.20, 0.50, 0.20, 0.20, 0.02, 0.01);
    Etat_Travee(*t);
    SubCalcul::Cla = 0.044;
    SubCalcul::Enro = 0.03;
    SubCalcul::FlErcal.fill(false);
    SubCalcul::Chaine_table.clear();
  }
  // The text at the bottom right reading `debut`..., or null.
  const Ecrit* Commence(const std::string& debut) {
    for (const Ecrit& e : s.Textes())
      if (e.texte.rfind(debut, 0) == 0) return Garde(e);
    return nullptr;
  }
  const Ecrit* Garde(const Ecrit& e) {
    trouve_ = e;
    return &trouve_;
  }
  Ecrit trouve_;
};

TEST_F(Entete, TitleTextsFooterAndVolumes) {
  t->Don[5] = t->Don[6] = 0.2;
  t->Nb_identique = 3;
  Dessine_Entete(*t, *s.f);
  Dessine_Coins(*t, *s.f);
  const auto beton = s.Texte("Béton : 25MPa");
  ASSERT_TRUE(beton);
  EXPECT_NEAR(beton->droite, 842 - 6, 1);
  EXPECT_NEAR(beton->y, 595 - 30, 0.5);
  EXPECT_TRUE(s.Texte("Nombre : 3"));
  EXPECT_TRUE(s.Texte("Poutre 1"));
  EXPECT_TRUE(s.Texte("Corvane"));
  EXPECT_TRUE(s.Texte("Retombée = 0.75 t ( 4.00 m2)"));
  EXPECT_NEAR(SubCalcul::Volume_beton_poutre, 3 * 0.5, 1e-9);
  EXPECT_NEAR(SubCalcul::Volume_beton_retombe, 3 * 0.3, 1e-9);
  EXPECT_NEAR(SubCalcul::Coffrage, 4.0, 1e-9);
}

// A long and deep elevation whose chains, ticks across them, fill the sheet's foot from side to
// side: the corner texts stand clear of them, higher up, each block whole.
TEST_F(Entete, CornerTextsRiseClearOfChainsFillingTheFoot) {
  Dessine_Entete(*t, *s.f);
  for (double y = 595 - 130; y < 595; y += 12) {
    s.f->Add_Line(10, y, 832, y, 0.25, 7, false, false);
    for (double x = 10; x <= 832; x += 17) s.f->Add_Line(x, y - 5, x, y + 5, 0.25, 7, false, false);
  }
  Dessine_Coins(*t, *s.f);
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "");
  const auto poutre = s.Texte("Poutre 1"), nombre = s.Texte("Nombre : 1"), beton = s.Texte("Béton : 25MPa");
  ASSERT_TRUE(poutre && nombre && beton);
  EXPECT_NEAR(nombre->y - poutre->y, 17, 1e-9);
  EXPECT_NEAR(beton->y - poutre->y, 32, 1e-9);
  EXPECT_LT(beton->y, 595 - 130);
  EXPECT_TRUE(s.Texte("Corvane"));
}

// A value on the program's name's line, set before the corners: the name keeps an em of the
// views' 12-point texts from it along its line, not an em of its own 9 points ("Corvane 30").
TEST_F(Entete, TheProgramsNameKeepsAnEmOfTheViewsTextsFromAValueOnItsLine) {
  const struct {
    const char* name;
    double blanc;  // from the name's ink at its corner to the value's, points
  } rows[] = {
      {"a value 3 points right of it", 3},
      {"a value 10 points right of it, more than its own em", 10},
      {"a value 13 points right of it, more than an em of 12", 13},
  };
  for (const auto& r : rows) {
    FeuillePoutre& f = s;
    f.f->Init_Dessin();
    Dessine_Entete(*t, *f.f);
    const double O = std::fabs(double(f.f->MyPSetup->pageLeft())) + 6, y = double(f.f->Hauteur_Dessin) - 36;
    const Placement::Boite coin = Placement::Boite_Texte("Corvane", O, y, {9, 0, false, "Helvetica"});
    const double x = coin.x2 + r.blanc - Placement::Boite_Texte("30", 0, 0, {}).x1;
    f.f->Add_String("30", x, y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    Dessine_Coins(*t, *f.f);
    const auto nom = f.Texte("Corvane"), valeur = f.Texte("30");
    ASSERT_TRUE(nom && valeur) << r.name;
    const Placement::Boite a = Placement::Boite_Texte("Corvane", nom->x, nom->y, {9, 0, false, "Helvetica"}),
                           b = Placement::Boite_Texte("30", valeur->x, valeur->y, {});
    const bool sur_la_ligne = std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
    if (sur_la_ligne) {
      EXPECT_GE(std::max(a.x1, b.x1) - std::min(a.x2, b.x2), 12 - 1e-9) << r.name;
    }
    if (r.blanc >= 12) {
      EXPECT_NEAR(nom->x, O, 1e-9) << r.name << ": it had no need to move";
    }
  }
}

TEST_F(Entete, ErrorsRunDownFromTheHighestFlag) {
  SubCalcul::FlErcal.fill(true);
  SubCalcul::Sigma_bielle_gauche = 14.5;
  SubCalcul::Sigma_bielle_droite = 16.25;
  Dessine_Entete(*t, *s.f);
  const Ecrit* coupe = Commence("Ech. coupe: ");
  ASSERT_TRUE(coupe);
  const double bas = coupe->y;
  const auto premier = s.Texte("- Bétonnage incorrect");
  ASSERT_TRUE(premier);
  EXPECT_NEAR(premier->y, bas + 12, 0.5);  // no flange text
  const auto gauche = s.Texte("- Appui gauche trop petit : Contrainte bielle = 14.50 MPa.");
  const auto droite = s.Texte("- Appui droit trop petit : Contrainte bielle = 16.25 MPa.");
  ASSERT_TRUE(gauche && droite);
  const auto dernier = s.Texte("- Aciers comprimés sur appui");
  ASSERT_TRUE(dernier);
  EXPECT_NEAR(dernier->y, bas + 12 + 11 * 11, 0.5);
}

TEST_F(Entete, FlangeTextComesFirst) {
  SubCalcul::Chaine_table = "L.T. = 80 cm";
  SubCalcul::FlErcal[11] = true;
  Dessine_Entete(*t, *s.f);
  const auto table = s.Texte("L.T. = 80 cm");
  ASSERT_TRUE(table);
  const double y = table->y;
  const auto erreur = s.Texte("- Aciers comprimés en travée");
  ASSERT_TRUE(erreur);
  EXPECT_NEAR(erreur->y - y, 11, 0.5);
}

// What the title block leaves the views: its foot 15 points under its lowest text whatever its
// footer holds (a point more under the scales' line alone), the section beside the schedule on a landscape sheet and under it, from that
// foot, on a portrait one.
TEST(Entete_Place_Vues, FootUnderTheLowestTextAndTheSectionBesideOrUnder) {
  const struct {
    const char* name;
    bool paysage, erreurs;
  } cases[] = {
      {"landscape", true, false},
      {"landscape, flange and errors", true, true},
      {"portrait", false, false},
      {"portrait, flange and errors", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FeuillePoutre s(c.paysage);
    TPoutre& t = projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.20, 0.50, 0.20, 0.20, 0.02, 0.01);
    Etat_Travee(t);
    SubCalcul::Cla = 0.044;
    SubCalcul::Enro = 0.03;
    SubCalcul::FlErcal.fill(false);
    SubCalcul::Chaine_table.clear();
    if (c.erreurs) {
      SubCalcul::FlErcal[11] = true;
      SubCalcul::Chaine_table = "L.T. = 80 cm";
    }
    const Place_Vues v = Dessine_Entete(t, *s.f);
    double bas = -INFINITY;
    for (const Ecrit& e : s.Textes()) bas = std::max(bas, e.y);
    EXPECT_DOUBLE_EQ(v.bas_entete, bas + (c.erreurs ? 15 : 16));
    EXPECT_EQ(v.coupe.sous, !c.paysage);
    EXPECT_DOUBLE_EQ(v.coupe.y, c.paysage ? 0 : v.bas_entete);
    EXPECT_GE(v.coupe.x, c.paysage ? 530 : 10);
  }
}

// The rows of the small families on their worked examples: texts of the row and of its
// sketch, and the weight it adds.
TEST_F(Entete, RowsOfTheWorkedExamples) {
  struct Cas {
    const char* name;
    void (*remplit)(TPoutre&);
    void (*famille)(TPoutre&, WDessin&);
    std::vector<std::string> textes;
    double poids;
  } cases[] = {
      {"strut bars",
       [](TPoutre&) {
         SubCalcul::A_bielle_gauche[1] = {0, 2, 12};
       },
       Nomenclature_Barres_Bielles, {"HA", "2", "12", "x", "0.91", "73", "18"}, 1.612},
      {"boat bars",
       [](TPoutre& p) {
         SubCalcul::B_bateau[2] = {0, 4, 10};
         p.Ch[2][4] = 0.20;
         p.Ch[2][5] = 0.40;
       },
       Nomenclature_Barres_bateau, {"HA", "4", "10", "x", "2.26", "25", "57"}, 5.577},
      {"starter bars",
       [](TPoutre& p) { p.Attentes[2] = TAttentes{12, 0, 0, 0, 0, 0.50, 0.80, 2, 1}; },
       Nomenclature_A_Attentes, {"HA", "6", "12", "x", "1.40", "50", "80", "10"}, 7.458},
      {"lifting hooks",
       [](TPoutre& p) {
         p.nb_file_levage = 2;
         p.nb_levages_par_file = 3;
         p.Fi_levage = 14;
         p.LV_levage = 0.50;
         p.LH_levage = 0.28;
       },
       Nomenclature_Aciers_Levage, {"Adx", "6", "14", "x", "1.66", "50", "28"},
       6 * std::numbers::pi * 196 / 4 * 0.00785 * 1.66},
  };
  for (const Cas& c : cases) {
    SubCalcul::Initialise_Var_Calcul();
    SubCalcul::Cla = 0.044;
    SubDessin::Nomenclature_Entete(*s.f, "", "", "");
    SubDessin::nbb = 1;
    SubCalcul::Pda = 0;
    const auto depuis = s.f->Dim_Liste;
    c.remplit(*t);
    c.famille(*t, *s.f);
    std::vector<std::string> lus;
    for (const Ecrit& e : s.Textes(depuis)) lus.push_back(e.texte);
    lus.pop_back();  // the mark
    EXPECT_EQ(lus, c.textes) << c.name;
    EXPECT_EQ(SubDessin::nbb, 2) << c.name;
    EXPECT_NEAR(SubCalcul::Pda, c.poids, 5e-4) << c.name;
    // The run totals weigh at the nominal masses of the steel table.
    EXPECT_NEAR(SubCalcul::SomP / c.poids, 1, 1e-3) << c.name << ": run totals";
  }
}

TEST_F(Entete, StartersShowTheTopFaceDashed) {
  t->Attentes[0] = TAttentes{12, 0, 0, 0, 0, 0.50, 0.80, 0, 0};
  SubDessin::Nomenclature_Entete(*s.f, "", "", "");
  const auto depuis = s.f->Dim_Liste;
  Nomenclature_A_Attentes(*t, *s.f);
  const auto lignes = s.Objets<Objet_Line>(depuis);
  ASSERT_GE(lignes.size(), 3u);
  EXPECT_TRUE(lignes[2]->IsPointille);
  EXPECT_FALSE(lignes[0]->IsPointille);
}

TEST_F(Entete, TransverseRowsOfMildSteel) {
  SubCalcul::Afet = 235;
  SubCalcul::Ht = 0.50;
  SubDessin::nbb = 1;
  SubCalcul::T[1] = {0, 8, 1};
  SubCalcul::T[2] = {0, 6, 4};
  SubCalcul::Ntr = 20;
  SubCalcul::AI(0, 0) = 4;
  Module1::Entet->Enr_lateral = 0.03;
  SubDessin::Nomenclature_Entete(*s.f, "", "", "");
  const auto depuis = s.f->Dim_Liste;
  Nomenclature_AcierTrans(*t, *s.f);
  std::vector<std::string> lus;
  for (const Ecrit& e : s.Textes(depuis)) lus.push_back(e.texte);
  const std::vector<std::string> attendus{"Adx", "20", "8", "x", "1.36", "44", "14", "1",
                                          "Adx", "40", "6", "x", "0.59", "44", "2"};
  EXPECT_EQ(lus, attendus);

  SubCalcul::Apd = 0;  // a cantilever: one stirrup fewer, and the pins counted from it
  SubCalcul::Ntr = 20;
  Nomenclature_AcierTrans(*t, *s.f);
  EXPECT_EQ(SubCalcul::Ntr, 38);
  EXPECT_TRUE(s.Texte("19"));
}

TEST_F(Entete, SkinBarsGiveTwoRowsAndTheirCount) {
  Module1::Entet->Armapo = {0, 60, 10, 15, 6, 40};
  Module1::Entet->Enr_lateral = 0.03;
  SubCalcul::Ht = 0.90;
  SubCalcul::B0 = 0.30;
  SubDessin::Nomenclature_Entete(*s.f, "", "", "");
  SubDessin::nbb = 1;
  Nomenclature_AdePeau(*t, *s.f);
  EXPECT_EQ(SubCalcul::Nlp, 6);
  EXPECT_EQ(SubDessin::nbb, 3);
  EXPECT_TRUE(s.Texte("e=40"));
  EXPECT_TRUE(s.Texte("Droites"));
}

// The documents folder the test's own; messages and launches recorded.
struct Bureau : platform::Services {
  essais::DossierEssai scratch;
  std::filesystem::path dossier = scratch.chemin();
  std::vector<std::string> messages, lancements;
  void showMessage(const std::string& t) override { messages.push_back(t); }
  void beep() override {}
  bool launchDocument(const std::string& p) override {
    lancements.push_back(p);
    return true;
  }
  std::filesystem::path documentsFolder() override { return dossier; }
};

// Every sample project calculated and drawn: the run totals are the sum of the rows, and the
// sheet is written as a drawing file.
TEST(EnteteProjets, RunTotalsAreTheSumOfTheRows) {
  void (*projets[])() = {projets_types::Poutre_Simple, projets_types::Poutre_Continue,
                         projets_types::Poutre_Prefa,
                         // Skin bars and pins of diameters the steel table lacks, on a deep
                         // beam that needs them: calculated, scheduled and weighed as any other.
                         [] {
                           projets_types::Poutre_Simple();
                           Module1::Entet->Armapo = {0, 60, 9, 20, 7, 40};
                           for (int i = 0; i < Module1::NBPoutre; ++i) Module1::Poutre[static_cast<std::size_t>(i)]->Don[2] = 0.9;
                         }};
  for (auto projet : projets) {
    FeuillePoutre s;
    projet();
    double somme = 0;
    int dessinees = 0;
    SubCalcul::CalculProjet run({}, [&](TPoutre& t) {
      Dessine_Poutre(t);
      somme += SubCalcul::Pda * t.Nb_identique;
      ++dessinees;
      EXPECT_GT(SubCalcul::Pda, 0);
    });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    EXPECT_EQ(dessinees, Module1::NBPoutre);
    if (Module1::Entet->Armapo[2] == 9) {
      EXPECT_GT(SubCalcul::Nlp, 0);
      EXPECT_TRUE(s.Texte("9"));
    }
    // The rows weigh by the section, the run totals by the nominal masses of the steel table.
    EXPECT_NEAR(SubCalcul::SomP / somme, 1, 2e-3);
    Bureau bureau;
    platform::setServices(&bureau);
    s.f->Enregistre_Fichier("Temp_Dessin.DRNF", "", true);
    platform::setServices(nullptr);
    EXPECT_TRUE(bureau.messages.empty());  // the writer refuses a number that is not finite
    ASSERT_EQ(bureau.lancements.size(), 1u);
    std::ifstream in(bureau.dossier / "Durnafel" / "Temp_Dessin.DRNF");
    int lignes = 0;
    for (std::string l; std::getline(in, l); ++lignes) {
      EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
    EXPECT_GT(lignes, s.f->Dim_Liste);
  }
}

}  // namespace
