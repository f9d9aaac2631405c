#pragma once
// What makes a sheet hard to read, found from its objects: two texts whose ink boxes overlap, a
// line through a text's box, ink outside the printable area. Each layer (one beam, one curves
// row, one note page) is a page of its own and is checked alone. Boxes come from the installed
// text measurer: along the line the text's advance, across it the ink of its own glyphs, so
// that a line through the letters is a fault however near their baseline it runs, and one
// clear of them is not, however near.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"

namespace lisibilite {

// Only for ink off the printable area and for the reading of a dimension value's place.
inline constexpr double Tolerance = 0.5;  // points
// The least white a reader needs between a text's ink and other ink, points: a line's stroke
// (half its pen each side of it) or another text's ink nearer than this touches the text, and
// reads as underlining it, striking it through or running on from it.
inline constexpr double Cheveu = 0.25;

inline Placement::Boite Encre(const Objet_String& s) {
  Placement::Boite b = Placement::Boite_Texte(s);
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.Font, s.Ep_Trait, s.Option1 == 2);
  const platform::TextMetrics::Ink e = m.ink(s.Texte);
  const double y = s.LPoints[1].y;
  b.y1 = y + e.top, b.y2 = y + e.bottom;
  return b;
}

struct Segment {
  Point a, b;
  double epaisseur = 0;  // the pen's width, points
  bool ligne = false;    // a line drawn as such, not a side of a rectangle or polygon
};

// ---- The checker's own geometry -----------------------------------------------------------------
// Written apart from the placer's (a clipping of the segment by the box), so that a fault there
// cannot blind the check: orientation tests, with touching told exactly from crossing.

// The side of the line (a, b) point c stands on: +1, -1, or 0 when it lies on the line within a
// billionth of a point (a line ending on another, two leaders from one point).
inline int Cote_De(Point a, Point b, Point c) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
  const double p = ux * vy - uy * vx;
  const double e = 1e-9 * (std::abs(ux) + std::abs(uy)) + 1e-12 * (std::abs(ux * vy) + std::abs(uy * vx));
  return p > e ? 1 : p < -e ? -1 : 0;
}

// Whether the segments cross at a point strictly inside both: one ending on the other, two
// meeting at an end or running along one line do not.
inline bool Croisent(Point a, Point b, Point c, Point d) {
  return Cote_De(a, b, c) * Cote_De(a, b, d) < 0 && Cote_De(c, d, a) * Cote_De(c, d, b) < 0;
}

// Whether the segment (a, b) has a point strictly inside box k grown by `marge` (shrunk when
// negative): separated by neither axis nor by the segment's own line, which leaves the box's
// corners strictly on both its sides. A segment along a side or ending on it does not pass.
inline bool Traverse(const Placement::Boite& k, Point a, Point b, double marge = 0) {
  const double x1 = k.x1 - marge, y1 = k.y1 - marge, x2 = k.x2 + marge, y2 = k.y2 + marge;
  if (!(x1 < x2) || !(y1 < y2)) return false;
  if (!(std::max(a.x, b.x) > x1 && std::min(a.x, b.x) < x2 && std::max(a.y, b.y) > y1 && std::min(a.y, b.y) < y2))
    return false;
  if (a.x == b.x && a.y == b.y) return true;  // a dot inside
  int plus = 0, moins = 0;
  for (const Point c : {Point{x1, y1}, Point{x2, y1}, Point{x2, y2}, Point{x1, y2}}) {
    const int t = Cote_De(a, b, c);
    plus += t > 0, moins += t < 0;
  }
  return plus > 0 && moins > 0;
}

// Whether two boxes share more than `marge` points on both axes.
inline bool Chevauchent(const Placement::Boite& a, const Placement::Boite& b, double marge = 0) {
  return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > marge && std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > marge;
}

// The distance from point p to box k, 0 inside it.
inline double Distance(const Placement::Boite& k, Point p) {
  const double dx = std::max({k.x1 - p.x, 0.0, p.x - k.x2}), dy = std::max({k.y1 - p.y, 0.0, p.y - k.y2});
  return std::hypot(dx, dy);
}

// The white between two ink boxes, in any direction: 0 where they touch or overlap.
inline double Blanc_Entre(const Placement::Boite& a, const Placement::Boite& b) {
  const double dx = std::max({0.0, a.x1 - b.x2, b.x1 - a.x2}), dy = std::max({0.0, a.y1 - b.y2, b.y1 - a.y2});
  return std::hypot(dx, dy);
}

inline std::string Nom(const Objet_String& s) {
  std::ostringstream o;
  o << '"' << s.Texte << "\" (" << std::lround(s.LPoints[0].x) << ", " << std::lround(s.LPoints[1].y) << ')';
  return o.str();
}

// The texts, the lines and the rectangles (a mark's frame, a cell) of one layer, as the ink
// reads: a rectangle and a polygon are their sides.
struct Calque_Lu {
  std::vector<const Objet_String*> textes;
  std::vector<Segment> traits;
  std::vector<Placement::Boite> cadres;
};

// The sides an object draws; a rectangle's box is added to `cadres` when given.
inline void Traits_Objet(const Objet_Dessin& o, std::vector<Segment>& traits,
                         std::vector<Placement::Boite>* cadres = nullptr) {
  const auto& p = o.LPoints;
  if (auto* l = dynamic_cast<const Objet_Line*>(&o)) {
    traits.push_back({p[0], p[1], l->Ep_Trait, true});
  } else if (auto* r = dynamic_cast<const Objet_Rect*>(&o)) {
    const Point a = p[0], d = p[1], b{d.x, a.y}, e{a.x, d.y};
    const double ep = r->Ep_Trait;
    traits.insert(traits.end(), {{a, b, ep}, {b, d, ep}, {d, e, ep}, {e, a, ep}});
    if (cadres) cadres->push_back({std::min(a.x, d.x), std::min(a.y, d.y), std::max(a.x, d.x), std::max(a.y, d.y)});
  } else if (auto* r = dynamic_cast<const Objet_RRect*>(&o)) {
    // A rounded rectangle (a stirrup's sketch) as its sides.
    const Point a = p[0], d = p[1], b{d.x, a.y}, e{a.x, d.y};
    const double ep = r->Ep_Trait;
    traits.insert(traits.end(), {{a, b, ep}, {b, d, ep}, {d, e, ep}, {e, a, ep}});
  } else if (auto* g = dynamic_cast<const Objet_BasePolygon*>(&o)) {
    for (std::size_t k = 0; k + 1 < p.size(); ++k) traits.push_back({p[k], p[k + 1], g->Ep_Trait});
  }
}

