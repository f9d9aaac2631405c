// A span with every bar family, designed and drawn on the beam sheet as a run does: the marks
// of the views are the numbers of the schedule's rows, and the sheet goes whole into the
// drawing file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/SubDessin.h"
#include "calc/CalculProjet.h"
#include "drawing/model/Objet_Arc.h"
#include "platform/core/Services.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/ToutesFamilles.h"
#include "tests/DossierEssai.h"

namespace fs = std::filesystem;

using toutes_familles::Tout_Dessine;

namespace {

// The mark numbers drawn in boxes (the views), in the order drawn.
std::vector<int> Reperes(const WDessin& w) {
  std::vector<int> r;
  for (std::int64_t i = 1; i < w.Dim_Liste; ++i) {
    auto* s = dynamic_cast<Objet_String*>(w.Liste_Objet[std::size_t(i)].get());
    auto* b = dynamic_cast<Objet_Rect*>(w.Liste_Objet[std::size_t(i + 1)].get());
    if (s && b && b->Max_y - b->Min_y == 14) r.push_back(std::stoi(s->Texte));
  }
  return r;
}

struct Ligne_Nomenclature {
  int repere;
  std::string sorte, diametre;
};
// The schedule's rows that hold bars: a mark with a kind of steel on its line.
std::vector<Ligne_Nomenclature> Lignes_Nomenclature(const std::vector<Ecrit>& textes) {
  std::vector<Ligne_Nomenclature> r;
  for (const auto& m : textes) {
    if (m.texte.empty() || !std::all_of(m.texte.begin(), m.texte.end(), ::isdigit)) continue;
    for (const auto& k : textes)
      if ((k.texte == "HA" || k.texte == "Adx") && k.y == m.y && std::abs(k.x - m.x - 51) < 1e-9) {
        std::string d;
        for (const auto& t : textes)
          if (t.y == m.y && std::abs(t.droite - (m.x - 3 + 90)) < 1e-9) d = t.texte;
        r.push_back({std::stoi(m.texte), k.texte, d});
      }
  }
  return r;
}

}  // namespace

TEST(Reperes, ViewsCarryTheScheduleRowNumbers) {
  FeuillePoutre s;
  Tout_Dessine(*s.f);
  const auto lignes = Lignes_Nomenclature(s.Textes());
  ASSERT_GE(lignes.size(), 12u);
  for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].repere, int(i) + 1);
  const int N = int(lignes.size());

  const auto vus = Reperes(*s.f);
  const std::set<int> distincts(vus.begin(), vus.end());
  EXPECT_EQ(distincts.size(), vus.size()) << "a mark drawn twice";
  // Every row's number is drawn once: the skin bars, the schedule's last two rows, by the
  // section after the elevation.
  std::set<int> attendus;
  for (int k = 1; k <= N; ++k) attendus.insert(k);
  EXPECT_EQ(distincts, attendus);
  ASSERT_GE(vus.size(), 2u);
  EXPECT_EQ(vus[vus.size() - 2], N - 1);
  EXPECT_EQ(vus.back(), N);
  // The lifting hooks, the last family of the elevation, are the schedule's mild-steel row of
  // the hook's diameter.
  const TPoutre& t = *Module1::Poutre[1];
  const Ligne_Nomenclature& levage = lignes[std::size_t(N - 3)];
  EXPECT_EQ(levage.sorte, "Adx");
  EXPECT_EQ(levage.diametre, std::to_string(t.Fi_levage));
  EXPECT_NE(std::find(vus.begin(), vus.end(), N - 2), vus.end());
}

namespace {
struct Bureau : platform::Services {
  essais::DossierEssai scratch;
  fs::path dossier = scratch / "Documents";  // not there yet: the program makes it
  std::vector<std::string> messages;
  void showMessage(const std::string& t) override { messages.push_back(t); }
  bool launchDocument(const std::string&) override { return true; }
  fs::path documentsFolder() override { return dossier; }
};
}  // namespace

