#pragma once
// One spatial index of the boxes a sheet being laid out holds: a uniform grid over the page,
// each box filed in the cells it covers, so that a question about a place looks only at what
// stands near it. Value in, value out: it holds boxes by their order of entry and answers with
// those numbers; what a box stands for (a text's ink, a line, a frame) is its owner's business.
#include <cstddef>
#include <vector>

#include "drawing/geometry/Boite.h"

namespace Geometrie {

class Index_Boites {
 public:
  // Holds these boxes alone, filed in cells over `zone` and all the finite boxes.
  void Reprend(std::vector<Boite> boites, const Boite& zone);
  // Enters box b under the next number. A box with a NaN coordinate is refused: it keeps its
  // number but no question meets it (it covers nothing). A box reaching to infinity is met by
  // every question. Whether b was entered.
  bool Ajoute(const Boite& b);
  // Keeps the first n boxes only; false, changing nothing, when some of the others are filed in
  // the cells (they would have to be filed again).
  bool Tronque(std::size_t n);
  std::size_t Nombre() const { return boites_.size(); }
  const Boite& operator[](std::size_t i) const { return boites_[i]; }
  // Calls f(i) once for every box i whose cells meet those of b: every box that meets b, and
  // some that do not (the caller asks its own question of each). Every box, when b is not
  // finite.
  template <class F>
  void Parcourt(const Boite& b, F&& f) const;
  // The same walk, until f(i) returns true; whether it did.
  template <class F>
  bool Cherche(const Boite& b, F&& f) const;
  // The boxes met by b (sharing more than `marge` on both axes, as Boite::Touche), in order.
  std::vector<std::size_t> Touchees(const Boite& b, double marge = 0) const;

 private:
  struct Entree {
    std::size_t indice;
    int cx, cy;  // the box's first cell, so that it is seen once only
  };
  struct Place {
    int x1, y1, x2, y2;
  };
  // Files every box held anew.
  void Construit(const Boite& zone);
  bool Cellules(const Boite& b, int& x1, int& y1, int& x2, int& y2) const;
  static bool Refusee(const Boite& b) {
    return std::isnan(b.x1) || std::isnan(b.y1) || std::isnan(b.x2) || std::isnan(b.y2);
  }
  Boite zone_;
  double x0_ = 0, y0_ = 0, lx_ = 1, ly_ = 1, par_lx_ = 1, par_ly_ = 1;
  int nx_ = 1, ny_ = 1;
  double derniere_x_ = 0, derniere_y_ = 0;  // the last cells' indexes, nx_ - 1 and ny_ - 1
  std::vector<Boite> boites_;
  std::vector<std::size_t> debuts_ = std::vector<std::size_t>(2, 0);  // a cell's first entry
  std::vector<Entree> entrees_;
  std::vector<std::size_t> ailleurs_;  // not finite, or added since the cells were filed
  std::size_t nouvelles_ = 0;          // boxes added since
  std::size_t filees_ = 0;             // the boxes filed then, the first ones
  bool construite_ = false;
  // Kept between filings rather than allocated anew at each.
  std::vector<Place> places_;
  std::vector<std::size_t> suivant_;
};

inline bool Index_Boites::Cellules(const Boite& b, int& x1, int& y1, int& x2, int& y2) const {
  if (!b.Finie()) return false;
  // Any mapping that never decreases does: boxes that meet fall in cells that meet.
  // Clamped to the first and last cells; a NaN (a box beyond the reach of doubles) to the first.
  auto cellule = [](double v, double origine, double par_cellule, double derniere) {
    const double t = (v - origine) * par_cellule;
    return static_cast<int>(std::min(std::max(0.0, t), derniere));
  };
  const bool x_dans_l_ordre = b.x1 <= b.x2, y_dans_l_ordre = b.y1 <= b.y2;
  x1 = cellule(x_dans_l_ordre ? b.x1 : b.x2, x0_, par_lx_, derniere_x_);
  x2 = cellule(x_dans_l_ordre ? b.x2 : b.x1, x0_, par_lx_, derniere_x_);
  y1 = cellule(y_dans_l_ordre ? b.y1 : b.y2, y0_, par_ly_, derniere_y_);
  y2 = cellule(y_dans_l_ordre ? b.y2 : b.y1, y0_, par_ly_, derniere_y_);
  return true;
}

template <class F>
void Index_Boites::Parcourt(const Boite& b, F&& f) const {
  int x1, y1, x2, y2;
  if (!Cellules(b, x1, y1, x2, y2)) {
    for (std::size_t i = 0; i < boites_.size(); ++i)
      if (!Refusee(boites_[i])) f(i);
    return;
  }
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const std::size_t c = std::size_t(y) * std::size_t(nx_) + std::size_t(x);
      for (std::size_t k = debuts_[c]; k < debuts_[c + 1]; ++k) {
        const Entree& e = entrees_[k];
        if (x == std::max(e.cx, x1) && y == std::max(e.cy, y1)) f(e.indice);
      }
    }
  for (const std::size_t i : ailleurs_) f(i);
}

template <class F>
bool Index_Boites::Cherche(const Boite& b, F&& f) const {
  int x1, y1, x2, y2;
  if (!Cellules(b, x1, y1, x2, y2)) {
    for (std::size_t i = 0; i < boites_.size(); ++i)
      if (!Refusee(boites_[i]) && f(i)) return true;
    return false;
  }
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const std::size_t c = std::size_t(y) * std::size_t(nx_) + std::size_t(x);
      for (std::size_t k = debuts_[c]; k < debuts_[c + 1]; ++k) {
        const Entree& e = entrees_[k];
        if (x == std::max(e.cx, x1) && y == std::max(e.cy, y1) && f(e.indice)) return true;
      }
    }
  for (const std::size_t i : ailleurs_)
    if (f(i)) return true;
  return false;
}

}  // namespace Geometrie