inline std::int64_t Nombre_Calques(const WDessin& w) {
  std::int64_t calques = 0;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    calques = std::max(calques, w.Liste_Objet[std::size_t(i)]->Num_Layer + 1);
  return calques;
}

inline Calque_Lu Lit_Calque(const WDessin& w, std::int64_t c) {
  Calque_Lu l;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    if (o->Num_Layer != c) continue;
    if (auto* s = dynamic_cast<const Objet_String*>(o)) {
      if (!s->Texte.empty()) l.textes.push_back(s);
    } else {
      Traits_Objet(*o, l.traits, &l.cadres);
    }
  }
  return l;
}

// A line through a text, as a fault says it.
inline std::string Trait_Sur(const Segment& s, const Objet_String& t, const char* sur = " sur ") {
  std::ostringstream o;
  o << "trait (" << std::lround(s.a.x) << ", " << std::lround(s.a.y) << ") - (" << std::lround(s.b.x) << ", "
    << std::lround(s.b.y) << ")" << sur << Nom(t);
  return o.str();
}

// ---- Dimension values read against their ticks ------------------------------------------------
// A draughtsman reads a dimension value against the ticks it stands between: inside an interval
// it gives that interval; beyond a chain's end tick, the end interval next to it; lifted above the
// line, the interval its leader ends in. Chains are found from the ink alone: horizontal lines
// carrying ticks (10 points, centred on them), joined where they meet at one level; values are
// the numbers whose baseline stands 3 points above such a line (5 under the section), or whose
// leader ends a point above it or under it.

struct Chaine {
  double y = 0, x1 = 0, x2 = 0;
  std::vector<double> traits;  // the ticks' x, increasing
};

// The chains of one layer.
inline std::vector<Chaine> Chaines(const WDessin& w, std::int64_t calque) {
  std::vector<Segment> horizontaux;
  std::vector<Point> traits;  // a tick: its x and the level it is centred on
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    if (o->Num_Layer != calque || !dynamic_cast<const Objet_Line*>(o)) continue;
    const Point a = o->LPoints[0], b = o->LPoints[1];
    if (std::abs(a.y - b.y) < 1e-6 && a.x != b.x)
      horizontaux.push_back({{std::min(a.x, b.x), a.y}, {std::max(a.x, b.x), a.y}});
    else if (std::abs(a.x - b.x) < 1e-6 && std::abs(std::abs(a.y - b.y) - 10) < 0.01)
      traits.push_back({a.x, (a.y + b.y) / 2});
  }
  std::vector<Chaine> morceaux;
  for (const Segment& h : horizontaux) {
    Chaine c{h.a.y, h.a.x, h.b.x, {}};
    for (const Point& t : traits)
      if (std::abs(t.y - c.y) < 0.01 && t.x >= c.x1 - 0.01 && t.x <= c.x2 + 0.01) c.traits.push_back(t.x);
    if (!c.traits.empty()) morceaux.push_back(std::move(c));
  }
  std::sort(morceaux.begin(), morceaux.end(), [](const Chaine& a, const Chaine& b) {
    return std::abs(a.y - b.y) >= 0.01 ? a.y < b.y : a.x1 < b.x1;
  });
  std::vector<Chaine> r;
  for (Chaine& m : morceaux) {
    if (!r.empty() && std::abs(r.back().y - m.y) < 0.01 && m.x1 <= r.back().x2 + 0.01) {
      r.back().x2 = std::max(r.back().x2, m.x2);
      r.back().traits.insert(r.back().traits.end(), m.traits.begin(), m.traits.end());
    } else {
      r.push_back(std::move(m));
    }
  }
  for (Chaine& c : r) {
    std::sort(c.traits.begin(), c.traits.end());
    c.traits.erase(std::unique(c.traits.begin(), c.traits.end(), [](double a, double b) { return b - a < 0.05; }),
                   c.traits.end());
  }
  std::erase_if(r, [](const Chaine& c) { return c.traits.size() < 2; });
  return r;
}

// Whether the stroke of s comes within a hair of the ink box e without running through it (a
// line through the ink is a fault of its own).
inline bool Contre(const Placement::Boite& e, const Segment& s) {
  return !Traverse(e, s.a, s.b) && Traverse(e, s.a, s.b, s.epaisseur / 2 + Cheveu);
}

// Every fault of the sheet's layers, one line each; empty for a readable sheet: a line through
// a text's ink or touching it, two texts whose ink overlaps or touches, ink off the page.
inline std::vector<std::string> Defauts(const WDessin& w) {
  std::vector<std::string> r;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const auto& textes = l.textes;
    const std::string ici = "calque " + std::to_string(c) + ": ";
    auto dehors = [&](double x, double y) {
      return x < -Tolerance || y < -Tolerance || x > W + Tolerance || y > H + Tolerance;
    };
    for (const Segment& s : l.traits)
      if (dehors(s.a.x, s.a.y) || dehors(s.b.x, s.b.y)) {
        std::ostringstream o;
        o << ici << "trait hors de la feuille (" << s.a.x << ", " << s.a.y << ") - (" << s.b.x << ", " << s.b.y << ')';
        r.push_back(o.str());
      }
    std::vector<Placement::Boite> encres;
    for (const Objet_String* t : textes) encres.push_back(Encre(*t));
    for (std::size_t i = 0; i < textes.size(); ++i) {
      const Placement::Boite& a = encres[i];
      if (dehors(a.x1, a.y1) || dehors(a.x2, a.y2)) r.push_back(ici + "hors de la feuille: " + Nom(*textes[i]));
      for (std::size_t j = i + 1; j < textes.size(); ++j)
        if (Chevauchent(a, encres[j], -Cheveu)) r.push_back(ici + Nom(*textes[i]) + " sur " + Nom(*textes[j]));
      for (const Segment& s : l.traits)
        if (Traverse(a, s.a, s.b)) r.push_back(ici + Trait_Sur(s, *textes[i]));
        else if (Contre(a, s)) r.push_back(ici + Trait_Sur(s, *textes[i], " contre "));
    }
  }
  return r;
}

