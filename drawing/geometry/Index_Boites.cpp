// The sheet's spatial index: a uniform grid filed once, and boxes added beside it until filing
// them all again costs less than looking at them one by one.
#include "drawing/geometry/Index_Boites.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Geometrie {

void Index_Boites::Reprend(std::vector<Boite> boites, const Boite& zone) {
  boites_ = std::move(boites);
  Construit(zone);
}

bool Index_Boites::Tronque(std::size_t n) {
  if (!construite_ || n < filees_ || n > boites_.size()) return false;
  boites_.resize(n);
  // Its entries are in increasing order: those filed, then those added since.
  while (!ailleurs_.empty() && ailleurs_.back() >= n) ailleurs_.pop_back();
  nouvelles_ = n - filees_;
  return true;
}

void Index_Boites::Construit(const Boite& zone) {
  zone_ = zone;
  construite_ = true;
  nouvelles_ = 0;
  filees_ = boites_.size();
  Boite etendue = zone;
  for (const Boite& b : boites_)
    if (b.Finie()) etendue = Union(etendue, b);
  x0_ = etendue.x1;
  y0_ = etendue.y1;
  const double largeur = etendue.x2 - etendue.x1, hauteur = etendue.y2 - etendue.y1;
  // Cells of a few text heights at least, about one box a cell, and never too many.
  const double cote = std::max(
      40.0, std::sqrt(largeur * hauteur / (static_cast<double>(boites_.size()) + 1.0)));
  auto combien = [&](double l) {
    return std::isfinite(l) && l > 0 ? static_cast<int>(std::clamp(std::ceil(l / cote), 1.0, 64.0))
                                     : 1;
  };
  lx_ = ly_ = 1;
  places_.resize(boites_.size());
  nx_ = combien(largeur);
  ny_ = combien(hauteur);
  if (nx_ > 1) lx_ = largeur / nx_;
  if (ny_ > 1) ly_ = hauteur / ny_;
  par_lx_ = 1 / lx_;
  par_ly_ = 1 / ly_;
  derniere_x_ = double(nx_ - 1);
  derniere_y_ = double(ny_ - 1);
  debuts_.assign(std::size_t(nx_) * std::size_t(ny_) + 1, 0);
  ailleurs_.clear();
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    Place& p = places_[i];
    if (Refusee(boites_[i])) {
      p.x1 = -1;
      continue;
    }
    if (!Cellules(boites_[i], p.x1, p.y1, p.x2, p.y2)) {
      p.x1 = -1;
      ailleurs_.push_back(i);
      continue;
    }
    for (int y = p.y1; y <= p.y2; ++y)
      for (int x = p.x1; x <= p.x2; ++x) ++debuts_[std::size_t(y) * std::size_t(nx_) + std::size_t(x) + 1];
  }
  for (std::size_t c = 1; c < debuts_.size(); ++c) debuts_[c] += debuts_[c - 1];
  entrees_.resize(debuts_.back());
  suivant_.assign(debuts_.begin(), debuts_.end() - 1);
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    const Place& p = places_[i];
    if (p.x1 < 0) continue;
    for (int y = p.y1; y <= p.y2; ++y)
      for (int x = p.x1; x <= p.x2; ++x)
        entrees_[suivant_[std::size_t(y) * std::size_t(nx_) + std::size_t(x)]++] = {i, p.x1, p.y1};
  }
}

bool Index_Boites::Ajoute(const Boite& b) {
  boites_.push_back(b);
  if (Refusee(b)) return false;
  ailleurs_.push_back(boites_.size() - 1);
  // Refiled once the boxes looked at one by one would cost more than filing them all.
  if (construite_ && ++nouvelles_ > 32 && 2 * nouvelles_ > boites_.size()) Construit(zone_);
  return true;
}

std::vector<std::size_t> Index_Boites::Touchees(const Boite& b, double marge) const {
  std::vector<std::size_t> r;
  Parcourt(b, [&](std::size_t i) {
    if (b.Touche(boites_[i], marge)) r.push_back(i);
  });
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace Geometrie