TEST(Reperes, TheWholeSheetGoesIntoTheDrawingFile) {
  FeuillePoutre s;
  Tout_Dessine(*s.f);
  Bureau bureau;
  platform::setServices(&bureau);
  s.f->Enregistre_Fichier("Toutes_Familles.DRNF", "", true);
  platform::setServices(nullptr);
  EXPECT_TRUE(bureau.messages.empty()) << bureau.messages.front();
  std::ifstream in(bureau.dossier / "Durnafel" / "Toutes_Familles.DRNF");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string texte = ss.str();
  std::vector<std::string> l;
  std::istringstream lignes(texte);
  for (std::string x; std::getline(lignes, x);) l.push_back(x);
  ASSERT_GT(l.size(), 3u);
  EXPECT_EQ(l[2], std::to_string(s.f->Dim_Liste));
  for (const char* mauvais : {"NaN", "INF", "nan", "inf"})
    EXPECT_EQ(texte.find(mauvais), std::string::npos) << mauvais;
  // The secondary beams dashed (2, 2, 0, 0) and the loops of the lifting hooks as arcs.
  // (The schedule's starter-bar sketch dashes the top face too, above the elevation.)
  const double Yd = 0.556 * double(s.f->Hauteur_Dessin);
  int pointilles = 0;
  for (auto* o : s.Objets<Objet_Line>())
    if (o->IsPointille && o->LPoints[0].y >= Yd && o->LPoints[1].y >= Yd) {
      ++pointilles;
      ASSERT_TRUE(o->SPointille);
      EXPECT_EQ(o->SPointille->dl1, 2);
      EXPECT_EQ(o->SPointille->de1, 2);
    }
  EXPECT_EQ(pointilles, 9);
  const TPoutre& t = *Module1::Poutre[1];
  EXPECT_EQ(int(s.Objets<Objet_Arc>().size()), t.nb_levages_par_file);
  std::size_t enregistrements = 0;
  for (std::size_t pos = 0; (pos = texte.find("\n1\n2\n2\n0\n0\n", pos)) != std::string::npos; ++pos)
    ++enregistrements;
  EXPECT_GE(enregistrements, 9u);
}

// The lowest layer is drawn where its schedule row puts it, whichever ends hang their loads and
// whatever the precast bearing: its length is the row's, from the row's start, moved by the
// set-back only where the schedule set the left end back, and inside the concrete.
TEST(Reperes, LowestLayerDrawnAsScheduled) {
  for (int cas = 0; cas < 8; ++cas) {
    const bool gauche = cas & 1, droite = cas & 2;
    const double apprefa = cas & 4 ? -5 : 3;
    SCOPED_TRACE("left " + std::to_string(gauche) + " right " + std::to_string(droite) +
                 " Apprefa " + std::to_string(apprefa));
    FeuillePoutre s;
    projets_types::Poutre_Simple();
    Module1::Entet->Apprefa = apprefa;
    TPoutre& p = *Module1::Poutre[0];
    p.RChargauche = gauche;
    p.RChardroite = droite;
    std::vector<Trait> couche;
    double debut = 0, longueur = 0;
    SubCalcul::CalculProjet run({}, [&](TPoutre& t) {
      const Place_Vues vues = Dessine_Entete(t, *s.f);
      const auto avant = s.f->Dim_Liste;
      Dessine_Elevation(t, *s.f, true, vues);
      debut = SubDessin::Xd + (SubCalcul::Apg + SubCalcul::AI(0, 2)) * SubDessin::E;
      if (gauche && apprefa < 0) debut -= apprefa / 100 * SubDessin::E;
      longueur = SubCalcul::AI(0, 3) * SubDessin::E;
      const double y = SubDessin::Yd + SubDessin::Hd - 4;
      for (const auto& l : s.Lignes(avant))
        if (l.ep == 1.25 && l.y1 == y && l.y2 == y) couche.push_back(l);
      EXPECT_GE(couche.at(0).x1, SubDessin::Xd);
      EXPECT_LE(couche.at(0).x2, SubDessin::Xd + SubDessin::Ld);
    });
    run.Demarre();
    while (!run.Termine()) run.Poutre_suivante();
    run.Ferme();
    ASSERT_FALSE(couche.empty());
    EXPECT_NEAR(couche[0].x1, debut, 1e-9);
    EXPECT_NEAR(couche[0].x2 - couche[0].x1, longueur, 1e-9);
  }
}