// ---- Leaders and the lines they must not cross ------------------------------------------------
// A leader is a fine line from a point off a text (a point above, under or beside its box), or
// from a mark's frame's side, to what the text stands for, and the fine lines joined end to end
// with it (a leader bent round the ticks). Dimension lines are the horizontal chains and the
// vertical dimensions: a fine upright line overrunning by 5 points the two lines across it that
// bound it (its ticks, or a bar's leader serving as one), with its ticks 10 points wide.

struct Cote_Verticale {
  double x = 0, y1 = 0, y2 = 0;
  std::vector<double> niveaux;  // where lines across it bound its intervals: a tick or an extension
};

inline bool Fin(const Segment& s) { return s.epaisseur <= 0.26; }
inline bool Horizontal(const Segment& s) { return s.a.y == s.b.y && s.a.x != s.b.x; }
inline bool Vertical(const Segment& s) { return s.a.x == s.b.x && s.a.y != s.b.y; }
inline bool Dedans(double v, double a, double b, double e = 0.05) {
  return v >= std::min(a, b) - e && v <= std::max(a, b) + e;
}

inline std::vector<Cote_Verticale> Cotes_Verticales(const Calque_Lu& l) {
  std::vector<Cote_Verticale> r;
  for (const Segment& v : l.traits) {
    if (!v.ligne || !Fin(v) || !Vertical(v)) continue;
    const double y1 = std::min(v.a.y, v.b.y), y2 = std::max(v.a.y, v.b.y);
    if (y2 - y1 < 10.5) continue;  // a tick
    auto en_travers = [&](double y) {
      return std::any_of(l.traits.begin(), l.traits.end(), [&](const Segment& h) {
        return h.ligne && Fin(h) && Horizontal(h) && std::abs(h.a.y - y) < 0.01 && Dedans(v.a.x, h.a.x, h.b.x, 0.01);
      });
    };
    if (!en_travers(y1 + 5) || !en_travers(y2 - 5)) continue;
    Cote_Verticale c{v.a.x, y1, y2, {y1 + 5, y2 - 5}};
    for (const Segment& h : l.traits)
      if (h.ligne && Fin(h) && Horizontal(h) && std::abs(std::abs(h.a.x - h.b.x) - 10) < 0.01 &&
          std::abs((h.a.x + h.b.x) / 2 - c.x) < 0.01 && Dedans(h.a.y, y1, y2, 0))
        c.niveaux.push_back(h.a.y);
    r.push_back(std::move(c));
  }
  return r;
}

// Whether s is a piece of a dimension line: a chain's line or tick, a vertical dimension's line
// or tick.
inline bool Ligne_De_Cote(const Segment& s, const std::vector<Chaine>& chaines, const std::vector<Cote_Verticale>& verticales) {
  for (const Chaine& k : chaines) {
    if (Horizontal(s) && std::abs(s.a.y - k.y) < 0.01 && Dedans(s.a.x, k.x1, k.x2) && Dedans(s.b.x, k.x1, k.x2)) return true;
    if (Vertical(s) && std::abs(std::abs(s.a.y - s.b.y) - 10) < 0.01 && std::abs((s.a.y + s.b.y) / 2 - k.y) < 0.01 &&
        Dedans(s.a.x, k.x1, k.x2))
      return true;
  }
  for (const Cote_Verticale& c : verticales) {
    if (Vertical(s) && std::abs(s.a.x - c.x) < 0.01 && Dedans(s.a.y, c.y1, c.y2) && Dedans(s.b.y, c.y1, c.y2)) return true;
    if (Horizontal(s) && std::abs(std::abs(s.a.x - s.b.x) - 10) < 0.01 && std::abs((s.a.x + s.b.x) / 2 - c.x) < 0.01 &&
        Dedans(s.a.y, c.y1, c.y2))
      return true;
  }
  return false;
}

// A mark's frame: a rectangle of at most 21 x 14 points.
inline bool Cadre_De_Repere(const Placement::Boite& k) {
  return k.Largeur() <= 21 + Tolerance && k.y2 - k.y1 <= 14 + Tolerance;
}

// A leader stops a point off its text; the eye still takes one stopping up to this much
// further short, pointing at the text, as ending there.
inline constexpr double Renvoi_Court = 4;  // points

// An arrow's head or a hook's stroke, shorter than this, points at nothing.
inline constexpr double Renvoi_Mini = 6;  // points

// Whether the fine line from o to d reads as a leader from text box b at its end d: d a point
// off the box, or the line pointing at the box's face (d over, under or beside the box, not
// off a corner), longer than an arrow's stroke, reaching that point within Renvoi_Court more.
// A line ending on the text or in it is a line through it, Defauts' fault.
inline bool Renvoi_De(const Placement::Boite& b, Point d, Point o) {
  const double e = Distance(b, d);
  if (e > 0.9 && e < 1.1) return true;
  if (!(e >= 1.1 && e <= 1 + Renvoi_Court + 0.1)) return false;
  if (!Dedans(d.x, b.x1, b.x2, 0) && !Dedans(d.y, b.y1, b.y2, 0)) return false;
  const double ux = d.x - o.x, uy = d.y - o.y, n = std::hypot(ux, uy);
  if (!(n > Renvoi_Mini)) return false;
  const Point p{d.x + ux / n * Renvoi_Court, d.y + uy / n * Renvoi_Court};
  return Traverse(b, d, p, 1.1);
}

