#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/TPointille.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
#include "platform/core/Graphics.h"

namespace {

// n for a name that reads "Layer" and n as std::to_string writes it, in any case; -1 for any
// other name.
std::int64_t Numero_Calque(const std::string& nom) {
  static constexpr char prefixe[] = "layer";
  constexpr std::size_t lp = sizeof prefixe - 1;
  // Past 18 digits the number would not fit; such a name is no layer count anyway.
  if (nom.size() <= lp || nom.size() > lp + 18) return -1;
  for (std::size_t i = 0; i < lp; ++i)
    if (std::tolower(static_cast<unsigned char>(nom[i])) != prefixe[i]) return -1;
  if (nom[lp] == '0' && nom.size() > lp + 1) return -1;
  std::int64_t n = 0;
  for (std::size_t i = lp; i < nom.size(); ++i) {
    if (nom[i] < '0' || nom[i] > '9') return -1;
    n = n * 10 + (nom[i] - '0');
  }
  return n;
}

}  // namespace

WDessin::WDessin() { Event_Opening(); }

WDessin::~WDessin() {
  if (WDModule1::Activ_FDessin == this) WDModule1::Activ_FDessin = nullptr;
}

Layer& WDessin::Calque(std::int64_t n) const {
  const auto& l = Tab_Layers.at(static_cast<std::size_t>(n));
  if (!l) throw Error_Crash::NilObjectException("layer " + std::to_string(n));
  return *l;
}

