// The sheets, notes and curves of the samples and of beams made to crowd them, checked from
// their objects for texts over texts, lines through texts and ink off the printable area, with
// the program's own text measurer; each page is also painted (PNG and PDF) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beamdraw/Courbes.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/NoteCalcul.h"
#include "beamdraw/Poutre_Elevation.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "drawing/model/WDModule1.h"
#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "beamdraw/SubDessin.h"
#include "records/SubDessin.h"
#include "tests/beamdraw/CalculProjetEssai.h"
#include "tests/beamdraw/CourbesProjet.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite.h"
#include "tests/beamdraw/Lisibilite_Chaines.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/beamdraw/LisibiliteCourbes.h"
#include "tests/beamdraw/Lisibilite_Bielles.h"
#include "tests/beamdraw/Lisibilite_Blocs.h"
#include "tests/beamdraw/Lisibilite_Coins.h"
#include "tests/beamdraw/Lisibilite_Page.h"
#include "tests/beamdraw/Poutres_Courantes.h"
#include "tests/beamdraw/ToutesFamilles.h"
#include "tests/beamdraw/rendu/Rendu.h"
#include "tests/DossierEssai.h"

namespace {

void Peint_Pages(WDessin& w, const std::string& prefixe) { EXPECT_TRUE(rendu::Peint_Pages(w, prefixe)) << prefixe; }

// A beam sheet, a note sheet and a curves sheet as the program's start makes them.
struct Pages : FeuillePoutre {
  Pages() {
    platform::ensureApplication();
    platform::setTextMetrics(&mesure);
    SubDessin::EchM = SubDessin::EchT = 10;
    Module1::FDessinNC = WDessin::Nouvelle_Feuille(false);
    Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(true);
  }
  ~Pages() {
    Module1::FDessinNC.reset();
    Module1::FDessinCourbe.reset();
    SubCalcul::FlDessinCourbes = false;
    platform::setTextMetrics(nullptr);
  }

  static void Lit(const std::string& nom) {
    const essais::DossierEssai vide;  // no preferences file in it
    const auto sans = vide / "CorvanePref";
    ASSERT_TRUE(Fichier::Lit_Preferences(sans.string()).ok);
    const Fichier::Resultat r = Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom);
    ASSERT_TRUE(r.ok) << r.message;
  }

  // The open project's beam sheets and notes in one run, then its curves as the run draws them.
  static void Dessine_Tout() {
    SubCalcul::SetDisplay(nullptr);
    SubCalcul::FL_Edit_Aciers = false;
    SubCalcul::FlDessinCourbes = false;
    essais::Calcule_Projet(true, true);
    essais::Dessine_Courbes_Projet();
  }

  // Checks the beam sheets and notes, and the curves with `courbes`; paints them all.
  void Verifie(const std::string& nom, bool courbes = true) {
    struct Feuille {
      const char* quoi;
      WDessin* w;
    } feuilles[] = {{"feuille-", f.get()}, {"note-", Module1::FDessinNC.get()},
                    {"courbes-", Module1::FDessinCourbe.get()}};
    for (const Feuille& s : feuilles) {
      ASSERT_GT(s.w->Dim_Liste, 0) << nom << ": " << s.quoi;
      if (courbes || s.w != Module1::FDessinCourbe.get()) {
        EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.w)), "") << nom << ": " << s.quoi;
        EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*s.w)), "") << nom << ": " << s.quoi;
        // Every text keeps clear of the lines near it; the curves' texts keep a wider margin
        // from the curves and the axis.
        const bool sur_courbes = s.w == Module1::FDessinCourbe.get();
        EXPECT_EQ(lisibilite::Liste(lisibilite::Textes_Sur_Traits(*s.w, sur_courbes ? 2 : 1)), "")
            << nom << ": " << s.quoi;
        if (sur_courbes) {
          EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Courbes(*s.w, 2)), "") << nom;
          EXPECT_EQ(lisibilite::Liste(lisibilite::Blocs_Sur_Courbes(*s.w)), "") << nom;
        }
      }
      Peint_Pages(*s.w, std::string("lisible-") + s.quoi + nom + "-");
    }
  }

  platform::TextMeasurer mesure;
};

}  // namespace

TEST(Lisibilite, Samples) {
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"}) {
    Pages s;
    Pages::Lit(std::string(nom) + ".CRVN");
    Pages::Dessine_Tout();
    s.Verifie(nom);
    // The third span's curves go under the first two, in the empty half of their page.
    EXPECT_EQ(Module1::FDessinCourbe->Tab_Layers.size(), 1u) << nom;
  }
}

