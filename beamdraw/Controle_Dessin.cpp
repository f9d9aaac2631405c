#include "beamdraw/Controle_Dessin.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/model/Layer.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"
#include "beamdraw/Dessin_Poutre.h"
#include "calc/SubCalcul.h"
#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace Controle {

namespace {
// The views of the beam being drawn: the first object of each and its name.
std::vector<std::pair<std::int64_t, std::string>> Vues;
}  // namespace

void Vue(const WDessin& w, const std::string& de_la_vue) { Vues.emplace_back(w.Dim_Liste + 1, de_la_vue); }

Repere Marque(const WDessin& w) {
  Vues.clear();
  Repere r;
  r.objets = w.Dim_Liste;
  r.calques = w.Tab_Layers.size();
  r.actif = w.Actif_Layer;
  if (r.actif >= 0 && std::size_t(r.actif) < w.Tab_Layers.size() && w.Tab_Layers[std::size_t(r.actif)])
    r.nom_actif = w.Tab_Layers[std::size_t(r.actif)]->Name;
  return r;
}

namespace {

enum class Defaut { Aucun, NonFini, Hors };

struct Cadre {
  double x0, y0, x1, y1;
  Defaut Teste(double x, double y) const {
    // Inside, the answer for nearly every point, in one test (a NaN fails it).
    if ((x >= x0) & (x <= x1) & (y >= y0) & (y <= y1)) return Defaut::Aucun;
    if (!std::isfinite(x) || !std::isfinite(y)) return Defaut::NonFini;
    return Defaut::Hors;
  }
};

// A text by its ink: the box it was set by runs from its font's ascent down past its baseline
// by the descent, which digits and capitals leave blank, and the printer prints only the
// letters. Along its line, from its left end to its right end as it was set.
Defaut Examine_Texte(const Objet_String& s, const Cadre& c) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.Font, s.Ep_Trait, s.Option1 == 2);
  const platform::TextMetrics::Ink e = m.ink(s.Texte);
  const double y = s.LPoints.at(1).y;
  for (const double x : {s.LPoints[0].x, s.LPoints[1].x})
    for (const double v : {y + e.top, y + e.bottom})
      if (const Defaut d = c.Teste(x, v); d != Defaut::Aucun) return d;
  return Defaut::Aucun;
}

// The first fault of one object's points and box.
Defaut Examine_Boite(const Objet_Dessin& o, const Cadre& c) {
  for (const Point& p : o.LPoints)
    if (const Defaut d = c.Teste(p.x, p.y); d != Defaut::Aucun) return d;
  if (const Defaut d = c.Teste(o.Min_x, o.Min_y); d != Defaut::Aucun) return d;
  return c.Teste(o.Max_x, o.Max_y);
}

// The first fault of one object. Only a text whose box leaves the page is measured: nearly
// every one stands well inside it.
Defaut Examine(const Objet_Dessin& o, const Cadre& c) {
  const Defaut d = Examine_Boite(o, c);
  if (d != Defaut::Hors || o.LPoints.size() < 2) return d;
  if (auto* s = dynamic_cast<const Objet_String*>(&o)) return Examine_Texte(*s, c);
  return d;
}

Cadre Cadre_De(const WDessin& w) {
  const double W = static_cast<double>(w.Largeur_Dessin), H = static_cast<double>(w.Hauteur_Dessin);
  return Cadre{-kMargeHors, -kMargeHors, W + kMargeHors, H + kMargeHors};
}

}  // namespace

bool Dans_Cadre(const WDessin& w, double x, double y) { return Cadre_De(w).Teste(x, y) == Defaut::Aucun; }

bool Selection_Dans_Cadre(const WDessin& w) {
  const Cadre cadre = Cadre_De(w);
  for (std::int64_t i = 1; i <= w.NbSelected && std::size_t(i) < w.Liste_Selected.size(); ++i) {
    const std::int64_t k = w.Liste_Selected[std::size_t(i)];
    if (k < 1 || k > w.Dim_Liste || !w.Liste_Objet[std::size_t(k)]) continue;
    for (const Point& p : w.Liste_Objet[std::size_t(k)]->LPoints)
      if (cadre.Teste(p.x, p.y) != Defaut::Aucun) return false;
  }
  return true;
}

std::string Element(const TPoutre& t) { return Mot_Element(SubCalcul::Intitule_elements) + Module1::rtoa(t.Num[0], 0); }

std::string Verifie(WDessin& w, const Repere& r, const std::string& element, const std::string& quoi,
                    bool donnees_admises) {
  const Cadre cadre = Cadre_De(w);

  Defaut defaut = Defaut::Aucun;
  std::int64_t k = std::max<std::int64_t>(r.objets, 0) + 1;
  for (; k <= w.Dim_Liste; ++k)
    if (const auto& o = w.Liste_Objet[std::size_t(k)])
      if ((defaut = Examine(*o, cadre)) != Defaut::Aucun) break;
  if (defaut == Defaut::Aucun) return {};
  // The view that drew the first faulty object, else what was drawn as a whole.
  std::string vue = quoi == "courbes" ? "des courbes" : "de la " + quoi;
  if (quoi == "dessin") vue = "du dessin";
  for (const auto& [premier, nom] : Vues)
    if (premier <= k) vue = nom;
  Vues.clear();

  // Off the sheet from the last, so that no object is moved down before it goes.
  while (w.Dim_Liste > std::max<std::int64_t>(r.objets, 0)) w.Delete_Objet(w.Dim_Liste);
  if (r.calques >= 1 && w.Tab_Layers.size() > r.calques) w.Tab_Layers.resize(r.calques);
  if (r.actif >= 0 && std::size_t(r.actif) < w.Tab_Layers.size()) {
    w.Actif_Layer = r.actif;
    if (auto& l = w.Tab_Layers[std::size_t(r.actif)]) {
      l->Fl_Actif = true;
      l->Name = r.nom_actif;
    }
  }

  const std::string debut = element + ", " + quoi + " : rien n'est dessiné, ";
  if (donnees_admises) {
    if (defaut == Defaut::NonFini) return debut + "le tracé " + vue + " mène à un nombre non fini.";
    return debut + "le tracé " + vue + " sortirait de la feuille.";
  }
  if (defaut == Defaut::NonFini) return debut + "ses données mènent à un nombre non fini.";
  return debut + "ses données mènent le tracé hors de la feuille.";
}

std::string Dessine(WDessin* w, const TPoutre& t, const std::string& quoi, const std::function<void()>& dessine) {
  if (!w) {
    dessine();
    return {};
  }
  const Repere r = Marque(*w);
  dessine();
  // The run refuses data outside the domain before the design; data that reach the drawing
  // changed past that check, or a header no run would take, are still the data's fault.
  const bool admises = Module1::Entet && !Domaine::Hors_Domaine_Entete(*Module1::Entet) &&
                       !Domaine::Hors_Domaine_Feu(SubCalcul::Feu_Courant()) &&
                       !Domaine::Hors_Domaine(t, *Module1::Entet);
  return Verifie(*w, r, Element(t), quoi, admises);
}

}  // namespace Controle
