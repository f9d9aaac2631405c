// Beams whose data no building holds, as a project file may bring them: every run ends, no
// integer overflows (the sanitizer build runs these), and a beam whose drawing would leave the
// sheet is taken off it and named while the others are drawn.

#include <functional>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Courbes.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "beamdraw/NoteCalcul_Lignes.h"
#include "beamdraw/Textes_Charges.h"
#include "calc/CalculProjet.h"
#include "tests/Restaure.h"
#include "tests/beamdraw/FeuillesSorties.h"

using namespace sorties;

namespace {

struct Sortie {
  std::vector<SubCalcul::Resultat_Poutre> resultats;
  std::vector<std::string> refus;  // the reasons of the beams left out
  std::string entete;              // why the run calculated nothing, when it did not
};

// The run as "Calculer..." makes it, each drawing checked as it is made.
struct DonneesExtremes : Sorties {
  DonneesExtremes() { Module1::FDessinP = WDessin::Nouvelle_Feuille(true); }
  ~DonneesExtremes() override { Module1::FDessinP.reset(); }

  // Curves only of the spans the run kept, as "Calculer..." draws them; otherwise of every span
  // calculated, so that the curves meet the data the domain would refuse.
  bool courbes_des_gardees = false;

  // `apres_controle` runs once the run has checked its data against the domain: what it changes
  // reaches the drawing unchecked, as a fault of the drawing itself would.
  Sortie Calcule(bool poutres, bool notes, bool courbes, const std::function<void()>& apres_controle = {}) {
    Sortie s;
    auto note = [&](std::string r) {
      if (!r.empty()) s.refus.push_back(r);
    };
    SubCalcul::FlDessinCourbes = courbes;
    SubCalcul::Options_Calcul o;
    o.DessinPoutres = poutres;
    o.DessinNotesCalcul = notes;
    SubCalcul::CalculProjet run(o, [&](TPoutre& t) {
      if (poutres) note(Controle::Dessine(Module1::FDessinP.get(), t, "dessin", [&] { Dessine_Poutre(t); }));
      if (notes) note(Controle::Dessine(Module1::FDessinNC.get(), t, "note de calcul", [&] { Dessine_Note_Calcul(t); }));
    });
    run.Demarre();
    if (apres_controle) apres_controle();
    while (!run.Termine()) {
      if (run.Poutre_suivante()) {
        s.resultats.push_back(run.Dernier());
        const bool gardee = run.Dernier().Raison.empty() && run.Dernier().Dans_Plage;
        if (courbes && (gardee || !courbes_des_gardees)) {
          TPoutre& t = *Module1::Poutre[std::size_t(Module1::PoutreEditee)];
          const std::string r = Controle::Dessine(Module1::FDessinCourbe.get(), t, "courbes",
                                                  [&] { Dessine_Courbe(t, run.Termine()); });
          if (!r.empty()) SubCalcul::L = 0;
          note(r);
        }
      }
    }
    run.Ferme();
    s.entete = run.Refus_Entete();
    return s;
  }
};

// Every object of the sheet finite and near the page: the check finds nothing to take off.
void Sain(WDessin& w, const char* nom) {
  EXPECT_EQ(Controle::Verifie(w, Controle::Repere{}, "tout", "tout"), "") << nom;
}

}  // namespace