// A line through a value's digits is a fault however near their baseline it runs (1.75 points
// above it passed a half-point tolerance of the font's box); one clear of their ink is not,
// unless within a hair of it. The real measurer's glyphs: digits ink from a point under their
// baseline to 9 points above it at size 12, not to the font's ascent.
TEST(Lisibilite, ALineThroughTheDigitsIsAFaultWhateverItsDistanceToTheBaseline) {
  struct Cas {
    const char* name;
    double y;  // of a horizontal line under the text "76" set on the baseline 300
    int defauts;
  } cases[] = {
      {"1.75 above the baseline", 298.25, 1},
      {"a hair above the baseline", 299.8, 1},
      {"through the top of the digits", 292, 1},
      {"a point under the baseline, against the ink of round digits", 301, 1},
      {"two points under the baseline", 302, 0},
      {"above the digits, within the font's ascent", 290.5, 0},
  };
  for (const Cas& c : cases) {
    Pages s;
    s.f->Add_String("76", 100, 300, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    s.f->Add_Line(90, c.y, 130, c.y, 0.25, 7, false, false);
    EXPECT_EQ(lisibilite::Defauts(*s.f).size(), std::size_t(c.defauts)) << c.name;
  }
  // Two texts whose glyphs overlap by a fraction of a point; one line apart, they do not.
  for (const auto& [y, defauts] : {std::pair{291.0, 1u}, std::pair{288.0, 0u}}) {
    Pages s;
    s.f->Add_String("76", 100, 300, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    s.f->Add_String("10", 104, y, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(lisibilite::Defauts(*s.f).size(), defauts) << y;
  }
  // Two values on one baseline nearer than a space read as one ("6 15"); a tick's width apart,
  // as two.
  for (const auto& [x, defauts] : {std::pair{108.0, 1u}, std::pair{122.0, 0u}}) {
    Pages s;
    s.f->Add_String("6", 100, 300, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    s.f->Add_String("15", x, 300, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    EXPECT_EQ(lisibilite::Defauts(*s.f).size(), 0u) << x;
    EXPECT_EQ(lisibilite::Defauts_Renvois(*s.f).size(), defauts) << x;
  }
}

// A value reads as the value of the line it stands on: lifted off its own chain with a leader
// and set 4 points over another chain, between its ticks, it is that chain's; the same text
// without the leader is that chain's own value. Two chains a point apart along a stretch read as
// one; two points apart, or a point apart end to end beyond each other's overruns, as two.
TEST(Lisibilite, AValueOnAnotherChainAndTwoChainsOnOneLine) {
  auto chaine = [](WDessin& w, double y, double x1, double x2) {
    w.Add_Line(x1 - 5, y, x2 + 5, y, 0.25, 7, false, false);
    for (double x : {x1, x2}) w.Add_Line(x, y - 5, x, y + 5, 0.25, 7, false, false);
  };
  for (const bool leve : {true, false}) {
    Pages s;
    chaine(*s.f, 300, 100, 200);
    chaine(*s.f, 400, 100, 200);
    s.f->Add_String("16", 140, 296, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const Objet_String& t = *s.Objets<Objet_String>().back();
    if (leve) s.f->Add_Line(150, Placement::Boite_Texte(t).y2 + 1, 150, 399, 0.25, 7, false, false);
    const lisibilite::Defauts_De_Chaines d = lisibilite::Lit_Chaines(*s.f);
    EXPECT_EQ(d.sur_une_autre.size(), leve ? 1u : 0u) << lisibilite::Liste(d.sur_une_autre);
    EXPECT_EQ(d.confondues.size(), 0u);
  }
  struct Paire {
    const char* name;
    double y, x1, x2;  // the second chain's; the first runs at 300 from 100 to 200
    std::size_t confondues;
  } paires[] = {
      {"a point apart along a stretch", 301, 150, 250, 1},
      {"a point and a half apart", 301.5, 150, 250, 1},
      {"two points apart", 302, 150, 250, 0},
      {"a point apart, their overruns meeting", 301, 205, 300, 1},
      {"a point apart, end to end beyond the overruns", 301, 215, 300, 0},
  };
  for (const Paire& p : paires) {
    Pages s;
    chaine(*s.f, 300, 100, 200);
    chaine(*s.f, p.y, p.x1, p.x2);
    EXPECT_EQ(lisibilite::Lit_Chaines(*s.f).confondues.size(), p.confondues) << p.name;
  }
}

namespace {
struct Cas {
  const char* name;
  std::function<void()> projet;
};
std::vector<Cas> Poutres_Generees();

// The three samples and the plain 14 m span, 0.40 x 1.20.
std::vector<Cas> Exemples_Et_Travee_14m() {
  std::vector<Cas> cas;
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"})
    cas.push_back({nom, [nom] { Pages::Lit(std::string(nom) + ".CRVN"); }});
  cas.push_back({"travee-14m", [] {
                   projets_types::Nouveau_Projet();
                   exemples::Ajoute_Travee(1, 0, 0, 14, 0.40, 1.20, 0.20, 0.20, 0.020, 0.010);
                 }});
  return cas;
}
}  // namespace

TEST(Lisibilite, GeneratedBeamSheetsAndNotes) {
  for (const Cas& c : Poutres_Generees()) {
    Pages s;
    c.projet();
    Pages::Dessine_Tout();
    s.Verifie(c.name, false);
  }
}

// At the curve scale of the settings the moments over the supports of a heavily loaded span rise
// into the band of its texts, and a short span's texts outgrow its column.
TEST(Lisibilite, GeneratedBeamCurves) {
  for (const Cas& c : Poutres_Generees()) {
    Pages s;
    c.projet();
    Pages::Dessine_Tout();
    s.Verifie(c.name);
  }
}

// The scales "Choix des échelles" takes, moment and shear apart, on either page: each span's
// texts over or beside its own curves and over no other span's (at 20 mm the three-span
// sample's first span set its figures over the second span's curves), clear of every curve.
TEST(Lisibilite, EachSpansTextsStandOverItsOwnCurvesAtEveryScale) {
  std::vector<Cas> cas = Exemples_Et_Travee_14m();
  for (const Cas& c : Poutres_Generees()) cas.push_back(c);
  std::vector<poutres_courantes::Cas> courantes = poutres_courantes::Trente_Poutres();
  courantes.push_back(poutres_courantes::Douze_Travees());
  for (const poutres_courantes::Cas& c : courantes) cas.push_back({c.name.c_str(), c.projet});
  for (const essais::Run_Courbes& run : essais::Runs_Courbes())
    cas.push_back({run.name, [run] {
                     projets_types::Nouveau_Projet();
                     run.ajoute();
                   }});
  const double echelles[] = {10, 15, 20, 25, 30};
  std::vector<std::string> defauts;
  for (const bool paysage : {true, false})
    for (const Cas& c : cas)
      for (const double m : echelles)
        for (const double v : echelles) {
          Pages s;
          Module1::FDessinCourbe = WDessin::Nouvelle_Feuille(paysage);
          c.projet();
          SubDessin::EchM = m, SubDessin::EchT = v;
          essais::Dessine_Courbes_Projet();
          WDessin& w = *Module1::FDessinCourbe;
          // The samples at the scale the fault was met at, to be looked at.
          if (&c - cas.data() < 3 && m == 20 && v == 10)
            Peint_Pages(w, std::string("lisible-courbes-20mm-") + c.name + (paysage ? "" : "-portrait") + "-");
          const std::string ici = std::string(c.name) + (paysage ? "" : ", portrait") + ", moment " +
                                  Module1::rtoa(m, 0) + " mm, tranchant " + Module1::rtoa(v, 0) + " mm: ";
          for (const auto& liste : {lisibilite::Blocs_Sur_Courbes(w), lisibilite::Defauts_Courbes(w, 2),
                                    lisibilite::Defauts(w), lisibilite::Textes_Sur_Traits(w, 2)})
            for (const std::string& d : liste) defauts.push_back(ici + d);
        }
  EXPECT_EQ(lisibilite::Liste(defauts), "");
}

namespace {
// A deep beam b0 wide on supports of mixed widths under heavy loads, its spans' lengths `l`:
// strut bars whose layers are a few points apart, short spans between long ones, long support
// names. `k` shifts the supports' widths and names from one span to the next.
void Poutre_Extreme(double h, const std::vector<double>& l, int k, double b0, double G) {
  static const double appuis[] = {0.15, 0.20, 0.30, 0.50};
  static const char* noms[] = {"P1", "Mur mitoyen existant en moellons", "Voile V1 (existant)", ""};
  projets_types::Nouveau_Projet();
  const int n = int(l.size());
  for (int i = 1; i <= n; ++i)
    exemples::Ajoute_Travee(i, i - 1, i == n ? 0 : i + 1, l[std::size_t(i - 1)], b0, h, appuis[(k + i) % 4],
                            appuis[(k + 2 * i + 1) % 4], G, 0.6 * G, noms[(k + i - 1) % 4], noms[(k + i) % 4]);
}

// Long site names and support names, a short span between long ones or short ones, a span as
// wide as the sheet after another, many stirrup groups; and beams whose dimension chains crowd: a
// beam as a new user types it, continuous runs of twenty spans.
std::vector<Cas> Poutres_Generees() {
  return {
      {"long-site-names",
       [] {
         projets_types::Poutre_Continue();
         Module1::Entet->Nomchan = "Résidence Les Grands Tilleuls, bâtiment B, 14 avenue de la République";
         Module1::Entet->Numchan = "2026-0417-B/12";
         Module1::Entet->Intchan = "Poutres du plancher haut du rez-de-chaussée et du premier étage";
         Module1::Poutre[0]->AppuiG = "Voile V1 (existant)";
         Module1::Poutre[0]->AppuiD = "Poteau P4";
         Module1::Poutre[1]->AppuiD = "Voile V2";
       }},
      {"short-between-long",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 8.71, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "Voile V1", "P1");
         exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "P1", "P2");
         exemples::Ajoute_Travee(3, 2, 0, 7.80, 0.30, 0.70, 0.20, 0.25, 0.030, 0.020, "P2", "Voile V2");
       }},
      {"short-between-short",
       [] {
         // The short span's texts outgrow its column while the next span would still fit in
         // the row.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 4.50, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "Voile V1", "P1");
         exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "P1", "P2");
         exemples::Ajoute_Travee(3, 2, 0, 4.00, 0.30, 0.70, 0.20, 0.25, 0.030, 0.020, "P2", "Voile V2");
       }},
      {"long-after-long",
       [] {
         // The second span fills the sheet's width; its top bars run on over the first.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 10.0, 0.30, 1.00, 0.25, 0.25, 0.020, 0.010, "P1", "P2");
         exemples::Ajoute_Travee(2, 1, 0, 13.5, 0.30, 1.00, 0.25, 0.25, 0.020, 0.010, "P2", "P3");
       }},
      {"many-stirrup-groups",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 0, 7.5, 0.25, 0.70, 0.20, 0.20, 0.025, 0.015, "P3", "P4");
       }},
      {"long-support-names",
       [] {
         // A span as wide as the sheet leaves little room beside its supports.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 12.5, 0.30, 0.80, 0.30, 0.25, 0.020, 0.015,
                                 "Mur mitoyen existant en moellons", "Poteau P4 (béton armé)");
         exemples::Ajoute_Travee(2, 1, 0, 5.0, 0.30, 0.80, 0.25, 0.30, 0.020, 0.015,
                                 "Poteau P4 (béton armé)", "Mur mitoyen existant en moellons");
       }},
      {"short-spans",
       [] {
         // Twenty spans, every other one short, their support moments reaching the texts.
         projets_types::Nouveau_Projet();
         for (int i = 1; i <= 20; ++i)
           exemples::Ajoute_Travee(i, i - 1, i == 20 ? 0 : i + 1, i % 2 ? 1.2 : 5.5, 0.25, 0.50, 0.20, 0.20,
                                   0.030, 0.020);
       }},
      {"generated-run",
       [] {
         // Skin bars at mid-height, where the neighbouring spans' numbers stand.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Run_Genere(12);
       }},
      {"new-user",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 4.50, 0.25, 0.50, 0.25, 0.25, 0.020, 0.015, "P1", "P2");
         exemples::Ajoute_Travee(2, 1, 3, 6.00, 0.25, 0.50, 0.25, 0.25, 0.020, 0.015, "P2", "P3");
         exemples::Ajoute_Travee(3, 2, 0, 3.80, 0.25, 0.50, 0.25, 0.25, 0.020, 0.015, "P3", "P4");
       }},
      {"twenty-spans",
       [] {
         projets_types::Nouveau_Projet();
         for (int n = 1; n <= 20; ++n)
           exemples::Ajoute_Travee(n, n - 1, n == 20 ? 0 : n + 1, 2.5 + 0.35 * (n % 9), 0.25, 0.50, 0.20 + 0.05 * (n % 3),
                                   0.25, 0.015 + 0.002 * (n % 4), 0.010);
       }},
      {"run-of-twenty",
       [] {
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Run_Genere(20);
       }},
      {"ten-point-loads",
       [] {
         // Ten point loads and two trapezoidal loads: the first span's top bars and bar starts
         // end close together under its right support.
         projets_types::Nouveau_Projet();
         TPoutre& t = exemples::Ajoute_Travee(1, 0, 2, 6.0, 0.25, 0.60, 0.20, 0.25, 0.020, 0.010, "P0", "P1");
         for (int i = 1; i <= 10; ++i) {
           t.Ch[i][1] = 0.004 + 0.001 * (i % 3), t.Ch[i][2] = 0.003;
           t.Ch[i][3] = 0.55 * i - 0.05;
         }
         t.ChTrapeze[1] = {0.3, 2.2, 0.004, 0.012, 0.002, 0.006};
         t.ChTrapeze[2] = {3.4, 2.4, 0.010, 0.003, 0.005, 0.002};
         t.Decompose_ChTrapeze();
         exemples::Ajoute_Travee(2, 1, 0, 4.2, 0.25, 0.60, 0.25, 0.20, 0.020, 0.010, "P1", "P2");
       }},
      {"deep-short-middle-span",
       [] {
         // A short span 1.2 m deep: the previous span's top-bar chain ends at mid-height, where
         // the neighbour's number stood on its line and read as one of its lengths.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 1.6, 0.25, 1.20, 0.20, 0.25, 0.030, 0.015, "P1", "P2");
         exemples::Ajoute_Travee(2, 1, 3, 1.2, 0.25, 1.20, 0.25, 0.20, 0.030, 0.015, "P2", "P3");
         exemples::Ajoute_Travee(3, 2, 0, 5.0, 0.25, 1.20, 0.20, 0.25, 0.030, 0.015, "P3", "P4");
       }},
      {"deep-spans-with-skin-bars",
       [] {
         // 1.3 m deep: skin bars closer than a line of text, through the neighbours' numbers.
         projets_types::Nouveau_Projet();
         TPoutre& t = exemples::Ajoute_Travee(1, 0, 2, 8.0, 0.25, 1.30, 0.20, 0.25, 0.020, 0.010, "P1", "P2");
         for (int i = 1; i <= 6; ++i) t.Ch[i][1] = 0.01, t.Ch[i][2] = 0.005, t.Ch[i][3] = 8.0 * i / 7;
         exemples::Ajoute_Travee(2, 1, 3, 9.0, 0.25, 1.30, 0.25, 0.20, 0.020, 0.010, "P2", "P3");
         exemples::Ajoute_Travee(3, 2, 0, 3.0, 0.25, 1.30, 0.20, 0.25, 0.020, 0.010, "P3", "P4");
       }},
      {"party-wall-short-span",
       [] {
         // A long support name beside a short span's dimensions.
         projets_types::Nouveau_Projet();
         exemples::Ajoute_Travee(1, 0, 2, 2.28, 0.25, 0.50, 0.30, 0.25, 0.020, 0.010,
                                 "Mur mitoyen existant en moellons", "P1");
         exemples::Ajoute_Travee(2, 1, 0, 5.6, 0.25, 0.50, 0.25, 0.30, 0.020, 0.010, "P1",
                                 "Mur mitoyen existant en moellons");
       }},
      // Strut bars whose layers are 4 points apart: the height value has no room between its
      // ticks, nor beside them among the marks' leaders and the support's name.
      {"deep-9m-strut-bars", [] { Poutre_Extreme(1.20, {9.0, 9.0}, 0, 0.25, 0.06); }},
      // The previous span's top bars and chains fill the strut's end: its values go over them.
      {"deep-9m-strut-under-top-bars", [] { Poutre_Extreme(1.20, {9.0, 9.0}, 3, 0.30, 0.06); }},
      {"deeper-9m-strut-under-top-bars", [] { Poutre_Extreme(1.30, {9.0, 9.0}, 0, 0.35, 0.10); }},
      // Skin bars a few points apart leave the stirrups' angle no room inside the beam.
      {"deep-9m-stirrup-angle", [] { Poutre_Extreme(1.20, {9.0, 9.0}, 1, 0.35, 0.10); }},
      {"deep-9m-strut-bars-party-wall", [] { Poutre_Extreme(1.30, {9.0, 9.0}, 1, 0.30, 0.03); }},
      {"deep-9m-short-span-after-party-wall", [] { Poutre_Extreme(1.30, {0.7, 9.0}, 3, 0.25, 0.06); }},
      // A 0.7 m span 1.2 to 1.3 m deep: skin bars and stirrups through the neighbours' numbers;
      // a strut's height value over the top bars' chain read as a stirrup group's spacing.
      {"deep-70cm-span", [] { Poutre_Extreme(1.20, {9.0, 0.7, 5.0}, 0, 0.25, 0.03); }},
      {"deeper-70cm-span", [] { Poutre_Extreme(1.30, {9.0, 0.7, 5.0}, 0, 0.25, 0.03); }},
      {"deep-70cm-span-party-wall", [] { Poutre_Extreme(1.20, {9.0, 0.7, 5.0}, 3, 0.25, 0.03); }},
      // Short spans between long ones: the previous span's top bars and chains crowd the next
      // one's strut marks and values.
      {"deep-1m-between-9m", [] { Poutre_Extreme(1.20, {9.0, 1.0, 9.0}, 0, 0.35, 0.10); }},
      {"deep-9m-1-3m-0-7m-party-wall", [] { Poutre_Extreme(1.20, {9.0, 1.3, 0.7}, 3, 0.30, 0.06); }},
      {"short-spans-between-long", [] { Poutre_Extreme(0.90, {5.0, 1.3, 9.0, 0.8}, 1, 0.30, 0.06); }},
  };
}
}  // namespace