inline std::vector<Segment> Renvois(const Calque_Lu& l, const std::vector<Chaine>& chaines,
                                    const std::vector<Cote_Verticale>& verticales) {
  std::vector<Placement::Boite> boites;
  for (const Objet_String* t : l.textes) boites.push_back(Placement::Boite_Texte(*t));
  std::vector<const Segment*> possibles;
  for (const Segment& s : l.traits)
    if (s.ligne && Fin(s) && !Ligne_De_Cote(s, chaines, verticales)) possibles.push_back(&s);
  auto depuis_un_texte = [&](Point d, Point o) {
    for (const Placement::Boite& b : boites)
      if (Renvoi_De(b, d, o)) return true;
    for (const Placement::Boite& k : l.cadres)
      if (Cadre_De_Repere(k) && Distance(k, d) < 0.05 &&
          !(d.x > k.x1 + 0.05 && d.x < k.x2 - 0.05 && d.y > k.y1 + 0.05 && d.y < k.y2 - 0.05))
        return true;
    return false;
  };
  std::vector<bool> renvoi(possibles.size(), false);
  for (std::size_t i = 0; i < possibles.size(); ++i)
    renvoi[i] = depuis_un_texte(possibles[i]->a, possibles[i]->b) || depuis_un_texte(possibles[i]->b, possibles[i]->a);
  // The pieces joined end to end with a leader.
  auto meme = [](Point p, Point q) { return std::abs(p.x - q.x) < 0.05 && std::abs(p.y - q.y) < 0.05; };
  for (bool encore = true; encore;) {
    encore = false;
    for (std::size_t i = 0; i < possibles.size(); ++i) {
      if (renvoi[i]) continue;
      for (std::size_t j = 0; j < possibles.size() && !renvoi[i]; ++j)
        if (renvoi[j])
          for (const Point p : {possibles[i]->a, possibles[i]->b})
            if (meme(p, possibles[j]->a) || meme(p, possibles[j]->b)) renvoi[i] = encore = true;
    }
  }
  std::vector<Segment> r;
  for (std::size_t i = 0; i < possibles.size(); ++i)
    if (renvoi[i]) r.push_back(*possibles[i]);
  return r;
}

// What ties a text to the wrong thing, one line each: a line through a mark's frame (at most
// 21 x 14 points, round its text: as much the mark as its text), two numbers on one baseline
// nearer than a space, a leader across another, across a dimension line (a chain or a vertical
// dimension, except where it bounds its interval as an extension line does) or across a mark's
// frame, a piece of one of `noms` (the support names) against a mark's frame or across a
// support's face.
inline std::vector<std::string> Defauts_Renvois(const WDessin& w, const std::vector<std::string>& noms = {}) {
  std::vector<std::string> r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::string ici = "calque " + std::to_string(c) + ": ";
    for (const Objet_String* t : l.textes) {
      const Placement::Boite a = Encre(*t);
      for (const Placement::Boite& k : l.cadres)
        if (Cadre_De_Repere(k) && k.x1 <= a.x1 && a.x2 <= k.x2 && k.y1 <= a.y1 && a.y2 <= k.y2)
          for (const Segment& s : l.traits)
            if (Traverse(k, s.a, s.b) && !Traverse(a, s.a, s.b)) r.push_back(ici + Trait_Sur(s, *t, " sur le cadre de "));
    }
    // Two numbers on one baseline nearer than a space read as one value ("6 15").
    for (const Objet_String* t : l.textes)
      for (const Objet_String* u : l.textes) {
        const std::string_view x = t->Texte.vue(), y = u->Texte.vue();
        if (t == u || x.empty() || y.empty() || !std::isdigit(static_cast<unsigned char>(x[0])) ||
            !std::isdigit(static_cast<unsigned char>(y[0])))
          continue;
        const Placement::Boite a = Encre(*t), b = Encre(*u);
        const double taille = std::max(t->Ep_Trait, u->Ep_Trait), espace = 0.28 * taille;
        if (std::fabs(t->LPoints[1].y - u->LPoints[1].y) < 0.3 * taille && a.x2 <= b.x1 && b.x1 - a.x2 < espace)
          r.push_back(ici + Nom(*t) + " lu avec " + Nom(*u));
      }
    const std::vector<Chaine> chaines = Chaines(w, c);
    const std::vector<Cote_Verticale> verticales = Cotes_Verticales(l);
    const std::vector<Segment> renvois = Renvois(l, chaines, verticales);
    auto nom = [](const Segment& s) {
      std::ostringstream o;
      o << "renvoi (" << std::lround(s.a.x) << ", " << std::lround(s.a.y) << ") - (" << std::lround(s.b.x) << ", "
        << std::lround(s.b.y) << ")";
      return o.str();
    };
    for (std::size_t i = 0; i < renvois.size(); ++i) {
      const Segment& s = renvois[i];
      for (std::size_t j = i + 1; j < renvois.size(); ++j)
        if (Croisent(s.a, s.b, renvois[j].a, renvois[j].b)) r.push_back(ici + nom(s) + " croise " + nom(renvois[j]));
      for (const Chaine& k : chaines)
        if (Croisent(s.a, s.b, {k.x1, k.y}, {k.x2, k.y}))
          r.push_back(ici + nom(s) + " croise la ligne de cote " + std::to_string(std::lround(k.y)));
      for (const Cote_Verticale& v : verticales) {
        if (!Croisent(s.a, s.b, {v.x, v.y1}, {v.x, v.y2})) continue;
        // Where it crosses: along a leader that is level there, all of it.
        const double y = s.a.x == s.b.x ? s.a.y : s.a.y + (v.x - s.a.x) * (s.b.y - s.a.y) / (s.b.x - s.a.x);
        if (std::any_of(v.niveaux.begin(), v.niveaux.end(), [&](double n) { return std::abs(n - y) < 0.05; })) continue;
        r.push_back(ici + nom(s) + " croise la cote verticale " + std::to_string(std::lround(v.x)));
      }
      for (const Placement::Boite& k : l.cadres)
        if (Cadre_De_Repere(k) && Traverse(k, s.a, s.b)) {
          std::ostringstream o;
          o << ici << nom(s) << " croise le cadre (" << std::lround(k.x1) << ", " << std::lround(k.y1) << ")";
          r.push_back(o.str());
        }
    }
    // A support name standing on or against a mark reads as its label.
    for (const Objet_String* t : l.textes) {
      const std::string& x = t->Texte;
      if (x.size() < 2 || std::isdigit(static_cast<unsigned char>(x[0])) ||
          std::none_of(noms.begin(), noms.end(), [&](const std::string& n) { return n.find(x) != std::string::npos; }))
        continue;
      const Placement::Boite a = Encre(*t);
      // Across a support's face, the outline's upright 31 points long under the beam, or just
      // under its foot, a name straddles the support it does not name as much as its own.
      for (const Segment& s : l.traits)
        if (Vertical(s) && s.epaisseur >= 0.7 && std::abs(std::abs(s.b.y - s.a.y) - 31) < 0.05 &&
            s.a.x > a.x1 && s.a.x < a.x2 && a.y2 > std::min(s.a.y, s.b.y) && a.y1 < std::max(s.a.y, s.b.y) + 6) {
          std::ostringstream o;
          o << ici << "nom " << Nom(*t) << " sur le trait d'appui " << std::lround(s.a.x);
          r.push_back(o.str());
        }
      for (const Placement::Boite& k : l.cadres)
        if (Cadre_De_Repere(k) && Chevauchent({a.x1 - 2, a.y1 - 2, a.x2 + 2, a.y2 + 2}, k)) {
          std::ostringstream o;
          o << ici << "nom " << Nom(*t) << " sur le repère (" << std::lround(k.x1) << ", " << std::lround(k.y1) << ")";
          r.push_back(o.str());
        }
    }
  }
  return r;
}

