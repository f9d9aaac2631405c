#pragma once
// Ink past the page's printable edge, with no tolerance: what a printer cuts off is lost to
// the reader however little of it there is. A text is held by its ink as the installed
// measurer sets it, a line by its two ends, a rectangle or polygon by its sides, any other
// object (an arc, an oval, a picture) by its box. Each fault names its layer, as the other
// checks of tests/beamdraw/Lisibilite.h do.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/model/Objet_String.h"
#include "drawing/sheet/WDessin.h"
#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// Every object of w with ink past [0, Largeur_Dessin] x [0, Hauteur_Dessin], one line each,
// with how far past the page it reaches, points.
inline std::vector<std::string> Hors_Page(const WDessin& w) {
  std::vector<std::string> r;
  const double W = double(w.Largeur_Dessin), H = double(w.Hauteur_Dessin);
  // How far the box reaches past the nearest edge it passes; 0 when it stands on the page. A
  // NaN reaches nowhere a printer can put it: it counts as off the page.
  auto depasse = [&](const Placement::Boite& b) {
    double d = 0;
    for (double v : {-b.x1, b.x2 - W, -b.y1, b.y2 - H})
      if (!(v <= d)) d = std::isnan(v) ? INFINITY : v;
    return d;
  };
  auto note = [&](const Objet_Dessin& o, const std::string& quoi, double d) {
    std::ostringstream s;
    s << "calque " << o.Num_Layer << ": " << quoi << " passe le bord de la feuille de " << d << " pt";
    r.push_back(s.str());
  };
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin& o = *w.Liste_Objet[std::size_t(i)];
    if (auto* s = dynamic_cast<const Objet_String*>(&o)) {
      if (s->Texte.empty()) continue;
      if (const double d = depasse(Encre(*s)); d > 0) note(o, Nom(*s), d);
      continue;
    }
    std::vector<Segment> traits;
    Traits_Objet(o, traits);
    if (traits.empty()) {
      if (const double d = depasse({o.Min_x, o.Min_y, o.Max_x, o.Max_y}); d > 0) note(o, "objet " + std::to_string(i), d);
      continue;
    }
    for (const Segment& t : traits) {
      const Placement::Boite b = Geometrie::Boite_Segment(t.a, t.b);
      if (const double d = depasse(b); d > 0) {
        std::ostringstream q;
        q << "trait (" << std::lround(t.a.x) << ", " << std::lround(t.a.y) << ") - (" << std::lround(t.b.x) << ", "
          << std::lround(t.b.y) << ")";
        note(o, q.str(), d);
        break;
      }
    }
  }
  return r;
}

}  // namespace lisibilite