// The starter bars stand among the top dimension lines: their mark and spacing must find room.
// Taller starter bars draw the elevation's height smaller, which crowds its ends, until they are
// drawn broken.
TEST(Lisibilite, EveryBarFamily) {
  for (const double attentes : {0.3, 1.0, 1.5, 2.5}) {
    Pages s;
    toutes_familles::Tout_Dessine(*s.f, attentes);
    const std::string nom = Module1::rtoa(100 * attentes, 0);
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << nom;
    // The strut bars' mark stood on the dimension line of the top bars over the previous span;
    // a boat bar's leg length in the schedule touched its sketch.
    EXPECT_EQ(lisibilite::Liste(lisibilite::Textes_Sur_Traits(*s.f, 1)), "") << nom;
    Peint_Pages(*s.f, "lisible-feuille-toutes-familles-" + nom + "-");
  }
}

namespace {
// The open project's beams drawn as a run draws them, with the scales of each one's views;
// `apres` is told of each beam once it is drawn.
lisibilite::Echelles Dessine_Poutres(const std::function<void(TPoutre&)>& apres = {}) {
  lisibilite::Echelles echelles;
  essais::Dessine_Poutres([&](TPoutre& t) {
    echelles[Module1::FDessinP->Actif_Layer] = {SubDessin::Ece * WDModule1::rex / 100,
                                               SubDessin::Ecc * WDModule1::rex / 100};
    if (apres) apres(t);
  });
  return echelles;
}

void Verifie_Cotes(WDessin& w, const lisibilite::Echelles& echelles, const std::string& nom) {
  EXPECT_EQ(lisibilite::Liste(lisibilite::Lit_Cotes(w, echelles).defauts), "") << nom;
  Peint_Pages(w, "cotes-" + nom + "-");
}
}  // namespace