// ---- Leaders across the short strokes, and lines along dimension lines -------------------------
// A leader across a bar's hooked end reads as pointing at that bar, and one across a dimension's
// tick, or passing its end closer than a point, as a piece of that dimension: the eye follows the
// stroke it meets. A line lying along a dimension line, or a frame's edge on one, closer than
// their strokes and a hair, reads as that line thickened or doubled, its ticks then the line's.

// Nearer than this to a tick's end, a leader passing it reads as running through it.
inline constexpr double Pres_Bout_Trait = 1;  // points

// A bar's hooked end: a bar's stroke (at least 0.7 points), neither level nor upright, shorter
// than Crochet_Max, from the end of a level bar and free at its other end.
inline constexpr double Crochet_Max = 40;  // points

inline std::vector<Segment> Crochets(const Calque_Lu& l) {
  std::vector<Segment> r;
  auto meme = [](Point p, Point q) { return std::abs(p.x - q.x) < 0.05 && std::abs(p.y - q.y) < 0.05; };
  for (const Segment& s : l.traits) {
    if (!s.ligne || s.epaisseur < 0.7 || Horizontal(s) || Vertical(s) ||
        std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > Crochet_Max)
      continue;
    // From a level bar's end at one of its ends, free at the other: a boat bar's slope joins
    // two level bars.
    auto attache = [&](Point p, bool niveau) {
      return std::any_of(l.traits.begin(), l.traits.end(), [&](const Segment& b) {
        return &b != &s && b.ligne && b.epaisseur >= 0.7 && (!niveau || Horizontal(b)) && (meme(b.a, p) || meme(b.b, p));
      });
    };
    if ((attache(s.a, true) && !attache(s.b, false)) || (attache(s.b, true) && !attache(s.a, false))) r.push_back(s);
  }
  return r;
}

// The distance from point p to the segment (a, b).
inline double Distance_Segment(Point p, Point a, Point b) {
  const double ux = b.x - a.x, uy = b.y - a.y, n = ux * ux + uy * uy;
  const double t = n > 0 ? std::clamp(((p.x - a.x) * ux + (p.y - a.y) * uy) / n, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * ux), p.y - (a.y + t * uy));
}

// Where the segment (a, b) crosses the line through the tick t beyond the tick's ends, how far
// past the nearer end; infinite where it does not cross that line or crosses it on the tick.
inline double Passe_Bout(Point a, Point b, const Segment& t) {
  const int ca = Cote_De(t.a, t.b, a), cb = Cote_De(t.a, t.b, b);
  if (!(ca * cb < 0)) return INFINITY;
  const double ux = t.b.x - t.a.x, uy = t.b.y - t.a.y, n = std::hypot(ux, uy);
  // The crossing, as a distance along the tick from its end a.
  const double da = ((a.x - t.a.x) * uy - (a.y - t.a.y) * ux), db = ((b.x - t.a.x) * uy - (b.y - t.a.y) * ux);
  const double u = da / (da - db);
  const Point p{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)};
  const double le_long = ((p.x - t.a.x) * ux + (p.y - t.a.y) * uy) / n;
  if (le_long >= 0 && le_long <= n) return INFINITY;
  return le_long < 0 ? -le_long : le_long - n;
}

