#include "drawing/sheet/Placement_Texte.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"

namespace Placement {

namespace {

const std::string Points_Suspension = "\xE2\x80\xA6";  // "…"

double Largeur_Texte(const std::string& t, const Style_Texte& s) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  return m.width(t);
}

// The text without its last character (a UTF-8 sequence counts as one).
std::string Sans_Dernier(const std::string& t) {
  std::size_t n = t.size();
  while (n > 0 && (static_cast<unsigned char>(t[n - 1]) & 0xC0) == 0x80) --n;
  return t.substr(0, n > 0 ? n - 1 : 0);
}

std::string Raccourci(std::string t, double largeur, const Style_Texte& s) {
  while (!t.empty() && Largeur_Texte(t + Points_Suspension, s) > largeur) {
    const std::string plus_court = Sans_Dernier(t);
    if (plus_court.empty()) break;  // one letter and "…": the least that still says something
    t = plus_court;
  }
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t + Points_Suspension;
}

bool Finie(const Boite& b) {
  return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}

// The box a segment spans; not finite when one of its ends is not.
Boite Boite_Segment(Point a, Point b) {
  if (!std::isfinite(a.x + a.y + b.x + b.y)) return {NAN, NAN, NAN, NAN};
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

bool Boite::Touche(const Boite& b, double marge) const {
  return std::min(x2, b.x2) - std::max(x1, b.x1) > marge &&
         std::min(y2, b.y2) - std::max(y1, b.y1) > marge;
}

// Liang-Barsky clipping of the segment by the shrunk box.
bool Boite::Coupe(Point a, Point b, double marge) const {
  const double bx1 = x1 + marge, by1 = y1 + marge, bx2 = x2 - marge, by2 = y2 - marge;
  if (!(bx1 < bx2) || !(by1 < by2)) return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - bx1, bx2 - a.x, a.y - by1, by2 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return true;
}

namespace {

// The box of a text `largeur` wide whose ink starts at x1.
Boite Boite_Largeur(platform::TextMetrics& m, const std::string& texte, double x1, double largeur,
                    double y, double taille) {
  const double a = m.ascent();
  // Below the baseline only the descenders ink (the measurer's line also holds the leading).
  const bool descend = texte.find_first_of("gjpqyQ,;()[]{}|/_@") != std::string::npos;
  const double d = descend ? std::min(m.lineHeight() - a, 0.22 * taille) : 0;
  return {x1, y - a, x1 + largeur, y + std::max(d, 0.0)};
}

}  // namespace

Boite Boite_Texte(const std::string& texte, double x, double y, const Style_Texte& s) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const double l = m.width(texte);
  const double x1 = s.alignement == 1 ? x - l / 2 : s.alignement == 2 ? x - l : x;
  return Boite_Largeur(m, texte, x1, l, y, s.taille);
}

Boite Boite_Texte(const Objet_String& s) {
  // The text as placed: from its stored left end, with the stored width it was placed with.
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.Font, s.Ep_Trait, s.Option1 == 2);
  const double x1 = s.LPoints.at(0).x;
  return Boite_Largeur(m, s.Texte, x1, s.LPoints.at(1).x - x1, s.LPoints[1].y, s.Ep_Trait);
}

Occupation::Occupation(const WDessin& w) {
  zone_ = {0, 0, double(w.Largeur_Dessin), double(w.Hauteur_Dessin)};
  for (std::int64_t i = w.Dim_Liste; i >= 1; --i) {
    const Objet_Dessin* o = w.Liste_Objet.at(std::size_t(i)).get();
    if (!o) continue;
    if (o->Num_Layer != w.Actif_Layer) break;
    const auto& p = o->LPoints;
    if (auto* s = dynamic_cast<const Objet_String*>(o)) {
      textes_.push_back(Boite_Texte(*s));
    } else if (dynamic_cast<const Objet_Line*>(o)) {
      traits_.push_back({p.at(0), p.at(1)});
    } else if (dynamic_cast<const Objet_Rect*>(o)) {
      const Point a = p.at(0), c = p.at(1), b{c.x, a.y}, d{a.x, c.y};
      traits_.insert(traits_.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
      // A frame (a bar's mark) keeps its distance as a text does.
      textes_.push_back({std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)});
    } else if (dynamic_cast<const Objet_BasePolygon*>(o)) {
      for (std::size_t k = 0; k + 1 < p.size(); ++k) traits_.push_back({p[k], p[k + 1]});
      if (p.size() > 2) traits_.push_back({p.back(), p.front()});
    } else if (dynamic_cast<const Objet_Oval*>(o)) {
      // A bar's dot: ink a text must not cover.
      textes_.push_back({std::min(p.at(0).x, p.at(1).x), std::min(p[0].y, p[1].y),
                         std::max(p[0].x, p[1].x), std::max(p[0].y, p[1].y)});
    }
  }
  for (const Boite& t : textes_) grille_textes_.Ajoute(t);
  for (const Segment& s : traits_) grille_traits_.Ajoute(Boite_Segment(s.a, s.b));
  grille_textes_.Construit(zone_);
  grille_traits_.Construit(zone_);
}