TEST(Lisibilite, DimensionValuesReadAgainstTheirOwnTicks) {
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"}) {
    Pages s;
    Pages::Lit(std::string(nom) + ".CRVN");
    Verifie_Cotes(*s.f, Dessine_Poutres(), nom);
  }
  for (const Cas& c : Poutres_Generees()) {
    Pages s;
    c.projet();
    Verifie_Cotes(*s.f, Dessine_Poutres(), c.name);
  }
  for (const double attentes : {0.3, 1.5}) {
    Pages s;
    toutes_familles::Tout_Dessine(*s.f, attentes);
    const lisibilite::Echelles e{{s.f->Actif_Layer, {SubDessin::Ece * WDModule1::rex / 100,
                                                     SubDessin::Ecc * WDModule1::rex / 100}}};
    Verifie_Cotes(*s.f, e, "every-bar-family-" + Module1::rtoa(100 * attentes, 0));
  }
}

namespace {
// The scales a beam's footer prints, cm per metre, NaN where none is printed: as a reader takes
// them, with either decimal separator.
std::pair<double, double> Echelles_Imprimees(const WDessin& w, std::int64_t calque) {
  std::pair<double, double> r{NAN, NAN};
  const std::pair<std::string, double*> lus[] = {{"Ech. longueur élévation:", &r.first},
                                                 {"Ech. coupe:", &r.second}};
  for (const Objet_String* t : lisibilite::Lit_Calque(w, calque).textes)
    for (const auto& [debut, v] : lus)
      if (t->Texte.str().rfind(debut, 0) == 0) {
        std::string n = t->Texte.str().substr(debut.size());
        std::replace(n.begin(), n.end(), ',', '.');
        *v = std::stod(n);
      }
  return r;
}

// The section's height as drawn, points: between the first two ticks of its vertical dimension,
// the leftmost vertical line overrunning its top tick by 5 points with ticks 10 points wide
// across it (those right of it give the slabs' depths). NaN when there is none.
double Hauteur_Cotee(const WDessin& w, std::int64_t calque) {
  const std::vector<lisibilite::Segment> traits = lisibilite::Lit_Calque(w, calque).traits;
  double r = NAN, gauche = INFINITY;
  for (const lisibilite::Segment& v : traits) {
    if (std::abs(v.a.x - v.b.x) > 1e-6 || v.a.y == v.b.y) continue;
    const double haut = std::min(v.a.y, v.b.y), bas = std::max(v.a.y, v.b.y);
    std::vector<double> ticks;
    for (const lisibilite::Segment& h : traits)
      if (std::abs(h.a.y - h.b.y) < 1e-6 && std::abs(std::abs(h.a.x - h.b.x) - 10) < 0.01 &&
          std::abs((h.a.x + h.b.x) / 2 - v.a.x) < 0.01 && h.a.y > haut && h.a.y < bas)
        ticks.push_back(h.a.y);
    std::sort(ticks.begin(), ticks.end());
    if (ticks.size() >= 2 && std::abs(ticks[0] - haut - 5) < 0.01 && v.a.x < gauche)
      gauche = v.a.x, r = ticks[1] - ticks[0];
  }
  return r;
}

// Each beam's printed scales read against its views: the elevation's overall dimension spans
// the beam's length with its supports, the section's vertical one its height.
void Verifie_Echelles(WDessin& w, const std::string& nom) {
  int lues = 0;
  Dessine_Poutres([&](TPoutre&) {
    const std::int64_t calque = w.Actif_Layer;
    const std::string ici = nom + ", calque " + std::to_string(calque);
    const auto [ece, ecc] = Echelles_Imprimees(w, calque);
    const double rex = WDModule1::rex;
    std::vector<lisibilite::Chaine> chaines = lisibilite::Chaines(w, calque);
    ASSERT_FALSE(chaines.empty()) << ici;
    // The overall line: the lowest of the elevation's chains reaching its right end (the top
    // bars' rows stop at its left end, over the previous span, and may stand lower).
    const double bas = std::max_element(chaines.begin(), chaines.end(),
                                        [](const auto& a, const auto& b) { return a.y < b.y; })->y;
    double droite = -INFINITY;
    for (const auto& c : chaines)
      if (c.y > bas - 80) droite = std::max(droite, c.traits.back());
    std::erase_if(chaines, [&](const auto& c) { return c.y <= bas - 80 || c.traits.back() < droite - 0.5; });
    const auto& totale = *std::max_element(chaines.begin(), chaines.end(),
                                           [](const auto& a, const auto& b) { return a.y < b.y; });
    const double longueur = SubCalcul::Apg + SubCalcul::Porte + SubCalcul::Apd;
    const double dessinee = (totale.traits.back() - totale.traits.front()) / (longueur * rex);
    EXPECT_NEAR(ece, dessinee, 0.05) << ici << ": elevation drawn at " << dessinee << " cm/m";
    const double coupe = Hauteur_Cotee(w, calque) / (SubCalcul::Ht * rex);
    EXPECT_NEAR(ecc, coupe, 0.05) << ici << ": section drawn at " << coupe << " cm/m";
    ++lues;
  });
  EXPECT_GT(lues, 0) << nom;
}
}  // namespace