// What the leaders of w run across, one line each: a bar's hooked end, a dimension's tick (or
// its line past its end within Pres_Bout_Trait), but the ticks of the dimension the leader ends
// on, which a value lifted off it crosses to end between them; and every line or frame's edge
// lying along a dimension line between its end ticks, a chain's or a vertical dimension's.
inline std::vector<std::string> Defauts_Traits_Cotes(const WDessin& w) {
  std::vector<std::string> r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const std::string ici = "calque " + std::to_string(c) + ": ";
    const std::vector<Chaine> chaines = Chaines(w, c);
    const std::vector<Cote_Verticale> verticales = Cotes_Verticales(l);
    const std::vector<Segment> renvois = Renvois(l, chaines, verticales);
    auto nom = [](const char* quoi, const Segment& s) {
      std::ostringstream o;
      o << quoi << " (" << std::lround(s.a.x) << ", " << std::lround(s.a.y) << ") - (" << std::lround(s.b.x) << ", "
        << std::lround(s.b.y) << ")";
      return o.str();
    };
    // The ticks: a chain's, upright across its line; a vertical dimension's, level across it,
    // with that dimension.
    std::vector<std::pair<Segment, const Cote_Verticale*>> traits;
    for (const Chaine& k : chaines)
      for (double x : k.traits) traits.push_back({{{x, k.y - 5}, {x, k.y + 5}, 0.25, true}, nullptr});
    for (const Cote_Verticale& v : verticales)
      for (const Segment& s : l.traits)
        if (s.ligne && Fin(s) && Horizontal(s) && std::abs(std::abs(s.a.x - s.b.x) - 10) < 0.01 &&
            std::abs((s.a.x + s.b.x) / 2 - v.x) < 0.01 && Dedans(s.a.y, v.y1, v.y2, 0))
          traits.push_back({s, &v});
    const std::vector<Segment> crochets = Crochets(l);
    auto bout_de = [](Point p, const Segment& s) { return Distance_Segment(p, s.a, s.b) < 0.05; };
    auto sur = [](Point p, const Cote_Verticale& v) { return std::abs(p.x - v.x) < 0.05 && Dedans(p.y, v.y1, v.y2); };
    for (const Segment& s : renvois) {
      for (const Segment& k : crochets)
        if (Croisent(s.a, s.b, k.a, k.b)) r.push_back(ici + nom("renvoi", s) + " croise le crochet " + nom("", k));
      for (const auto& [t, v] : traits) {
        // A leader ending on the tick, or from it, serves as or meets it: not across.
        if (bout_de(s.a, t) || bout_de(s.b, t) || (v && (sur(s.a, *v) || sur(s.b, *v)))) continue;
        if (Croisent(s.a, s.b, t.a, t.b) || Passe_Bout(s.a, s.b, t) < Pres_Bout_Trait)
          r.push_back(ici + nom("renvoi", s) + " croise le trait de cote " + nom("", t));
      }
    }
    // Along a dimension line: level (upright) within the strokes and a hair of a chain's (a
    // vertical dimension's) line, over more than a hair of it between its end ticks, and not a
    // piece of it.
    auto le_long = [&](const Segment& s, bool niveau, double ligne, double de, double a) {
      const double u = niveau ? s.a.y : s.a.x;
      const double m = niveau ? std::min(s.a.x, s.b.x) : std::min(s.a.y, s.b.y);
      const double M = niveau ? std::max(s.a.x, s.b.x) : std::max(s.a.y, s.b.y);
      const double ecart = std::abs(u - ligne);
      const bool piece = ecart < 0.01 && s.ligne && Fin(s);
      return !piece && ecart < s.epaisseur / 2 + 0.125 + Cheveu && std::min(M, a) - std::max(m, de) > Cheveu;
    };
    for (const Segment& s : l.traits) {
      const char* quoi = s.ligne ? "trait" : "bord de cadre";
      if (Horizontal(s))
        for (const Chaine& k : chaines)
          if (le_long(s, true, k.y, k.traits.front(), k.traits.back()))
            r.push_back(ici + nom(quoi, s) + " le long de la ligne de cote " + std::to_string(std::lround(k.y)));
      if (Vertical(s))
        for (const Cote_Verticale& v : verticales)
          if (le_long(s, false, v.x, v.y1 + 5, v.y2 - 5))
            r.push_back(ici + nom(quoi, s) + " le long de la cote verticale " + std::to_string(std::lround(v.x)));
    }
  }
  return r;
}

// A value as read: the text, its number and decimals, its chain and the interval it gives
// (-1: between ticks that bound no interval of its, across a tick).
struct Cote_Lue {
  const Objet_String* s = nullptr;
  double valeur = 0;
  int decimales = 0;
  const Chaine* chaine = nullptr;
  int intervalle = -1;
  bool levee = false;
};

// The leading number of a text that starts with a digit, and its decimals.
inline bool Nombre(const std::string& t, double& v, int& decimales) {
  if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return false;
  std::size_t i = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  decimales = 0;
  if (i + 1 < t.size() && t[i] == '.' && std::isdigit(static_cast<unsigned char>(t[i + 1]))) {
    ++i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++decimales;
  }
  v = std::stod(t.substr(0, i));
  return true;
}

