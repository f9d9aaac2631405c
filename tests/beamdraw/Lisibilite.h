#pragma once
// What makes a sheet hard to read, found from its objects: two texts whose ink boxes overlap, a
// line through a text's box, ink outside the printable area. Each layer (one beam, one curves
// row, one note page) is a page of its own and is checked alone. Boxes come from the installed
// text measurer.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"

namespace lisibilite {

inline constexpr double Tolerance = 0.5;  // points

inline Placement::Boite Encre(const Objet_String& s) { return Placement::Boite_Texte(s); }

struct Segment {
  Point a, b;
};

inline std::string Nom(const Objet_String& s) {
  std::ostringstream o;
  o << '"' << s.Texte << "\" (" << std::lround(s.LPoints[0].x) << ", " << std::lround(s.LPoints[1].y) << ')';
  return o.str();
}

// Every fault of the sheet's layers, one line each; empty for a readable sheet.
inline std::vector<std::string> Defauts(const WDessin& w) {
  std::vector<std::string> r;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  std::int64_t calques = 0;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    calques = std::max(calques, w.Liste_Objet[std::size_t(i)]->Num_Layer + 1);
  for (std::int64_t c = 0; c < calques; ++c) {
    std::vector<const Objet_String*> textes;
    std::vector<Segment> traits;
    const std::string ici = "calque " + std::to_string(c) + ": ";
    for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
      const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
      if (o->Num_Layer != c) continue;
      const auto& p = o->LPoints;
      if (auto* s = dynamic_cast<const Objet_String*>(o)) {
        if (!s->Texte.empty()) textes.push_back(s);
      } else if (dynamic_cast<const Objet_Line*>(o)) {
        traits.push_back({p[0], p[1]});
      } else if (dynamic_cast<const Objet_Rect*>(o)) {
        const Point a = p[0], d = p[1], b{d.x, a.y}, e{a.x, d.y};
        traits.insert(traits.end(), {{a, b}, {b, d}, {d, e}, {e, a}});
      } else if (dynamic_cast<const Objet_BasePolygon*>(o)) {
        for (std::size_t k = 0; k + 1 < p.size(); ++k) traits.push_back({p[k], p[k + 1]});
      }
    }
    auto dehors = [&](double x, double y) {
      return x < -Tolerance || y < -Tolerance || x > W + Tolerance || y > H + Tolerance;
    };
    for (const Segment& s : traits)
      if (dehors(s.a.x, s.a.y) || dehors(s.b.x, s.b.y)) {
        std::ostringstream o;
        o << ici << "trait hors de la feuille (" << s.a.x << ", " << s.a.y << ") - (" << s.b.x << ", " << s.b.y << ')';
        r.push_back(o.str());
      }
    for (std::size_t i = 0; i < textes.size(); ++i) {
      const Placement::Boite a = Encre(*textes[i]);
      if (dehors(a.x1, a.y1) || dehors(a.x2, a.y2)) r.push_back(ici + "hors de la feuille: " + Nom(*textes[i]));
      for (std::size_t j = i + 1; j < textes.size(); ++j)
        if (a.Touche(Encre(*textes[j]), Tolerance))
          r.push_back(ici + Nom(*textes[i]) + " sur " + Nom(*textes[j]));
      for (const Segment& s : traits)
        if (a.Coupe(s.a, s.b, Tolerance)) {
          std::ostringstream o;
          o << ici << "trait (" << std::lround(s.a.x) << ", " << std::lround(s.a.y) << ") - (" << std::lround(s.b.x)
            << ", " << std::lround(s.b.y) << ") sur " << Nom(*textes[i]);
          r.push_back(o.str());
        }
    }
  }
  return r;
}

// Texts a line touches: one that passes within `marge` points of a text's ink, as a baseline
// laid on a dimension line or a bar does, reads as underlined or struck through though it
// crosses no letter. Lines through the ink itself are Defauts' and not repeated here. Only the
// texts `retenu` keeps are looked at; it is told whether the text stands in a mark's frame (a
// box of at most 21 x 14 points, not a cell of the schedule).
inline std::vector<std::string> Textes_Sur_Traits(
    const WDessin& w, double marge,
    const std::function<bool(const Objet_String&, bool encadre)>& retenu = {}) {
  std::vector<std::string> r;
  std::int64_t calques = 0;
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i)
    calques = std::max(calques, w.Liste_Objet[std::size_t(i)]->Num_Layer + 1);
  for (std::int64_t c = 0; c < calques; ++c) {
    std::vector<const Objet_String*> textes;
    std::vector<Segment> traits;
    std::vector<Placement::Boite> cadres;
    for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
      const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
      if (o->Num_Layer != c) continue;
      const auto& p = o->LPoints;
      if (auto* s = dynamic_cast<const Objet_String*>(o)) {
        if (!s->Texte.empty()) textes.push_back(s);
      } else if (dynamic_cast<const Objet_Line*>(o)) {
        traits.push_back({p[0], p[1]});
      } else if (dynamic_cast<const Objet_Rect*>(o)) {
        const Point a = p[0], d = p[1], b{d.x, a.y}, e{a.x, d.y};
        traits.insert(traits.end(), {{a, b}, {b, d}, {d, e}, {e, a}});
        cadres.push_back({std::min(a.x, d.x), std::min(a.y, d.y), std::max(a.x, d.x), std::max(a.y, d.y)});
      } else if (dynamic_cast<const Objet_BasePolygon*>(o)) {
        for (std::size_t k = 0; k + 1 < p.size(); ++k) traits.push_back({p[k], p[k + 1]});
      }
    }
    for (const Objet_String* t : textes) {
      const Placement::Boite a = Encre(*t);
      if (retenu) {
        bool encadre = false;
        for (const Placement::Boite& c : cadres)
          encadre = encadre || (c.Largeur() <= 21 + Tolerance && c.y2 - c.y1 <= 14 + Tolerance &&
                                c.x1 <= a.x1 && a.x2 <= c.x2 && c.y1 <= a.y1 && a.y2 <= c.y2);
        if (!retenu(*t, encadre)) continue;
      }
      for (const Segment& s : traits)
        if (a.Coupe(s.a, s.b, -marge) && !a.Coupe(s.a, s.b, Tolerance)) {
          std::ostringstream o;
          o << "calque " << c << ": trait (" << std::lround(s.a.x) << ", " << std::lround(s.a.y) << ") - ("
            << std::lround(s.b.x) << ", " << std::lround(s.b.y) << ") contre " << Nom(*t);
          r.push_back(o.str());
        }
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