// Long beams and tall starter bars draw their views at scales of a tenth (1.3 cm/m): the sheet
// prints the scale each view is drawn at, not its whole part.
TEST(Lisibilite, PrintedScalesAreTheScalesDrawn) {
  for (const char* nom : {"poutre-prefa", "poutre-simple", "poutre-continue-3-travees"}) {
    Pages s;
    Pages::Lit(std::string(nom) + ".CRVN");
    Verifie_Echelles(*s.f, nom);
  }
  for (const Cas& c : Poutres_Generees()) {
    Pages s;
    c.projet();
    Verifie_Echelles(*s.f, c.name);
  }
  // Starter bars 1.5 m tall count in the section's height: drawn at 3.6 cm/m.
  Pages s;
  projets_types::Nouveau_Projet();
  TPoutre& t = exemples::Ajoute_Travee(1, 0, 0, 6.0, 0.25, 0.70, 0.25, 0.30, 0.03, 0.02);
  t.Attentes[0] = {10, 1, 0.2, 0.05, 0.1, 0.4, 1.5, 3, 1};
  Verifie_Echelles(*s.f, "tall-starter-bars");
}

// A span as wide as the sheet leaves too little room beside its supports for a long name: it
// stands whole at its support, clear of the span's marks (it was set inside the span over them).
TEST(Lisibilite, ALongSupportNameStandsAtItsSupport) {
  const std::string nom = "Mur mitoyen existant en moellons";
  Pages s;
  projets_types::Nouveau_Projet();
  exemples::Ajoute_Travee(1, 0, 0, 13.5, 0.30, 1.00, 0.25, 0.25, 0.020, 0.010, nom, nom);
  Pages::Dessine_Tout();
  const double milieu = double(s.f->Largeur_Dessin) / 2;
  std::string gauche, droite;
  for (const Objet_String* t : s.Objets<Objet_String>()) {
    if (t->Texte.size() < 2 || nom.find(t->Texte) == std::string::npos) continue;
    std::string& cote = lisibilite::Encre(*t).x1 < milieu ? gauche : droite;
    cote += (cote.empty() ? "" : " ") + t->Texte.str();
  }
  EXPECT_EQ(gauche, nom);
  EXPECT_EQ(droite, nom);
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "");
  Peint_Pages(*s.f, "lisible-feuille-nom-d-appui-");
}