TEST_F(DonneesExtremes, CountsNearTheIntegerLimitsRunToTheEnd) {
  struct Cas {
    const char* name;
    void (*change)(TEntet&, TPoutre&);
  };
  const Cas cas[] = {
      {"fe of the steel", [](TEntet& e, TPoutre&) { e.Fel = INT_MAX; }},
      {"fe of the steel, negative", [](TEntet& e, TPoutre&) { e.Fel = INT_MIN; }},
      {"bars per layer", [](TEntet& e, TPoutre&) { e.Barmin_utilisateur = INT_MAX; }},
      {"bars per layer, negative", [](TEntet& e, TPoutre&) { e.Barmin_utilisateur = INT_MIN; }},
      {"fire minimum of an isolated beam", [](TEntet& e, TPoutre&) { e.Feu = 4, SubCalcul::Barmini = INT_MAX; }},
      {"layers wanted", [](TEntet& e, TPoutre&) { e.Lipref_utilisateur = INT_MIN; }},
      {"stirrup series step", [](TEntet& e, TPoutre&) {
         e.FlEspac_cadre_libre = false, e.Espact_utilisateur = 10, e.Inc_Espact_utilisateur = INT_MAX;
       }},
      {"stirrup series start", [](TEntet& e, TPoutre&) {
         e.FlEspac_cadre_libre = false, e.Espact_utilisateur = INT_MAX, e.Inc_Espact_utilisateur = INT_MAX;
       }},
      {"stirrup series, negative", [](TEntet& e, TPoutre&) {
         e.FlEspac_cadre_libre = false, e.Espact_utilisateur = INT_MIN, e.Inc_Espact_utilisateur = INT_MIN;
       }},
      {"height without skin bars, -1e6 cm", [](TEntet& e, TPoutre&) { e.Armapo[1] = -1000000; }},
      {"height without skin bars, negative", [](TEntet& e, TPoutre&) { e.Armapo[1] = INT_MIN; }},
      {"skin-bar spacing, negative", [](TEntet& e, TPoutre&) { e.Armapo[3] = INT_MIN; }},
      {"pin spacing, negative", [](TEntet& e, TPoutre&) { e.Armapo[5] = INT_MIN; }},
      {"starter bars", [](TEntet&, TPoutre& t) {
         t.Attentes[0] = TAttentes{12, 0.5, 0.2, 0.05, 0.15, 0.4, 0.6, INT_MAX, INT_MAX};
       }},
  };
  for (const Cas& c : cas) {
    projets_types::Poutre_Simple();
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
    TPoutre& t = *Module1::Poutre[0];
    t.FlCoupe = true;
    const TEntet entete = *Module1::Entet;
    const int barmini = SubCalcul::Barmini;
    c.change(*Module1::Entet, t);
    // As a file brings it: the run ends, the beam calculated or the header named.
    const Sortie s = Calcule(true, true, false);
    if (s.entete.empty()) ASSERT_EQ(s.resultats.size(), 1u) << c.name;
    else EXPECT_TRUE(s.resultats.empty()) << c.name;
    Sain(*Module1::FDessinP, c.name);
    Sain(*Module1::FDessinNC, c.name);
    // Past the domain's check, as a fault of the calculation itself would bring it.
    *Module1::Entet = entete;
    SubCalcul::Barmini = barmini;
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
    const Sortie apres = Calcule(true, true, false, [&] { c.change(*Module1::Entet, t); });
    ASSERT_EQ(apres.resultats.size(), 1u) << c.name;
    EXPECT_LT(Module1::FDessinP->Dim_Liste, 20000) << c.name;
    Sain(*Module1::FDessinP, c.name);
    Sain(*Module1::FDessinNC, c.name);
  }
}

TEST_F(DonneesExtremes, ACountBeyondWhatTheSectionHoldsIsReportedNotWrapped) {
  // Before, INT_MAX bars a layer wrapped round to a sound-looking count; held to what any web
  // could hold, the concreting check reports it.
  projets_types::Poutre_Simple();
  const Sortie s = Calcule(true, false, false, [] { Module1::Entet->Barmin_utilisateur = INT_MAX; });
  ASSERT_EQ(s.resultats.size(), 1u);
  EXPECT_TRUE(s.resultats[0].FlErcal[12]);
  EXPECT_FALSE(s.resultats[0].Ok);
}