inline std::vector<Cote_Lue> Cotes(const WDessin& w, std::int64_t calque, const std::vector<Chaine>& chaines) {
  const Calque_Lu l = Lit_Calque(w, calque);
  const auto& [textes, traits, cadres] = l;
  // A leader ending on a vertical dimension gives that dimension's value, whatever chain
  // crosses it there.
  const std::vector<Cote_Verticale> verticales = Cotes_Verticales(l);
  auto sur_verticale = [&](Point p) {
    return std::any_of(verticales.begin(), verticales.end(),
                       [&](const Cote_Verticale& v) { return std::abs(p.x - v.x) < 0.05 && Dedans(p.y, v.y1, v.y2); });
  };
  std::vector<Cote_Lue> r;
  for (const Objet_String* s : textes) {
    Cote_Lue c;
    c.s = s;
    if (!Nombre(s->Texte, c.valeur, c.decimales)) continue;
    // The box the text was set by: its leader starts a point under it.
    const Placement::Boite b = Placement::Boite_Texte(*s);
    if (std::any_of(cadres.begin(), cadres.end(), [&](const Placement::Boite& k) {
          return b.x1 >= k.x1 - 0.5 && b.x2 <= k.x2 + 0.5 && b.y1 >= k.y1 - 0.5 && b.y2 <= k.y2 + 0.5;
        }))
      continue;  // a bar's mark
    // A stirrup group's label ("7", "4x15"): its value is the spacing.
    const std::string& t = s->Texte;
    const auto x = t.find('x');
    const std::string pas = x == std::string::npos ? t : t.substr(x + 1);
    const bool forme = !pas.empty() && std::all_of(t.begin(), t.end(), [](char ch) {
      return ch == 'x' || std::isdigit(static_cast<unsigned char>(ch));
    }) && std::count(t.begin(), t.end(), 'x') <= 1;
    // Lifted: a leader from the box's lower edge to 1 point above a chain, within its ticks, or
    // dropped: from its upper edge to 1 point under the chain.
    for (const Chaine& k : chaines) {
      for (const Segment& t : traits)
        for (const auto& [d, a] : {std::pair{t.a, t.b}, std::pair{t.b, t.a}})
          if (!sur_verticale(a) && ((std::abs(d.y - (b.y2 + 1)) < 0.05 && std::abs(a.y - (k.y - 1)) < 0.05) ||
               (std::abs(d.y - (b.y1 - 1)) < 0.05 && std::abs(a.y - (k.y + 1)) < 0.05)) &&
              d.x >= b.x1 - 0.05 && d.x <= b.x2 + 0.05 && a.x > k.traits.front() && a.x < k.traits.back()) {
            c.chaine = &k;
            c.levee = true;
            c.intervalle = int(std::upper_bound(k.traits.begin(), k.traits.end(), a.x) - k.traits.begin()) - 1;
            if (forme) c.valeur = std::stod(pas), c.decimales = 0;
          }
    }
    // A stirrup group's label, 10 points above its chain or 20 below: read in the interval
    // under the middle of its ink.
    if (!c.levee) {
      const double milieu = (b.x1 + b.x2) / 2;
      for (const Chaine& k : chaines) {
        const double y = s->LPoints[1].y;
        if (!forme || (std::abs(y - (k.y - 10)) > 0.5 && std::abs(y - (k.y + 20)) > 0.5)) continue;
        if (milieu <= k.traits.front() || milieu >= k.traits.back()) continue;
        c.chaine = &k;
        c.valeur = std::stod(pas);
        c.decimales = 0;
        c.intervalle =
            int(std::upper_bound(k.traits.begin(), k.traits.end(), milieu) - k.traits.begin()) - 1;
        c.levee = true;  // read at its middle, not by the ticks around its whole ink
      }
    }
    if (!c.levee) {
      // On a line: the nearest chain whose line it stands 3 points above (5 in the section).
      double mieux = 60;
      for (const Chaine& k : chaines) {
        const double au_dessus = k.y - s->LPoints[1].y;
        if (std::abs(au_dessus - 3) > 0.5 && std::abs(au_dessus - 5) > 0.5) continue;
        const double d = std::max({0.0, k.traits.front() - b.x2, b.x1 - k.traits.back()});
        if (d < mieux) mieux = d, c.chaine = &k;
      }
      if (!c.chaine) continue;
      const std::vector<double>& t = c.chaine->traits;
      const std::size_t n = t.size();
      constexpr double tol = Tolerance;
      if (b.x2 <= t.front() + tol) c.intervalle = 0;
      else if (b.x1 >= t.back() - tol) c.intervalle = int(n) - 2;
      else
        for (std::size_t i = 0; i + 1 < n; ++i)
          if (b.x1 >= t[i] - tol && b.x2 <= t[i + 1] + tol) c.intervalle = int(i);
      // A one-digit value of a narrow end interval may run across the chain's end tick.
      if (c.intervalle < 0 && s->Texte.size() == 1 && c.valeur >= 3 && c.valeur <= 6) {
        if (b.x1 < t.front() && b.x2 <= t[1] + tol) c.intervalle = 0;
        if (b.x2 > t.back() && b.x1 >= t[n - 2] - tol) c.intervalle = int(n) - 2;
      }
    }
    r.push_back(c);
  }
  return r;
}

// What the dimension values of a sheet say wrong, one line each, and how many values stand
// outside an interval of their own (across a tick, or giving an interval of another length).
struct Lecture_Cotes {
  std::vector<std::string> defauts;
  int valeurs = 0, hors = 0;
  int pres_d_un_autre = 0;  // values standing as near another interval of their chain as their own
};

// `echelles` gives the scales of a layer's views, points per centimetre; a value is read at the
// one under which it comes nearest. The values of a layer without scales are only checked for
// standing within an interval or outside their chain.
using Echelles = std::map<std::int64_t, std::vector<double>>;

inline Lecture_Cotes Lit_Cotes(const WDessin& w, const Echelles& echelles = {}) {
  Lecture_Cotes r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const std::vector<Chaine> chaines = Chaines(w, c);
    const std::string ici = "calque " + std::to_string(c) + ": ";
    const auto e = echelles.find(c);
    for (const Cote_Lue& v : Cotes(w, c, chaines)) {
      ++r.valeurs;
      if (v.intervalle < 0) {
        ++r.hors;
        r.defauts.push_back(ici + "cote " + Nom(*v.s) + " entre des traits qui ne sont pas les siens");
        continue;
      }
      // It stands nearer its own interval than any other of its chain: its middle, where the
      // eye takes it, less far from it, or as far and its ink less far.
      {
        const Placement::Boite b = Encre(*v.s);
        const double milieu = (b.x1 + b.x2) / 2;
        const std::vector<double>& t = v.chaine->traits;
        auto pres = [&](std::size_t i) {
          return std::pair{std::max({0.0, t[i] - milieu, milieu - t[i + 1]}),
                           std::max({0.0, t[i] - b.x2, b.x1 - t[i + 1]})};
        };
        const std::size_t k = std::size_t(v.intervalle);
        // A stirrup group's label ("4x15") stands for its run of equal intervals.
        const bool groupe = v.s->Texte.str().find('x') != std::string::npos;
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
          if (i == k || !(pres(i) <= pres(k))) continue;
          if (groupe && std::abs((t[i + 1] - t[i]) - (t[k + 1] - t[k])) < 0.5) continue;
          ++r.pres_d_un_autre;
          std::ostringstream o;
          o << ici << "cote " << (v.levee ? "levée " : "") << Nom(*v.s) << " plus près de l'intervalle (" << std::lround(t[i]) << ", "
            << std::lround(t[i + 1]) << ") que du sien (" << std::lround(t[k]) << ", " << std::lround(t[k + 1]) << ")";
          r.defauts.push_back(o.str());
          break;
        }
      }
      if (e == echelles.end() || e->second.empty()) continue;
      const double longueur =
          v.chaine->traits[std::size_t(v.intervalle) + 1] - v.chaine->traits[std::size_t(v.intervalle)];
      double lu = 0, ecart = INFINITY;
      for (const double s : e->second)
        if (std::abs(longueur / s - v.valeur) < ecart) lu = longueur / s, ecart = std::abs(lu - v.valeur);
      // As printed: rounded to its decimals.
      if (ecart > (v.decimales > 0 ? 0.05 : 0.5) + 1e-6 * lu) {
        ++r.hors;
        std::ostringstream o;
        o << ici << "cote " << Nom(*v.s) << " lue sur un intervalle de " << std::round(lu * 100) / 100 << " cm";
        r.defauts.push_back(o.str());
      }
    }
  }
  return r;
}