// Support moments of about 1000 kN.m over a 1.10 m span between spans of 8.71 and 7.80 m run
// its curves off the page at the scales of the settings: they are drawn smaller, clear of the
// texts, their scale printed.
TEST(Lisibilite, HeavyShortSpanCurvesStayOnThePage) {
  Pages s;
  projets_types::Nouveau_Projet();
  Module1::Entet->Caq = 8.5;
  exemples::Ajoute_Travee(1, 0, 2, 8.71, 0.30, 0.70, 0.20, 0.20, 0.060, 0.050, "Voile V1", "P1");
  exemples::Ajoute_Travee(2, 1, 3, 1.10, 0.30, 0.70, 0.20, 0.20, 0.060, 0.050, "P1", "P2");
  exemples::Ajoute_Travee(3, 2, 0, 7.80, 0.30, 0.70, 0.20, 0.25, 0.060, 0.050, "P2", "Voile V2");
  Pages::Dessine_Tout();
  WDessin& w = *Module1::FDessinCourbe;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "");
  EXPECT_EQ(lisibilite::Liste(lisibilite::Textes_Sur_Traits(w, 2)), "");
  // The first row's spans share the reduced scale, so that their curves meet over the support.
  std::vector<std::string> echelles;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* t = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get()))
      if (t->Num_Layer == 0 && (t->Texte.str().rfind("Échelle réduite", 0) == 0 || t->Texte.str().rfind("tranchant ", 0) == 0))
        echelles.push_back(t->Texte);
  const std::string moment = "Échelle réduite : moment 7.51 mm = 100 kNm", tranchant = "tranchant 7.51 mm = 100 kN";
  EXPECT_EQ(echelles, (std::vector<std::string>{moment, tranchant, moment, tranchant}));
  Peint_Pages(w, "lisible-courbes-travee-courte-chargee-");
}