Objet_Dessin& WDessin::Objet(std::int64_t k) const {
  if (k < 0) throw std::out_of_range("object " + std::to_string(k));
  const auto& o = Liste_Objet.at(static_cast<std::size_t>(k));
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

// ---- Life cycle -------------------------------------------------------------------------------

void WDessin::Event_Opening() {
  Garde("WDessin:Open", [&] {
    WDModule1::Activ_FDessin = this;
    Coef_Zoom = 1.0;
    Echelle = WDModule1::G_Echelle;
    Pas_Grille = WDModule1::G_Pas_Grille;
    Unite = WDModule1::G_Unite;
    Unite_Angle = std::isfinite(WDModule1::G_Unite_Angle)
                      ? static_cast<std::int64_t>(std::trunc(WDModule1::G_Unite_Angle))
                      : 0;
    Nb_virgule = WDModule1::G_Nb_virgule;
    Frac_Denominator = WDModule1::G_Frac_Denominator;
    Fl_Affiche_Unite = WDModule1::G_Fl_Affiche_Unite;
    Fl_DessinePage = WDModule1::G_Fl_DessinePage;
    RoundPen = WDModule1::G_RoundPen;
    auto calque = std::make_shared<Layer>();
    calque->Init(0, Echelle, "Layer0");
    calque->Fl_Actif = true;
    Tab_Layers.at(0) = calque;
    Fl_SelectWALayers = true;
    Fl_AttirWALayers = true;
    Layers_Layout.clear();
    Activ_Layout = -1;
  });
}

void WDessin::Event_Activated() { WDModule1::Activ_FDessin = this; }

void WDessin::Event_Closing() {
  Garde("WDessin:Close", [&] {
    for (auto& o : Liste_Objet)
      if (o) o->LPoints.clear();
    Liste_Selected.clear();
    Liste_Objet.clear();
    reserve_.Libere();
    if (registre_) registre_->Oublie_Tout();
    Pts_Sol.clear();
    Tab_Layers.clear();
    Dim_Liste = 0;
    NbSelected = 0;
    WDModule1::Activ_FDessin = nullptr;
  });
}

void WDessin::Cede() {
  if (SansCede_ == 0) platform::services().processPendingEvents();
}

std::shared_ptr<WDessin> WDessin::Nouvelle_Feuille(bool paysage) {
  auto f = std::make_shared<WDessin>();
  f->MyPSetup = std::make_shared<platform::PageSetup>();
  f->MyPSetup->setLandscape(paysage);
  f->Init_Dessin();
  return f;
}

void WDessin::Init_Dessin() {
  Garde("WDessin:Init_Dessin", [&] {
    if (!MyPSetup) throw Error_Crash::NilObjectException("MyPSetup");
    Largeur_Dessin = MyPSetup->width();
    Hauteur_Dessin = MyPSetup->height();
    Largeur_Dessin_initiale = Largeur_Dessin;
    Hauteur_Dessin_initiale = Hauteur_Dessin;
    Dim_Liste = -1;
    Liste_Objet.clear();
    reserve_.Libere();
    // Nothing a placer entered stands on the emptied sheet.
    if (registre_) registre_->Oublie_Tout();
    Tab_Layers.resize(1);
    Actif_Layer = 0;
    Add_Rect(0, 0, 0, 0, 0, 250, 0, false);
    auto& cadre = dynamic_cast<Objet_Rect&>(Objet(0));
    cadre.IsPointille = true;
    cadre.SPointille = std::make_shared<TPointille>();
    cadre.SPointille->Affecte(10, 10, 0, 0);
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    Nb_groupe = 0;
    deltax = 0;
    deltay = 0;
  });
}

void WDessin::Delete_Objet(std::int64_t k) {
  Garde("WDessin:Delete_Objet", [&] {
    if (k < 1 || k > Dim_Liste) throw std::out_of_range("object " + std::to_string(k));
    const bool choisi = Objet(k).Selected;
    Liste_Objet.erase(Liste_Objet.begin() + k);
    --Dim_Liste;
    if (choisi) {
      // The list is written anew in index order, so that it names the same objects at their
      // new indexes whatever order and repeats it held. It is rebuilt from its own entries,
      // which name every selected object, rather than from the flags of the whole sheet: a
      // hatch deletes selected lines one by one, and a scan of every object for each would
      // make drawing a run quadratic.
      std::vector<std::int64_t> reste;
      reste.reserve(Liste_Selected.size());
      for (std::size_t p = 1; p < Liste_Selected.size(); ++p) {
        std::int64_t i = Liste_Selected[p];
        if (i == k) continue;
        if (i > k) --i;
        if (i >= 1 && i <= Dim_Liste && Objet(i).Selected) reste.push_back(i);
      }
      if (!std::is_sorted(reste.begin(), reste.end())) std::sort(reste.begin(), reste.end());
      reste.erase(std::unique(reste.begin(), reste.end()), reste.end());
      Liste_Selected.assign(1, 0);
      Liste_Selected.insert(Liste_Selected.end(), reste.begin(), reste.end());
      NbSelected = static_cast<std::int64_t>(Liste_Selected.size()) - 1;
    } else {
      // The selected objects behind the removed one moved down an index: their entries follow.
      for (std::size_t p = 1; p < Liste_Selected.size(); ++p)
        if (Liste_Selected[p] > k) --Liste_Selected[p];
    }
    if (Dim_Liste == 0) {
      NbSelected = 0;
      Liste_Selected.assign(1, 0);
    }
  });
}

void WDessin::New_Layer() {
  Garde("WDessin:New_Layer", [&] {
    const auto idx = static_cast<std::int64_t>(Tab_Layers.size());
    // Only names "Layer<n>" with n from the layer count on can stand in the way: one pass
    // gathers their numbers, instead of comparing every candidate name with every layer (a
    // run makes a layer a beam).
    std::vector<std::int64_t> pris;
    for (std::int64_t i = 0; i < idx; ++i) {
      const Layer* l = Tab_Layers[static_cast<std::size_t>(i)].get();
      if (!l) throw Error_Crash::NilObjectException("layer " + std::to_string(i));
      // Most names fail on their first letter: the pass costs a few instructions a layer.
      if (l->Name.empty() || (l->Name[0] != 'L' && l->Name[0] != 'l')) continue;
      const std::int64_t n = Numero_Calque(l->Name);
      if (n >= idx) pris.push_back(n);
    }
    std::sort(pris.begin(), pris.end());
    // Each layer bearing the name raises the number once.
    std::int64_t num = idx;
    for (;;) {
      const auto [debut, fin] = std::equal_range(pris.begin(), pris.end(), num);
      if (debut == fin) break;
      num += fin - debut;
    }
    Tab_Layers.resize(static_cast<std::size_t>(idx) + 1);
    auto calque = std::make_shared<Layer>();
    calque->Init(idx, Echelle, "Layer" + std::to_string(num));
    Tab_Layers[static_cast<std::size_t>(idx)] = calque;
  });
}

void WDessin::New_Layer(const std::string& nom) {
  Garde("WDessin:New_Layer", [&] {
    const auto idx = static_cast<std::int64_t>(Tab_Layers.size());
    auto calque = std::make_shared<Layer>();
    calque->Init(idx, Echelle, nom);
    Tab_Layers.push_back(std::move(calque));
  });
}

void WDessin::Active_Dernier_Calque() {
  auto calque = [&](std::int64_t n) -> Layer& {
    const auto& c = Tab_Layers.at(static_cast<std::size_t>(n));
    if (!c) throw Error_Crash::NilObjectException("layer " + std::to_string(n));
    return *c;
  };
  calque(Actif_Layer).Fl_Actif = false;
  Actif_Layer = static_cast<std::int64_t>(Tab_Layers.size()) - 1;
  calque(Actif_Layer).Fl_Actif = true;
}

std::string WDessin::Return_Type_Objet(const Objet_Dessin* o) {
  return Garde("WDessin:Return_Type_Objet", [&] {
    if (dynamic_cast<const Objet_Line*>(o)) return "O_Line";
    if (dynamic_cast<const Objet_Rect*>(o)) return "O_Rect";
    if (dynamic_cast<const Objet_Oval*>(o)) return "O_Oval";
    if (dynamic_cast<const Objet_RRect*>(o)) return "O_RRect";
    if (dynamic_cast<const Objet_String*>(o)) return "O_String";
    if (dynamic_cast<const Objet_Arc*>(o)) return "O_Arc";
    if (dynamic_cast<const Objet_Polygon*>(o)) return "O_Polygon";
    if (dynamic_cast<const Objet_Spline*>(o)) return "O_Spline";
    if (dynamic_cast<const Objet_Picture*>(o)) return "O_Picture";
    if (dynamic_cast<const Objet_Texture*>(o)) return "O_Texture";
    return "";
  });
}

void WDessin::Dessine_All(platform::Graphics& g) {
  Garde("WDessin:Dessine_All", [&] {
    const double xmax = g.width() / Coef_Zoom - static_cast<double>(deltax);
    const double ymax = g.height() / Coef_Zoom - static_cast<double>(deltay);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& o = Objet(i);
      if (!Calque(o.Num_Layer).Fl_Visible) continue;
      if (o.ObjetADessiner(deltax, deltay, xmax, ymax)) o.Dessine(g, deltax, deltay, Coef_Zoom);
    }
  });
}
