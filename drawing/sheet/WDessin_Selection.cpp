// The selection: each object's Selected flag together with Liste_Selected, whose elements 1 to
// NbSelected name the selected objects. Every operation here leaves the two describing the same
// set, each selected object listed once.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/Garde.h"
#include "drawing/model/Geometrie_Objets.h"
#include "drawing/sheet/WDessin.h"

namespace {

void Retire_Position(std::vector<std::int64_t>& liste, std::int64_t& nb, std::int64_t p) {
  liste.erase(liste.begin() + p);
  --nb;
  liste.resize(static_cast<std::size_t>(nb) + 1);
}

}  // namespace

void WDessin::Selectionne_Objet(std::int64_t k, bool /*drapeau*/) {
  Garde("WDessin:Selectionne_Objet", [&] {
    Objet_Dessin& o = Objet(k);
    // An object already selected is not listed twice: the list must name each selected object
    // once for the bulk operations that walk it.
    if (!o.IsGrouped) {
      if (o.Selected) return;
      o.Selected = true;
      ++NbSelected;
      Liste_Selected.push_back(k);
      return;
    }
    const std::int64_t g = o.Num_Group.at(0);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& m = Objet(i);
      if (m.Num_Group.at(0) != g || m.Selected) continue;
      m.Selected = true;
      ++NbSelected;
      Liste_Selected.push_back(i);
    }
  });
}

void WDessin::Selectionne_Objet() {
  Garde("WDessin:Selectionne_Objet", [&] {
    Objet_Dessin& o = Objet(Dim_Liste);
    if (o.Selected) return;
    o.Selected = true;
    ++NbSelected;
    Liste_Selected.push_back(Dim_Liste);
  });
}

void WDessin::Deselectionne_Objet(std::int64_t p) {
  Garde("WDessin:Deselectionne_Objet", [&] {
    if (p < 1 || p > NbSelected) throw std::out_of_range("position " + std::to_string(p));
    Objet_Dessin& o = Objet(Liste_Selected.at(static_cast<std::size_t>(p)));
    if (!o.IsGrouped) {
      o.Selected = false;
      Retire_Position(Liste_Selected, NbSelected, p);
      return;
    }
    const std::int64_t g = o.Num_Group.at(0);
    // From the end, so that a removal never moves a position still to be visited.
    for (std::int64_t n = NbSelected; n >= 1; --n) {
      Objet_Dessin& q = Objet(Liste_Selected.at(static_cast<std::size_t>(n)));
      if (q.Num_Group.at(0) != g) continue;
      q.Selected = false;
      Retire_Position(Liste_Selected, NbSelected, n);
    }
  });
}

void WDessin::Select_All() {
  Garde("WDessin:Select_All", [&] {
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
      Objet_Dessin& o = Objet(i);
      const Layer& l = Calque(o.Num_Layer);
      // An object that is not eligible leaves the selection too, flag and all, so that the
      // flags and the list keep describing the same objects.
      o.Selected = l.Fl_Visible && (Fl_SelectWALayers || l.Fl_Actif);
      if (!o.Selected) continue;
      ++NbSelected;
      Liste_Selected.push_back(i);
    }
  });
}

void WDessin::Deselect_All() {
  Garde("WDessin:Deselect_All", [&] {
    if (NbSelected <= 0) return;
    for (std::int64_t n = NbSelected; n >= 1; --n)
      Objet(Liste_Selected.at(static_cast<std::size_t>(n))).Selected = false;
    NbSelected = 0;
    Liste_Selected.assign(1, 0);
    Echelle = Calque(Actif_Layer).Scale;
  });
}

void WDessin::Calcul_RectSelect() {
  Garde("WDessin:Calcul_RectSelect", [&] {
    // The box starts from the first selected object's: starting the maxima at 0 and the
    // minima at 1e6 stretched a selection left of or above the origin to reach it, and the
    // mirrors and alignments then took the wrong axis.
    double gauche = 0, haut = 0, droite = 0, bas = 0;
    for (std::int64_t p = 1; p <= NbSelected; ++p) {
      const Objet_Dessin& o = Objet(Liste_Selected.at(static_cast<std::size_t>(p)));
      if (p == 1 || o.Min_x < gauche) gauche = o.Min_x;
      if (p == 1 || o.Max_x > droite) droite = o.Max_x;
      if (p == 1 || o.Min_y < haut) haut = o.Min_y;
      if (p == 1 || o.Max_y > bas) bas = o.Max_y;
    }
    Objet_Dessin& cadre = Objet(0);
    if (NbSelected > 0) {
      cadre.LPoints.at(0) = {gauche, haut};
      cadre.LPoints.at(1) = {droite, bas};
    } else {
      cadre.LPoints.at(0) = {0, 0};
      cadre.LPoints.at(1) = {0, 0};
    }
  });
}

void WDessin::Select_In_Rect(std::int64_t index) {
  Garde("WDessin:Select_In_Rect", [&] {
    if (index < 0 || index > Dim_Liste) throw std::out_of_range("object " + std::to_string(index));
    const Objet_Dessin& cadre = Objet(index);
    Inverse_Selection(Dim_Liste, Fl_SelectWALayers,
                      [&](const Objet_Dessin& o) { return Geometrie::Objet_In_Rect(o, cadre); });
  });
}

void WDessin::Inverse_Selection(std::int64_t dernier, bool autresCalques,
                                const std::function<bool(const Objet_Dessin&)>& dedans) {
  std::vector<std::int64_t> complets;
  NbSelected = 0;
  Liste_Selected.assign(1, 0);
  for (std::int64_t i = 1; i <= dernier; ++i) {
    Objet_Dessin& o = Objet(i);
    const Layer& l = Calque(o.Num_Layer);
    const bool eligible = l.Fl_Actif || (l.Fl_Visible && autresCalques);
    if (eligible && dedans(o)) o.Selected = !o.Selected;
    if (o.Selected) {
      ++NbSelected;
      Liste_Selected.push_back(i);
    }
  }
  for (std::int64_t j = NbSelected; j >= 1; --j) {
    Objet_Dessin& o = Objet(Liste_Selected.at(static_cast<std::size_t>(j)));
    if (!o.IsGrouped) continue;
    const std::int64_t g = o.Num_Group.at(0);
    if (std::find(complets.begin(), complets.end(), g) != complets.end()) continue;
    bool incomplet = false;
    for (std::int64_t m = 1; m <= Dim_Liste && !incomplet; ++m) {
      const Objet_Dessin& p = Objet(m);
      incomplet = p.IsGrouped && p.Num_Group.at(0) == g && !p.Selected;
    }
    if (incomplet) {
      o.Selected = false;
      Retire_Position(Liste_Selected, NbSelected, j);
    } else {
      complets.push_back(g);
    }
  }
}