// A short span carrying a heavy load after a lightly loaded one: its shears leave the page at
// the scales chosen while the first span's curves fit. Drawn smaller beside it, its moment
// curve would start lower than the first one's ends over their common support: the spans of a
// row share one scale.
TEST(Lisibilite, TheSpansOfARowShareTheirScale) {
  Pages s;
  projets_types::Nouveau_Projet();
  exemples::Ajoute_Travee(1, 0, 2, 4.0, 0.30, 0.70, 0.20, 0.20, 0.030, 0.020, "P1", "P2");
  exemples::Ajoute_Travee(2, 1, 0, 1.0, 0.30, 0.70, 0.20, 0.20, 0.800, 0.500, "P2", "P3");
  Pages::Dessine_Tout();
  WDessin& w = *Module1::FDessinCourbe;
  EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(w)), "");
  // Each span's texts, by the left end of its block: its number and its scale if reduced.
  struct Bloc {
    std::int64_t calque;
    double x, y;
    std::string echelle;
  };
  std::vector<const Objet_String*> textes;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* t = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get())) textes.push_back(t);
  std::vector<Bloc> blocs;
  for (const Objet_String* t : textes)
    if (t->Texte.str().rfind("Travée n°", 0) == 0) blocs.push_back({t->Num_Layer, t->LPoints[0].x, t->LPoints[1].y, ""});
  ASSERT_EQ(blocs.size(), 2u);
  for (const Objet_String* t : textes)
    if (t->Texte.str().rfind("Échelle réduite", 0) == 0)
      for (Bloc& b : blocs)
        if (b.calque == t->Num_Layer && std::abs(b.x - t->LPoints[0].x) < 0.5 && t->LPoints[1].y > b.y &&
            t->LPoints[1].y < b.y + 200)
          b.echelle = t->Texte;
  EXPECT_NE(blocs[0].echelle + blocs[1].echelle, "") << "the heavy span fits at the scales chosen";
  const bool meme_rangee = blocs[0].calque == blocs[1].calque && std::abs(blocs[0].y - blocs[1].y) < 0.5;
  if (meme_rangee) {
    EXPECT_EQ(blocs[0].echelle, blocs[1].echelle);
  }
  Peint_Pages(w, "lisible-courbes-echelles-d-une-rangee-");
}

// A span text lifted over a short span at the foot of the sheet, something already standing left
// of its middle and a line where the right support's value would go: it moves no further aside than it
// must, and leaves that value its place beyond the chain's end, clear, reading against its ticks.
TEST(Lisibilite, ALiftedSpanTextLeavesTheSupportsValuesTheirPlaces) {
  const double E = 100;
  for (double porte : {0.5, 0.6, 0.7}) {
    Pages s;
    Module1::Entet->Apprefa = 10;
    TPoutre& p = exemples::Ajoute_Travee(1, 0, 0, porte, 0.2, 0.5, 0.2, 0.2, 0, 0);
    p.Fl_Prefa = true;
    SubDessin::E = E, SubDessin::Xd = 100, SubDessin::Hd = 50, SubDessin::Ld = (porte + 0.4) * E;
    SubCalcul::Porte = porte, SubCalcul::Apg = SubCalcul::Apd = 0.2;
    // Its chain 5 points over the sheet's foot: nothing goes under it.
    SubDessin::Yd = 595 - 5 - 120 - SubDessin::Hd;
    const double yB = SubDessin::Yd + SubDessin::Hd, xm = 100 + (0.2 + porte / 2) * E;
    s.f->Add_String("Voile", xm - 78, yB + 100, 12, 0, false, false, false, 7, 0, "Helvetica", false, 0);
    const double xd = 100 + (0.3 + porte) * E;
    s.f->Add_Line(xd, yB + 111, xd, yB + 118, 0.25, 7, false, false);
    CotationElevation(p, *s.f, false);
    const std::string nom = "span " + std::to_string(porte);
    EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts(*s.f)), "") << nom;
    const lisibilite::Lecture_Cotes l = lisibilite::Lit_Cotes(*s.f, {{s.f->Actif_Layer, {E / 100}}});
    EXPECT_EQ(lisibilite::Liste(l.defauts), "") << nom;
    EXPECT_EQ(l.valeurs, 3) << nom;
  }
}