TEST_F(DonneesExtremes, LoopsOverTheDataEnd) {
  struct Cas {
    const char* name;
    void (*change)(TEntet&, TPoutre&);
    bool courbes;
  };
  const Cas cas[] = {
      {"a span of 1e8 m", [](TEntet&, TPoutre& t) { t.Don[0] = 1e8; }, false},
      {"a precast bearing of 1e300 cm", [](TEntet& e, TPoutre& t) { t.Fl_Prefa = true, e.Apprefa = 1e300; }, false},
      {"a precast bearing of 1e12 cm", [](TEntet& e, TPoutre& t) { t.Fl_Prefa = true, e.Apprefa = 1e12; }, false},
      {"boat bars under a secondary beam 1e300 high", [](TEntet&, TPoutre& t) {
         t.Fl_BarresBateaux = true;
         t.Ch[1][1] = 0.01, t.Ch[1][3] = 2, t.Ch[1][4] = 0.2, t.Ch[1][5] = 1e300;
       }, false},
      {"boat bars under a secondary beam 1e9 high", [](TEntet&, TPoutre& t) {
         t.Fl_BarresBateaux = true;
         t.Ch[1][1] = 0.01, t.Ch[1][3] = 2, t.Ch[1][4] = 0.2, t.Ch[1][5] = 1e9;
       }, false},
      {"curves of a span of 1e-6 m", [](TEntet&, TPoutre& t) { t.Don[0] = 1e-6; }, true},
      {"curves of a span of 1e-12 m", [](TEntet&, TPoutre& t) { t.Don[0] = 1e-12; }, true},
      {"curves of a span of 1e8 m", [](TEntet&, TPoutre& t) { t.Don[0] = 1e8; }, true},
  };
  for (const Cas& c : cas) {
    projets_types::Poutre_Simple();
    Module1::FDessinP->Init_Dessin();
    Module1::FDessinNC->Init_Dessin();
    Module1::FDessinCourbe->Init_Dessin();
    SubCalcul::L = 0;
    c.change(*Module1::Entet, *Module1::Poutre[0]);
    const Sortie s = Calcule(!c.courbes, !c.courbes, c.courbes);
    // The beam calculated or named, or the header named for the whole run.
    ASSERT_EQ(s.resultats.size(), s.entete.empty() ? 1u : 0u) << c.name;
    // A sheet of curves samples each curve a hundred times or so, whatever the span.
    EXPECT_LT(Module1::FDessinCourbe->Dim_Liste, 1000) << c.name;
    EXPECT_LT(Module1::FDessinP->Dim_Liste, 20000) << c.name;
  }
}