void Occupation::Ajoute(const Boite& b) {
  textes_.push_back(b);
  grille_textes_.Ajoute(b);
}

void Occupation::Ajoute_Trait(Point a, Point b) {
  traits_.push_back({a, b});
  grille_traits_.Ajoute(Boite_Segment(a, b));
}

void Occupation::Grille::Construit(const Boite& zone) {
  zone_ = zone;
  construite_ = true;
  nouvelles_ = 0;
  Boite etendue = zone;
  for (const Boite& b : boites_)
    if (Finie(b))
      etendue = {std::min(etendue.x1, b.x1), std::min(etendue.y1, b.y1),
                 std::max(etendue.x2, b.x2), std::max(etendue.y2, b.y2)};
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
  struct Place {
    int x1, y1, x2, y2;
  };
  std::vector<Place> places(boites_.size());
  nx_ = combien(largeur);
  ny_ = combien(hauteur);
  if (nx_ > 1) lx_ = largeur / nx_;
  if (ny_ > 1) ly_ = hauteur / ny_;
  debuts_.assign(std::size_t(nx_) * std::size_t(ny_) + 1, 0);
  ailleurs_.clear();
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    Place& p = places[i];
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
  std::vector<std::size_t> suivant(debuts_.begin(), debuts_.end() - 1);
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    const Place& p = places[i];
    if (p.x1 < 0) continue;
    for (int y = p.y1; y <= p.y2; ++y)
      for (int x = p.x1; x <= p.x2; ++x)
        entrees_[suivant[std::size_t(y) * std::size_t(nx_) + std::size_t(x)]++] = {i, p.x1, p.y1};
  }
}

bool Occupation::Grille::Cellules(const Boite& b, int& x1, int& y1, int& x2, int& y2) const {
  if (!Finie(b)) return false;
  auto cellule = [](double v, double origine, double cote, int n) {
    return static_cast<int>(std::clamp(std::floor((v - origine) / cote), 0.0, double(n - 1)));
  };
  x1 = cellule(std::min(b.x1, b.x2), x0_, lx_, nx_);
  x2 = cellule(std::max(b.x1, b.x2), x0_, lx_, nx_);
  y1 = cellule(std::min(b.y1, b.y2), y0_, ly_, ny_);
  y2 = cellule(std::max(b.y1, b.y2), y0_, ly_, ny_);
  return true;
}

void Occupation::Grille::Ajoute(const Boite& b) {
  boites_.push_back(b);
  ailleurs_.push_back(boites_.size() - 1);
  // Refiled once the boxes looked at one by one would cost more than filing them all.
  if (construite_ && ++nouvelles_ > 32 && 2 * nouvelles_ > boites_.size()) Construit(zone_);
}