namespace {
// The faults of the open project's beams drawn on a page of either orientation, each named;
// with `toutes`, a beam left out of the sheet is one too (it would have no other to show); with
// `chaines`, a value on another chain and two chains read as one too; with `marges`, on pages
// with the program's margins, as it prints them. A value or a mark set under 8 points, to fit
// where room was short, is one.
std::vector<std::string> Defauts_Sur_Les_Pages(const std::string& nom, const std::function<void()>& projet,
                                               bool toutes = false, bool chaines = false, bool marges = false) {
  std::vector<std::string> r;
  for (const bool paysage : {true, false}) {
    Pages s;
    s.f->MyPSetup->setLandscape(paysage);
    if (marges) s.f->MyPSetup->setMargins(platform::PageSetup{}.margins());
    s.f->Init_Dessin();
    projet();
    int dessinees = 0;
    const lisibilite::Echelles e = Dessine_Poutres([&](TPoutre&) { ++dessinees; });
    if (toutes && dessinees != Module1::NBPoutre)
      r.push_back(nom + (paysage ? "" : ", portrait") + ": " + std::to_string(dessinees) + " of " +
                  std::to_string(Module1::NBPoutre) + " beams drawn");
    std::vector<std::string> noms;
    for (const auto& p : Module1::Poutre)
      for (const std::string& x : {p->AppuiG, p->AppuiD})
        if (x.find_first_not_of(' ') != std::string::npos) noms.push_back(x);
    for (const std::string& d : lisibilite::Tous_Les_Defauts(*s.f, e, noms))
      r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
    for (const std::string& d : lisibilite::Hors_Page(*s.f)) r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
    if (chaines)
      for (const std::string& d : lisibilite::Defauts_Chaines(*s.f)) r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
    for (const std::string& d : lisibilite::Defauts_Lus_Avec_Noms(*s.f, noms))
      r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
    for (const std::string& d : lisibilite::Defauts_Lus_Avec_Coins(*s.f)) r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
    for (const std::string& d : lisibilite::Chiffres_Petits(*s.f)) r.push_back(nom + (paysage ? "" : ", portrait") + ": " + d);
  }
  return r;
}
}  // namespace

// The samples and a plain 14 m span, 0.40 x 1.20, on either page: no leader across another, a
// dimension line or a mark's frame, no value nearer another interval than its own.
TEST(Lisibilite, SamplesAndAPlainSpanReadClearlyOnEitherPage) {
  std::vector<Cas> cas = Exemples_Et_Travee_14m();
  for (const Cas& c : cas) EXPECT_EQ(lisibilite::Liste(Defauts_Sur_Les_Pages(c.name, c.projet, true)), "");
}

// Seventy everyday beams (thirty, then forty drawn apart from them), the twelve-span run, the
// samples and the plain 14 m span, on either page as the program prints it: every value on its
// own chain, no two chains on one line, and none of the faults above. Every beam of them is drawn
// but in the twelve-span run, whose shallow long spans (0.40 m under 9 m) fail their design, as
// an engineer's would.
TEST(Lisibilite, EverydayBeamsReadEachValueOnItsOwnLine) {
  struct Courante {
    poutres_courantes::Cas c;
    bool toutes;
  };
  std::vector<Courante> cas;
  for (poutres_courantes::Cas& c : poutres_courantes::Trente_Poutres()) cas.push_back({std::move(c), true});
  for (poutres_courantes::Cas& c : poutres_courantes::Quarante_Poutres()) cas.push_back({std::move(c), true});
  cas.push_back({poutres_courantes::Douze_Travees(), false});
  for (const Cas& c : Exemples_Et_Travee_14m()) cas.push_back({{c.name, c.projet}, true});
  std::vector<std::string> defauts;
  for (const Courante& k : cas)
    for (std::string& d : Defauts_Sur_Les_Pages(k.c.name, k.c.projet, k.toutes, true, true)) defauts.push_back(std::move(d));
  EXPECT_EQ(lisibilite::Liste(defauts), "");
}

// The crowded beams hold none of those faults either: 52 before the marks and values were set
// against them. Values on another chain and chains read as one count with them (6 and 22 before
// the lifted values and the top bars' rows kept off the chains). The last four were a strut
// bar's height value over a 0.7 m span after a party wall, between the marks' leaders at its
// dimension's ends, lifted with a leader across the next mark's: it now stands beside its
// dimension, set smaller.
TEST(Lisibilite, CrowdedBeamsTieNoTextToTheWrongThing) {
  std::vector<std::string> defauts;
  for (const Cas& c : Poutres_Generees())
    for (std::string& d : Defauts_Sur_Les_Pages(c.name, c.projet, false, true)) defauts.push_back(std::move(d));
  EXPECT_EQ(lisibilite::Liste(defauts), "");
}

// The crowded beams on either page: no text over another or crossed, at most one pair of chains
// read as one, no two strut bars' values read as one. (Over deep spans and short ones, both values
// stood under the lower dimension's foot or beside it, a few points apart or one over the other:
// on deep-9m-strut-under-top-bars, deeper-9m-strut-under-top-bars, deep-9m-short-span-after-
// party-wall and short-spans-between-long, on either page. Each now keeps an em from the other.)
TEST(Lisibilite, CrowdedBeamsKeepTheirTextsClearAndTheirChainsApart) {
  lisibilite::Textes_Et_Chaines r;
  std::vector<std::string> bielles;
  for (const Cas& c : Poutres_Generees())
    for (const bool paysage : {true, false}) {
      Pages s;
      s.f->MyPSetup->setLandscape(paysage);
      s.f->Init_Dessin();
      c.projet();
      Dessine_Poutres();
      const std::string ici = std::string(c.name) + (paysage ? "" : ", portrait") + ": ";
      lisibilite::Lit_Textes_Et_Chaines(*s.f, ici, r);
      for (const std::string& d : lisibilite::Bielles_Lues_Ensemble(*s.f)) bielles.push_back(ici + d);
    }
  EXPECT_EQ(lisibilite::Liste(r.textes), "");
  EXPECT_LE(r.confondues.size(), 1u) << lisibilite::Liste(r.confondues);
  EXPECT_EQ(lisibilite::Liste(bielles), "");
  lisibilite::Montre(r, "crowded beams");
}