TEST_F(DonneesExtremes, ABeamOffTheSheetIsTakenOffAndNamedTheOthersDrawn) {
  struct Cas {
    const char* name;
    void (*change)(TPoutre&);
    bool poutres, notes, courbes;
    const char* raison;
  };
  const Cas cas[] = {
      {"a batter of 1e12 m", [](TPoutre& t) { t.Fruit_g = 1e12; }, true, false, false,
       "Poutre 2, dessin : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
      {"a transverse projection of -2^31 mm", [](TPoutre& t) { t.L_attente_At = INT_MIN; }, true, false, false,
       "Poutre 2, dessin : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
      {"curves of a beam carrying 1e300 MN/m", [](TPoutre& t) { t.G = 1e300; }, false, false, true,
       "Poutre 2, courbes : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
  };
  for (const Cas& c : cas) {
    // Three beams of one span each, so that no beam's data reaches another's results.
    projets_types::Nouveau_Projet();
    for (int n = 1; n <= 3; ++n) projets_types::Ajoute_Travee(n, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
    for (auto* w : {Module1::FDessinP.get(), Module1::FDessinNC.get(), Module1::FDessinCourbe.get()}) w->Init_Dessin();
    SubCalcul::L = 0;
    for (auto& t : Module1::Poutre) t->FlCoupe = true;
    // The domain refuses such data before the design; the drawing check is the net behind it.
    const Sortie s = Calcule(c.poutres, c.notes, c.courbes, [&] { c.change(*Module1::Poutre[1]); });
    ASSERT_EQ(s.resultats.size(), 3u) << c.name;
    ASSERT_EQ(s.refus.size(), 1u) << c.name << "\n" << (s.refus.empty() ? "" : s.refus.back());
    EXPECT_EQ(s.refus[0].rfind(c.raison, 0), 0u) << s.refus[0] << "\n" << c.name;
    for (auto* w : {Module1::FDessinP.get(), Module1::FDessinNC.get(), Module1::FDessinCourbe.get()}) Sain(*w, c.name);
    if (c.poutres) {
      // Beams 1 and 3 drawn, each on its layer; nothing of beam 2 is left.
      WDessin& w = *Module1::FDessinP;
      ASSERT_EQ(w.Tab_Layers.size(), 2u) << c.name;
      EXPECT_EQ(w.Tab_Layers[0]->Name, "Poutre 1") << c.name;
      EXPECT_EQ(w.Tab_Layers[1]->Name, "Poutre 3") << c.name;
      EXPECT_EQ(w.Actif_Layer, 1) << c.name;
      for (std::int64_t k = 1; k <= w.Dim_Liste; ++k) EXPECT_LE(w.Liste_Objet[std::size_t(k)]->Num_Layer, 1) << c.name;
      EXPECT_GT(w.Dim_Liste, 100) << c.name;
    }
    if (c.courbes) {
      const auto t = Textes(*Module1::FDessinCourbe);
      EXPECT_NE(Cherche(t, "Travée n°: 1"), nullptr) << c.name;
      EXPECT_EQ(Cherche(t, "Travée n°: 2"), nullptr) << c.name;
      EXPECT_NE(Cherche(t, "Travée n°: 3"), nullptr) << c.name;
    }
  }
}

TEST_F(DonneesExtremes, TheCheckTakesOffOnlyWhatTheBeamAddedAndSaysWhy) {
  struct Cas {
    const char* name;
    double x, y;
    const char* raison;  // "" when the line stays
  };
  const double nan = std::nan("");
  const Cas cas[] = {
      // The note's page is portrait A4: 559 x 806 points, no margin round it.
      {"on the page", 100, 100, ""},
      {"on the page's corner", 0, 806, ""},
      {"a point past the left edge", -1, 100, "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
      {"a point past the foot", 100, 807, "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
      {"a page off", -500, 100, "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
      {"not a number", nan, 100, "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent à un nombre non fini."},
      {"infinite", 100, HUGE_VAL, "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent à un nombre non fini."},
      {"far off", -1.4e14, 100,
       "Poutre 7, note de calcul : rien n'est dessiné, ses données mènent le tracé hors de la feuille."},
  };
  for (const Cas& c : cas) {
    WDessin& w = *Module1::FDessinNC;
    w.Init_Dessin();
    w.Add_Line(10, 10, 20, 20, 1, 7, false, false);  // an earlier beam's
    w.Tab_Layers[0]->Name = "Poutre 6";
    const Controle::Repere r = Controle::Marque(w);
    w.New_Layer();
    w.Actif_Layer = 1;
    w.Tab_Layers[1]->Name = "Poutre 7";
    w.Add_Line(10, 10, 30, 30, 1, 7, false, false);
    w.Add_Line(10, 10, c.x, c.y, 1, 7, false, false);
    EXPECT_EQ(Controle::Verifie(w, r, "Poutre 7", "note de calcul"), c.raison) << c.name;
    const bool garde = std::string(c.raison).empty();
    EXPECT_EQ(w.Dim_Liste, garde ? 3 : 1) << c.name;
    ASSERT_EQ(w.Tab_Layers.size(), garde ? 2u : 1u) << c.name;
    EXPECT_EQ(w.Actif_Layer, garde ? 1 : 0) << c.name;
    EXPECT_EQ(w.Tab_Layers[0]->Name, "Poutre 6") << c.name;
  }
}

// A text is judged by its ink: its line's descent under the baseline may pass the page's foot
// where its letters leave it blank, as a dimension value set just over the foot does; its
// descenders may not.
TEST_F(DonneesExtremes, TheCheckJudgesATextByItsInk) {
  const struct {
    const char* name;
    const char* texte;
    double y;  // baseline
    bool garde;
  } cas[] = {
      {"digits on the foot", "30", 806, true},
      {"digits a point under it", "30", 807, false},
      {"descenders over it", "gjp", 806 - 3, true},
      {"descenders past it", "gjp", 806, false},
      {"capitals under the top edge", "P1", 12, true},
      {"capitals past the top edge", "P1", 6, false},
  };
  for (const auto& c : cas) {
    WDessin& w = *Module1::FDessinNC;
    w.Init_Dessin();
    const Controle::Repere r = Controle::Marque(w);
    w.Add_String(c.texte, 100, c.y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(Controle::Verifie(w, r, "Poutre 7", "note de calcul").empty(), c.garde) << c.name;
    EXPECT_EQ(w.Dim_Liste, c.garde ? 1 : 0) << c.name;
  }
}

// Trapezoidal loads of 10 MN/m over a 100 m span, at the domain's bounds (the bench's edge): the
// note's line that lists one is wider than the page from its margin, and is broken between its
// fields rather than run past the edge, where the check would take the note off. A line of
// ordinary loads stays whole, where it always stood.
TEST_F(DonneesExtremes, ANoteLineOfLoadsAtTheDomainsBoundsIsBrokenOnThePage) {
  const struct {
    const char* name;
    TTrapeze z;
    std::size_t morceaux;
  } cas[] = {{"10 MN/m over 100 m", {-100, 100, 10, -10, 10, -10}, 2},
             {"10 kN/m over 2 m", {0.5, 2, 0.01, 0.02, 0.005, 0.005}, 1}};
  for (const auto& c : cas) {
    WDessin& w = *Module1::FDessinNC;
    w.Init_Dessin();
    NoteCalcul::Lignes l(w);
    const std::string ligne = NoteCalcul::Texte_Charge_Trapeze(c.z);
    l.Ligne_Sur_La_Page(ligne, 16);
    const std::vector<Texte> textes = Textes(w);
    ASSERT_EQ(textes.size(), c.morceaux) << c.name;
    std::string lu;
    for (const Texte& t : textes) {
      lu += (lu.empty() ? "" : "   ") + t.t;
      EXPECT_EQ(t.x, 20) << c.name;
    }
    EXPECT_EQ(lu, ligne) << c.name;
    EXPECT_EQ(l.y, 20 + 15 * int(c.morceaux - 1) + 16) << c.name;
    Sain(w, c.name);
  }
}

TEST_F(DonneesExtremes, TheLongestSpanABuildingHoldsIsDrawnWhole) {
  // 100 m, 2 x 5 m, 10 kN/m permanent and 5 kN/m variable: long, but not off the sheet.
  projets_types::Nouveau_Projet();
  projets_types::Ajoute_Travee(1, 0, 0, 100, 2.0, 5.0, 1.0, 1.0, 0.01, 0.005);
  const Sortie s = Calcule(true, true, false);
  ASSERT_EQ(s.resultats.size(), 1u);
  EXPECT_TRUE(s.resultats[0].Ok);
  EXPECT_TRUE(s.refus.empty()) << s.refus.front();
  EXPECT_GT(Module1::FDessinP->Dim_Liste, 100);
  EXPECT_GT(Module1::FDessinNC->Dim_Liste, 50);

  // Its curves, 2 m long at 2 cm a metre, are drawn on the page too, along a smaller scale
  // (101 m in the 806 points of a landscape page: 1/400) that they print.
  SubCalcul::L = 0;
  const Sortie c = Calcule(false, false, true);
  EXPECT_TRUE(c.refus.empty()) << c.refus.front();
  EXPECT_GT(Module1::FDessinCourbe->Dim_Liste, 100);
  EXPECT_NE(Cherche(Textes(*Module1::FDessinCourbe), "Échelle réduite : longueurs 1/400"), nullptr);
  Sain(*Module1::FDessinCourbe, "curves");
}

// Projects a hostile file or a new user brings, run to the end as "Calculer..." runs them, beam
// sheets and notes, then curves: every beam drawn or named, nothing outside the page.
TEST_F(DonneesExtremes, HostileProjectsRunToTheEndEveryBeamDrawnOrNamed) {
  // A site name of 10,000 characters, in words, accents included.
  std::string long_nom;
  for (int k = 0; k < 303; ++k) long_nom += "Résidence des Érables bâtiment B ";  // 33 characters
  long_nom += "R";
  struct Cas {
    const char* name;
    std::vector<int> numeros;                // beams of one span each
    std::function<void(TEntet&, std::vector<TPoutre*>&)> change;
    std::vector<std::string> dessinees;      // layers of the beam sheet
    std::vector<std::string> nommees;        // the start of each refusal
    std::string entete;                      // the start of the header's refusal
  };
  const Cas cas[] = {
      {"a beam numbered -1 among others", {1, -1, 3}, {}, {"Poutre 1", "Poutre 3"},
       {"Numéro de poutre = -1 : attendu entre 0 et 32767"}, ""},
      {"a beam numbered 32767 in the middle", {1, 32767, 3}, {}, {"Poutre 1", "Poutre 32767", "Poutre 3"}, {}, ""},
      {"skin-bar spacing -1e6 cm", {1, 2, 3}, [](TEntet& e, auto&) { e.Armapo[3] = -1000000; }, {}, {},
       "En-tête : Espacement de peau (armatures) = -1000000 cm : attendu entre 1 et 100 cm"},
      {"skin-bar spacing INT_MIN", {1, 2, 3}, [](TEntet& e, auto&) { e.Armapo[3] = INT_MIN; }, {}, {},
       "En-tête : Espacement de peau (armatures) = -2147483648 cm : attendu entre 1 et 100 cm"},
      {"height without skin bars -1e6 cm", {1, 2, 3}, [](TEntet& e, auto&) { e.Armapo[1] = -1000000; }, {}, {},
       "En-tête : Hauteur maximum sans armature de peau = -1000000 cm : attendu entre 1 et 1000 cm"},
      {"height without skin bars INT_MIN", {1, 2, 3}, [](TEntet& e, auto&) { e.Armapo[1] = INT_MIN; }, {}, {},
       "En-tête : Hauteur maximum sans armature de peau = -2147483648 cm : attendu entre 1 et 1000 cm"},
      {"a 10 m batter on a 0.50 m section", {1, 2, 3}, [](TEntet&, auto& p) { p[1]->Fruit_g = 10; },
       {"Poutre 1", "Poutre 3"}, {"Fruit (gauche) = 10 m : attendu entre -0,5 et 0,5 m, la hauteur h"}, ""},
      {"a -10 m batter on a 0.50 m section", {1, 2, 3}, [](TEntet&, auto& p) { p[2]->Fruit_d = -10; },
       {"Poutre 1", "Poutre 2"}, {"Fruit (droit) = -10 m : attendu entre -0,5 et 0,5 m, la hauteur h"}, ""},
      {"a site name, job number and title of 10,000 characters", {1, 2, 3},
       [&](TEntet& e, auto&) { e.Nomchan = e.Numchan = e.Intchan = long_nom; },
       {"Poutre 1", "Poutre 2", "Poutre 3"}, {}, ""},
  };
  const essais::Restaure separateur(NumberFormat::DecimalSeparator);
  NumberFormat::DecimalSeparator = ',';
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    std::vector<TPoutre*> poutres;
    for (int n : c.numeros)
      poutres.push_back(&projets_types::Ajoute_Travee(n, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010));
    for (TPoutre* t : poutres) t->FlCoupe = true;
    if (c.change) c.change(*Module1::Entet, poutres);
    for (auto* w : {Module1::FDessinP.get(), Module1::FDessinNC.get(), Module1::FDessinCourbe.get()}) w->Init_Dessin();
    SubCalcul::L = 0;
    courbes_des_gardees = true;

    const Sortie s = Calcule(true, true, false);
    EXPECT_EQ(s.entete.rfind(c.entete, 0), 0u) << c.name << "\n" << s.entete;
    EXPECT_EQ(s.entete.empty(), c.entete.empty()) << c.name;
    EXPECT_EQ(s.refus, std::vector<std::string>{}) << c.name;  // nothing taken off a sheet
    // Every span calculated, or none when the header stands for them all.
    ASSERT_EQ(s.resultats.size(), c.entete.empty() ? c.numeros.size() : 0u) << c.name;
    std::vector<std::string> nommees;
    for (const auto& r : s.resultats)
      if (!r.Raison.empty()) nommees.push_back(r.Raison);
    ASSERT_EQ(nommees.size(), c.nommees.size()) << c.name;
    for (std::size_t k = 0; k < nommees.size(); ++k) EXPECT_EQ(nommees[k].rfind(c.nommees[k], 0), 0u) << c.name << "\n" << nommees[k];

    std::vector<std::string> calques;
    for (const auto& l : Module1::FDessinP->Tab_Layers)
      if (Module1::FDessinP->Dim_Liste > 0) calques.push_back(l->Name);
    EXPECT_EQ(calques, c.dessinees) << c.name;
    // The notes of the same beams, a long one carried over pages of its own.
    std::vector<std::string> notes;
    for (const auto& l : Module1::FDessinNC->Tab_Layers)
      if (Module1::FDessinNC->Dim_Liste > 0 && (notes.empty() || l->Name.rfind(notes.back(), 0) != 0)) notes.push_back(l->Name);
    EXPECT_EQ(notes, c.dessinees) << c.name;
    Sain(*Module1::FDessinP, c.name);
    Sain(*Module1::FDessinNC, c.name);

    const Sortie k = Calcule(false, false, true);
    EXPECT_EQ(k.refus, std::vector<std::string>{}) << c.name;
    const auto textes = Textes(*Module1::FDessinCourbe);
    for (std::size_t i = 0; i < k.resultats.size(); ++i) {
      const bool dessinee = Cherche(textes, "Travée n°: " + std::to_string(c.numeros[i])) != nullptr;
      EXPECT_NE(dessinee, !k.resultats[i].Raison.empty()) << c.name << ", span " << i;
    }
    Sain(*Module1::FDessinCourbe, c.name);
  }
}