template <class F>
void Occupation::Grille::Parcourt(const Boite& b, F&& f) const {
  int x1, y1, x2, y2;
  if (!Cellules(b, x1, y1, x2, y2)) {
    for (std::size_t i = 0; i < boites_.size(); ++i) f(i);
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

int Occupation::Gene(const Boite& b, double marge) const {
  int g = 0;
  if (b.x1 < zone_.x1 || b.y1 < zone_.y1 || b.x2 > zone_.x2 || b.y2 > zone_.y2) g += 100;
  const Boite large{b.x1 - marge, b.y1 - Marge_Verticale, b.x2 + marge, b.y2 + Marge_Verticale};
  grille_textes_.Parcourt(large, [&](std::size_t i) {
    if (large.Touche(textes_[i])) g += 10;
  });
  // A line may end at a text's box (a leader at its mark's frame), not run into it.
  grille_traits_.Parcourt(b, [&](std::size_t i) {
    if (b.Coupe(traits_[i].a, traits_[i].b)) g += 1;
  });
  return g;
}

int Occupation::Gene_Trait(Point a, Point b) const {
  int g = 0;
  grille_textes_.Parcourt(Boite_Segment(a, b), [&](std::size_t i) {
    if (textes_[i].Coupe(a, b)) g += 10;
  });
  return g;
}

void Differes::Pose(WDessin& w) {
  Occupation o(w);
  std::vector<A_Poser> a;
  a.swap(attente_);
  auto boite = [](const A_Poser& t, Point p) {
    if (!(t.cadre > 0)) return Boite_Texte(t.texte, p.x, p.y, t.style);
    return Boite{p.x, p.y - 6, p.x + t.cadre, p.y + 8};
  };
  // The texts free at their own place are set first, so that one that has to move finds them
  // there and moves elsewhere, not onto the place of a text still to come.
  std::vector<const A_Poser*> ordre;
  std::vector<const A_Poser*> ensuite;
  for (const A_Poser& t : a)
    (!t.candidats.empty() && o.Gene(boite(t, t.candidats.front()), Marge) == 0
         ? ordre
         : ensuite)
        .push_back(&t);
  ordre.insert(ordre.end(), ensuite.begin(), ensuite.end());
  // A lifted text's leader, from its side nearer the point it stands for.
  auto attache = [](const A_Poser& t, const Boite& b) {
    const Point a = t.attache;
    return std::pair<Point, Point>{{std::clamp(a.x, b.x1, b.x2), a.y < b.y1 ? b.y1 - 1 : b.y2 + 1}, a};
  };
  for (const A_Poser* pt : ordre) {
    const A_Poser& t = *pt;
    const Point* choisi = nullptr;
    int moindre = 0;
    for (const Point& p : t.candidats) {
      int g = o.Gene(boite(t, p), Marge);
      if (std::size_t(&p - t.candidats.data()) >= t.leve) {
        const auto [d, a] = attache(t, boite(t, p));
        g += o.Gene_Trait(d, a);
      }
      if (!choisi || g < moindre) choisi = &p, moindre = g;
      if (g == 0) break;
    }
    if (!choisi) continue;
    const Point p = *choisi;
    const Boite b = boite(t, p);
    const std::int64_t taille = std::lround(t.style.taille);
    if (t.cadre > 0) {
      w.Add_String(t.texte, p.x + 3, p.y + 6, taille, 0, t.style.gras, false, false, 7, 0,
                   t.style.police, false, 0);
      w.Add_Rect(p.x, p.y - 6, p.x + t.cadre, p.y + 8, 0.25, 7, 0, false);
    } else {
      w.Add_String(t.texte, p.x, p.y, taille, t.style.alignement, t.style.gras, false, false, 7, 0,
                   t.style.police, false, 0);
    }
    o.Ajoute(b);
    if (std::size_t(choisi - t.candidats.data()) >= t.leve) {
      const auto [debut, a] = attache(t, b);
      w.Add_Line(debut.x, debut.y, a.x, a.y, 0.25, 7, false, false);
      o.Ajoute_Trait(debut, a);
    }
  }
}

Ajuste Ajuste_Largeur(const std::string& texte, double largeur, const Style_Texte& style,
                      double taille_min) {
  Style_Texte s = style;
  while (Largeur_Texte(texte, s) > largeur && s.taille - 1 >= taille_min) s.taille -= 1;
  if (Largeur_Texte(texte, s) <= largeur) return {texte, s.taille};
  return {Raccourci(texte, largeur, s), s.taille};
}

namespace {

// Pieces of the text, each with the spaces before it: fields when `champs` (parts set apart by
// two spaces or more), else words.
std::vector<std::string> Morceaux(const std::string& texte, bool champs) {
  std::vector<std::string> m;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t j = i;
    while (j < texte.size() && texte[j] == ' ') ++j;
    while (j < texte.size()) {
      if (texte[j] == ' ' && (!champs || (j + 1 < texte.size() && texte[j + 1] == ' '))) break;
      ++j;
    }
    m.push_back(texte.substr(i, j - i));
    i = j;
  }
  return m;
}

std::string Sans_Espaces_Devant(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  return debut == std::string::npos ? "" : t.substr(debut);
}

// Packs the pieces into lines no wider than `largeur`; a piece too wide for a line alone is
// left on its own line.
std::vector<std::string> Remplit(const std::vector<std::string>& morceaux, double largeur,
                                 const Style_Texte& style) {
  std::vector<std::string> lignes;
  std::string ligne;
  for (const std::string& m : morceaux) {
    if (!ligne.empty() && Largeur_Texte(ligne + m, style) > largeur) {
      lignes.push_back(ligne);
      ligne = Sans_Espaces_Devant(m);
    } else {
      ligne += m;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

std::vector<std::string> Coupe_Lignes(const std::string& texte, double largeur,
                                      const Style_Texte& style) {
  // Between fields first, so that a label stays with its value; a field too wide alone is
  // broken between its words, and a word too wide alone shortened.
  std::vector<std::string> lignes;
  for (const std::string& l : Remplit(Morceaux(texte, true), largeur, style)) {
    if (Largeur_Texte(l, style) <= largeur) {
      lignes.push_back(l);
      continue;
    }
    for (std::string& m : Remplit(Morceaux(l, false), largeur, style)) {
      if (Largeur_Texte(m, style) > largeur) m = Raccourci(m, largeur, style);
      lignes.push_back(m);
    }
  }
  return lignes;
}

}  // namespace Placement