// Every fault the checks find on w, one line each: a text crossed or touched by a line or by
// another text, a mark's frame crossed, a leader across another, across a dimension line or a
// mark's frame, a support name (a piece of one of `noms`) on a mark or a support's face, a dimension value read in
// another interval than its own, of another length at the scale of its view, or standing nearer
// another.
inline std::vector<std::string> Tous_Les_Defauts(const WDessin& w, const Echelles& echelles,
                                                 const std::vector<std::string>& noms) {
  std::vector<std::string> r = Defauts(w);
  for (std::string& d : Defauts_Renvois(w, noms)) r.push_back(std::move(d));
  for (std::string& d : Lit_Cotes(w, echelles).defauts) r.push_back(std::move(d));
  return r;
}

// The faults of the texts whose ink lies within `zone` alone, every layer: another text over
// one of them, a line through one. For a part of the sheet that a test looks at by itself.
inline std::vector<std::string> Defauts_Dans(const WDessin& w, const Placement::Boite& zone) {
  std::vector<std::string> r;
  auto dedans = [&](const Placement::Boite& b) {
    return b.x1 >= zone.x1 && b.y1 >= zone.y1 && b.x2 <= zone.x2 && b.y2 <= zone.y2;
  };
  std::vector<const Objet_Dessin*> objets;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) objets.push_back(w.Liste_Objet[std::size_t(i)].get());
  for (const Objet_Dessin* o : objets) {
    auto* s = dynamic_cast<const Objet_String*>(o);
    if (!s || s->Texte.empty()) continue;
    const Placement::Boite a = Encre(*s);
    if (!dedans(a)) continue;
    for (const Objet_Dessin* autre : objets) {
      if (autre == o || autre->Num_Layer != o->Num_Layer) continue;
      std::vector<Segment> traits;
      if (auto* t = dynamic_cast<const Objet_String*>(autre)) {
        if (!t->Texte.empty() && Chevauchent(a, Encre(*t), -Cheveu)) r.push_back(Nom(*s) + " sur " + Nom(*t));
      } else {
        Traits_Objet(*autre, traits);
      }
      for (const Segment& t : traits)
        if (Traverse(a, t.a, t.b)) r.push_back(Trait_Sur(t, *s));
        else if (Contre(a, t)) r.push_back(Trait_Sur(t, *s, " contre "));
    }
  }
  return r;
}

// Texts a line touches: one that passes within `marge` points of the box a text was set by, as
// a baseline laid on a dimension line or a bar does, reads as underlined or struck through though it
// crosses no letter. Lines through the ink itself are Defauts' and not repeated here. Only the
// texts `retenu` keeps are looked at; it is told whether the text stands in a mark's frame (a
// box of at most 21 x 14 points, not a cell of the schedule).
inline std::vector<std::string> Textes_Sur_Traits(
    const WDessin& w, double marge,
    const std::function<bool(const Objet_String&, bool encadre)>& retenu = {}) {
  std::vector<std::string> r;
  const std::int64_t calques = Nombre_Calques(w);
  for (std::int64_t c = 0; c < calques; ++c) {
    const Calque_Lu l = Lit_Calque(w, c);
    const auto& textes = l.textes;
    const auto& traits = l.traits;
    const auto& cadres = l.cadres;
    for (const Objet_String* t : textes) {
      // The margin is kept from the box the text was set by (the font's ascent down to the
      // baseline, or to the descenders): round digits ink a hair below their baseline, and a
      // baseline a point over a sketch's line is how the schedule writes its lengths.
      const Placement::Boite a = Placement::Boite_Texte(*t), encre = Encre(*t);
      if (retenu) {
        bool encadre = false;
        for (const Placement::Boite& c : cadres)
          encadre = encadre || (c.Largeur() <= 21 + Tolerance && c.y2 - c.y1 <= 14 + Tolerance &&
                                c.x1 <= encre.x1 && encre.x2 <= c.x2 && c.y1 <= encre.y1 && encre.y2 <= c.y2);
        if (!retenu(*t, encadre)) continue;
      }
      for (const Segment& s : traits)
        if (Traverse(a, s.a, s.b, marge) && !Traverse(encre, s.a, s.b))
          r.push_back("calque " + std::to_string(c) + ": " + Trait_Sur(s, *t, " contre "));
    }
  }
  return r;
}

// The least size a dimension value or a mark is read at, points: smaller, set among its
// neighbours, it reads as a smudge.
inline constexpr double Taille_Lisible = 8;

// Every number (a dimension value, a mark, a stirrup group's label) set under Taille_Lisible,
// one line each.
inline std::vector<std::string> Chiffres_Petits(const WDessin& w) {
  std::vector<std::string> r;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    if (auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet[std::size_t(i)].get())) {
      const std::string_view x = s->Texte.vue();
      if (!x.empty() && std::isdigit(static_cast<unsigned char>(x[0])) && double(s->Ep_Trait) < Taille_Lisible) {
        std::ostringstream o;
        o << "calque " << s->Num_Layer << ": " << Nom(*s) << " en " << double(s->Ep_Trait) << " points";
        r.push_back(o.str());
      }
    }
  return r;
}

// The faults found, the first dozen in full.
inline std::string Liste(const std::vector<std::string>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size() && i < 12; ++i) s += v[i] + "\n";
  if (v.size() > 12) s += "... " + std::to_string(v.size()) + " en tout\n";
  return s;
}

}  // namespace lisibilite
