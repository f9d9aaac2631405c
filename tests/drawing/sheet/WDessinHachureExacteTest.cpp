// Hatching checked against exact geometry. Each outline is hatched through the sheet's command,
// and every hatch line laid over its box is compared with the chords that line cuts through the
// region (the outline less its holes), worked out here by plain line intersection with the
// outline's edges: every piece lies on a hatch line inside the region, no two pieces of a line
// overlap, and together they cover the chords exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/geometry/Conversion_Contours.h"
#include "drawing/geometry/Hachure_Marche.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/model/WDModule1.h"
#include "tests/drawing/sheet/FeuilleTest.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Eps = 1e-6;

struct V {
  double x = 0, y = 0;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y; }

using Intervalles = std::vector<std::pair<double, double>>;

// A hatch line as laid: its first end and unit direction; t is the distance along it.
struct Droite {
  V o, d;
  double longueur;
  V n() const { return {-d.y, d.x}; }
};

// One piece of the region's boundary as the oracle reads it.
struct Forme {
  enum Genre { Polygone, Ovale, Secteur } genre = Polygone;
  std::vector<V> sommets;             // Polygone: closed back to the first
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Ovale: its box
  double cx = 0, cy = 0, r = 0, debut = 0, balayage = 0;  // Secteur, degrees

  // Parameters where the line crosses a straight edge: an end counts on its positive side only,
  // so a line through a vertex crosses its two edges once in all.
  static void Arete(const Droite& l, V a, V b, std::vector<double>& t) {
    const double sa = Dot(l.n(), a - l.o), sb = Dot(l.n(), b - l.o);
    if ((sa > 0) == (sb > 0)) return;
    t.push_back(Dot(l.d, a - l.o) + Dot(l.d, b - a) * sa / (sa - sb));
  }
  // The two parameters where the line meets an ellipse, if it cuts it.
  static bool Ellipse(const Droite& l, double cx, double cy, double rx, double ry, double& t0,
                      double& t1) {
    const double px = (l.o.x - cx) / rx, py = (l.o.y - cy) / ry;
    const double dx = l.d.x / rx, dy = l.d.y / ry;
    const double a = dx * dx + dy * dy, b = 2 * (px * dx + py * dy), c = px * px + py * py - 1;
    const double D = b * b - 4 * a * c;
    if (!(D > 0)) return false;
    const double s = std::sqrt(D);
    t0 = (-b - s) / (2 * a);
    t1 = (-b + s) / (2 * a);
    return true;
  }

  Intervalles Cordes(const Droite& l) const {
    std::vector<double> t;
    if (genre == Polygone) {
      for (std::size_t i = 0; i < sommets.size(); ++i)
        Arete(l, sommets[i], sommets[(i + 1) % sommets.size()], t);
    } else if (genre == Ovale) {
      double t0, t1;
      if (Ellipse(l, (x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, t0, t1))
        t = {t0, t1};
    } else {
      const double a0 = debut * Pi / 180, a1 = (debut + balayage) * Pi / 180;
      const V c{cx, cy}, ps{cx + r * std::cos(a0), cy + r * std::sin(a0)},
          pe{cx + r * std::cos(a1), cy + r * std::sin(a1)};
      Arete(l, c, ps, t);
      Arete(l, pe, c, t);
      double t0, t1;
      if (Ellipse(l, cx, cy, r, r, t0, t1)) {
        for (double u : {t0, t1}) {
          double a = std::atan2(l.o.y + u * l.d.y - cy, l.o.x + u * l.d.x - cx) - a0;
          a = std::fmod(a, 2 * Pi);
          if (a < 0) a += 2 * Pi;
          if (a <= balayage * Pi / 180) t.push_back(u);
        }
      }
    }
    std::sort(t.begin(), t.end());
    Intervalles out;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) out.push_back({t[i], t[i + 1]});
    return out;
  }
};

Intervalles Moins(const Intervalles& a, const Intervalles& b) {
  Intervalles out = a;
  for (auto [b0, b1] : b) {
    Intervalles suite;
    for (auto [a0, a1] : out) {
      if (b1 <= a0 || b0 >= a1) {
        suite.push_back({a0, a1});
        continue;
      }
      if (a0 < b0) suite.push_back({a0, b0});
      if (b1 < a1) suite.push_back({b1, a1});
    }
    out = suite;
  }
  return out;
}

// The outline to hatch, its holes, and the hatch lines its box gets.
struct Cas {
  std::string nom;
  Forme contour;
  std::vector<Forme> trous;
  double angle = 0, espace = 10;
};

// Where the hatch lines lie: the box and walk the sheet uses for the outline's kind.
std::vector<Droite> Lignes(double x1, double y1, double x2, double y2, double angle, double espace,
                           Hachure::Variante variante) {
  std::vector<Droite> out;
  Hachure::Marche(x1, y1, x2, y2, angle, espace, 0, false, variante,
                  [&](double ax, double ay, double bx, double by) {
                    const double L = std::hypot(bx - ax, by - ay);
                    if (L > 0) out.push_back({{ax, ay}, {(bx - ax) / L, (by - ay) / L}, L});
                  });
  return out;
}

// What is wrong with the hatch of one outline, empty when nothing is. A line the walk lays twice
// (the last of a family that runs out of steps) is to be covered twice.
std::string Defauts(const Cas& c, const std::vector<Droite>& laid, const Objet_Texture& h) {
  std::ostringstream err;
  std::vector<Droite> lignes;
  std::vector<int> fois;
  for (const Droite& l : laid) {
    if (!lignes.empty() && std::abs(Dot(lignes.back().n(), l.o - lignes.back().o)) < Eps) {
      ++fois.back();
      continue;
    }
    lignes.push_back(l);
    fois.push_back(1);
  }
  std::vector<Intervalles> pieces(lignes.size());
  for (std::size_t i = 0; i + 1 < h.Tabx.size(); i += 2) {
    const V p{h.Tabx[i], h.Taby[i]}, q{h.Tabx[i + 1], h.Taby[i + 1]};
    std::size_t k = 0;
    while (k < lignes.size() && !(std::abs(Dot(lignes[k].n(), p - lignes[k].o)) < Eps &&
                                  std::abs(Dot(lignes[k].n(), q - lignes[k].o)) < Eps))
      ++k;
    if (k == lignes.size()) {
      err << "piece (" << p.x << ", " << p.y << ")-(" << q.x << ", " << q.y << ") off every line; ";
      continue;
    }
    const double tp = Dot(lignes[k].d, p - lignes[k].o), tq = Dot(lignes[k].d, q - lignes[k].o);
    pieces[k].push_back({std::min(tp, tq), std::max(tp, tq)});
  }
  for (std::size_t k = 0; k < lignes.size(); ++k) {
    const Droite& l = lignes[k];
    Intervalles trous;
    for (const Forme& t : c.trous)
      for (auto i : t.Cordes(l)) trous.push_back(i);
    Intervalles region;
    for (auto [a, b] : Moins(c.contour.Cordes(l), trous)) {
      a = std::max(a, 0.0);
      b = std::min(b, l.longueur);
      if (b > a) region.push_back({a, b});
    }
    // Between any two consecutive ends, the hatch must lie as many times as the line was laid
    // inside the region, and not at all outside it.
    std::vector<double> bornes;
    for (const auto& iv : {pieces[k], region})
      for (auto [a, b] : iv) bornes.insert(bornes.end(), {a, b});
    std::sort(bornes.begin(), bornes.end());
    const auto dans = [](const Intervalles& iv, double t) {
      int n = 0;
      for (auto [a, b] : iv) n += a < t && t < b;
      return n;
    };
    for (std::size_t i = 0; i + 1 < bornes.size(); ++i) {
      if (bornes[i + 1] - bornes[i] < 1e-5) continue;
      const double t = (bornes[i] + bornes[i + 1]) / 2;
      const int attendu = dans(region, t) * fois[k], vu = dans(pieces[k], t);
      if (vu != attendu) {
        err << "line " << k << " (" << l.o.x << ", " << l.o.y << "): " << vu << " pieces over "
            << bornes[i] << ".." << bornes[i + 1] << " where " << attendu << " were due; ";
        break;
      }
    }
  }
  return err.str();
}

class Generateur {
 public:
  explicit Generateur(std::uint32_t graine) : g_(graine) {}
  double U(double a, double b) { return a + (b - a) * (double(g_()) / 4294967296.0); }
  int I(int n) { return int(g_() % std::uint32_t(n)); }

 private:
  std::mt19937 g_;
};

// How an outline goes onto the sheet.
enum class Trace { Objet, Lignes, Polygone };

class WDessinHachureExacte : public ::testing::Test, protected FeuilleTest {
 protected:
  WDessinHachureExacte() {
    f->Coef_Zoom = 1;
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }
  ~WDessinHachureExacte() override {
    WDModule1::GTabx.clear();
    WDModule1::GTaby.clear();
  }

  void Chaine(const std::vector<V>& s, Trace trace) {
    if (trace == Trace::Lignes) {
      for (std::size_t i = 0; i < s.size(); ++i) {
        const V a = s[i], b = s[(i + 1) % s.size()];
        f->Add_Line(a.x, a.y, b.x, b.y, 1, 7, false, false);
      }
    } else {
      f->Add_Polygon(s[0].x, s[0].y, 1, 7, 0, false);
      auto& p = *f->Liste_Objet.back();
      p.LPoints.clear();
      for (V v : s) p.LPoints.push_back({v.x, v.y});
      p.LPoints.push_back({s[0].x, s[0].y});
      p.Min_Max();
    }
  }

  // Hatches everything on the sheet and checks the one hatch it makes.
  std::string Hachure(const Cas& c, const std::vector<Droite>& lignes) {
    const std::int64_t avant = f->Dim_Liste;
    f->Select_All();
    f->DoHachure(c.angle, c.espace, 0, false);
    // No line meeting the outline makes no hatch: the region must then have no chord either.
    if (f->Dim_Liste == avant) return Defauts(c, lignes, Objet_Texture());
    if (f->Dim_Liste != avant + 1) return "made " + std::to_string(f->Dim_Liste - avant) + " hatches";
    const auto* h = dynamic_cast<const Objet_Texture*>(f->Liste_Objet.back().get());
    if (!h) return "no hatch";
    return Defauts(c, lignes, *h);
  }

  // Clears the sheet for the next outline.
  void Vide() {
    while (f->Dim_Liste > 0) f->Delete_Objet(f->Dim_Liste);
  }

  static std::vector<V> Rect(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
  }
  static Forme Poly(std::vector<V> s) {
    Forme f;
    f.sommets = std::move(s);
    return f;
  }
  static std::vector<Droite> LignesPoly(const std::vector<V>& s, double marge, const Cas& c) {
    double x1 = s[0].x, y1 = s[0].y, x2 = x1, y2 = y1;
    for (V v : s) {
      x1 = std::min(x1, v.x);
      y1 = std::min(y1, v.y);
      x2 = std::max(x2, v.x);
      y2 = std::max(y2, v.y);
    }
    return Lignes(x1 - marge, y1 - marge, x2 + marge, y2 + marge, c.angle, c.espace,
                  Hachure::Variante::Boite);
  }

  // A rectangle (as an object, four lines or a polygon) with up to three small rectangular or
  // oval holes that do not meet.
  std::string RectangleTroue(Generateur& g, Cas& c) {
    const double x1 = g.U(10, 200), y1 = g.U(10, 200), w = g.U(30, 200), h = g.U(30, 120);
    const auto trace = Trace(g.I(3));
    const int n = 1 + g.I(3);
    std::vector<std::pair<V, V>> boites;
    for (int essai = 0; essai < 50 && int(boites.size()) < n; ++essai) {
      const double tw = g.U(0.5, 10), th = g.U(0.5, 10);
      const V a{g.U(x1 + 2, x1 + w - tw - 2), g.U(y1 + 2, y1 + h - th - 2)};
      const V b{a.x + tw, a.y + th};
      bool libre = true;
      for (auto [p, q] : boites)
        libre = libre && (b.x < p.x - 1 || a.x > q.x + 1 || b.y < p.y - 1 || a.y > q.y + 1);
      if (libre) boites.push_back({a, b});
    }
    c.contour = Poly(Rect(x1, y1, x1 + w, y1 + h));
    if (trace == Trace::Objet)
      f->Add_Rect(x1, y1, x1 + w, y1 + h, 1, 7, 0, false);
    else
      Chaine(c.contour.sommets, trace);
    for (auto [a, b] : boites) {
      Forme t;
      if (g.I(2)) {
        t.genre = Forme::Ovale;
        t.x1 = a.x, t.y1 = a.y, t.x2 = b.x, t.y2 = b.y;
        f->Add_Oval(a.x, a.y, b.x, b.y, 1, 7, 0, false);
      } else {
        t = Poly(Rect(a.x, a.y, b.x, b.y));
        f->Add_Rect(a.x, a.y, b.x, b.y, 1, 7, 0, false);
      }
      c.trous.push_back(t);
    }
    c.nom = "rectangle " + std::to_string(int(trace)) + " with " + std::to_string(boites.size()) + " holes";
    const auto lignes = trace == Trace::Objet
                            ? Lignes(x1, y1, x1 + w, y1 + h, c.angle, c.espace, Hachure::Variante::Boite)
                            : LignesPoly(c.contour.sommets, 5, c);
    return Hachure(c, lignes);
  }

  // A T, I or L section as lines or as a polygon.
  std::string Section(Generateur& g, Cas& c) {
    const double x = g.U(10, 200), y = g.U(10, 200);
    const double b = g.U(40, 150), ame = g.U(8, b / 2), h = g.U(40, 150), e = g.U(5, h / 3);
    const double m = x + (b - ame) / 2;
    std::vector<V> s;
    switch (g.I(3)) {
      case 0:  // T: the flange on top
        c.nom = "T";
        s = {{m, y}, {m + ame, y}, {m + ame, y + h - e}, {x + b, y + h - e}, {x + b, y + h},
             {x, y + h}, {x, y + h - e}, {m, y + h - e}};
        break;
      case 1:  // I
        c.nom = "I";
        s = {{x, y}, {x + b, y}, {x + b, y + e}, {m + ame, y + e}, {m + ame, y + h - e},
             {x + b, y + h - e}, {x + b, y + h}, {x, y + h}, {x, y + h - e}, {m, y + h - e},
             {m, y + e}, {x, y + e}};
        break;
      default:  // L
        c.nom = "L";
        s = {{x, y}, {x + b, y}, {x + b, y + e}, {x + ame, y + e}, {x + ame, y + h}, {x, y + h}};
    }
    const auto trace = g.I(2) ? Trace::Lignes : Trace::Polygone;
    c.nom += trace == Trace::Lignes ? " of lines" : " polygon";
    c.contour = Poly(s);
    Chaine(s, trace);
    return Hachure(c, LignesPoly(s, 5, c));
  }

  // A rounded rectangle: hatched as the polygon it converts to.
  std::string RectangleArrondi(Generateur& g, Cas& c) {
    const double x1 = g.U(10, 200), y1 = g.U(10, 200), w = g.U(30, 200), h = g.U(30, 120);
    const double d1 = g.U(2, std::min(w, h) / 2), d2 = g.U(2, std::min(w, h) / 2);
    f->Add_RRect(x1, y1, x1 + w, y1 + h, d1, d2, 1, 7, 0, false);
    std::vector<V> s;
    for (const Point& p : Conversion::Sommets_RRect({x1, y1}, {x1 + w, y1 + h}, d1, d2))
      s.push_back({p.x, p.y});
    c.nom = "rounded rectangle";
    c.contour = Poly(s);
    return Hachure(c, LignesPoly(s, 5, c));
  }

  // A closed spline: hatched inside its computed outline.
  std::string Spline(Generateur& g, Cas& c) {
    const double cx = g.U(150, 300), cy = g.U(150, 300);
    auto sp = std::make_shared<Objet_Spline>();
    const int n = 4 + g.I(4);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * Pi * i / n, r = g.U(40, 120);
      sp->LPoints.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    sp->LPoints.push_back(sp->LPoints.front());
    sp->Min_Max();
    f->Liste_Objet.push_back(sp);
    ++f->Dim_Liste;
    std::vector<V> s;
    for (const Point& p : sp->LocalPoints) s.push_back({p.x, p.y});
    if (s.size() > 1 && s.front().x == s.back().x && s.front().y == s.back().y) s.pop_back();
    c.nom = "spline";
    c.contour = Poly(s);
    return Hachure(c, Lignes(sp->Min_x - 5, sp->Min_y - 5, sp->Max_x + 5, sp->Max_y + 5, c.angle,
                             c.espace, Hachure::Variante::Boite));
  }

  std::string Ovale(Generateur& g, Cas& c) {
    const double x1 = g.U(10, 200), y1 = g.U(10, 200), x2 = x1 + g.U(5, 200), y2 = y1 + g.U(5, 200);
    f->Add_Oval(x1, y1, x2, y2, 1, 7, 0, false);
    c.nom = "oval";
    c.contour.genre = Forme::Ovale;
    c.contour.x1 = x1, c.contour.y1 = y1, c.contour.x2 = x2, c.contour.y2 = y2;
    return Hachure(c, Lignes(x1, y1, x2, y2, c.angle, c.espace, Hachure::Variante::Ovale));
  }

  // A filled arc. With `centre`, the hatch is horizontal and one of its lines passes through
  // the centre or `ecart` beside it.
  std::string Part(Generateur& g, Cas& c, bool centre, double ecart) {
    const double cx = g.U(100, 300), cy = g.U(100, 300), r = g.U(20, 120);
    const double debut = centre ? g.U(0, 80) : g.U(0, 360);
    const double balayage = centre ? g.U(std::max(20.0, 100 - debut), 340) : g.U(20, 340);
    f->Add_Arc(cx, cy, r, debut, balayage, 1, 7, 0, true);
    const Objet_Dessin& arc = *f->Liste_Objet.back();
    if (centre) {
      // Horizontal lines fall every spacing below the box's top.
      c.angle = 0;
      const double haut = arc.Max_y - cy - ecart;
      c.espace = haut / std::max(1.0, std::round(haut / g.U(3, 12)));
    }
    c.nom = "pie" + std::string(centre ? " centre " + std::to_string(ecart) : "");
    c.contour.genre = Forme::Secteur;
    c.contour.cx = cx, c.contour.cy = cy, c.contour.r = r;
    c.contour.debut = debut, c.contour.balayage = balayage;
    return Hachure(c, Lignes(arc.Min_x, arc.Min_y, arc.Max_x, arc.Max_y, c.angle, c.espace,
                             Hachure::Variante::Boite));
  }

  // A long wall in elevation, of lines, with a rectangular opening.
  std::string Elevation(Generateur& g, Cas& c) {
    const double x = g.U(0, 50), y = g.U(0, 50), L = g.U(300, 600), h = g.U(40, 80);
    const double ow = g.U(10, 60), oh = g.U(5, h - 10), ox = g.U(x + 20, x + L - ow - 20),
                 oy = g.U(y + 3, y + h - oh - 3);
    c.nom = "elevation";
    c.contour = Poly(Rect(x, y, x + L, y + h));
    Chaine(c.contour.sommets, Trace::Lignes);
    f->Add_Rect(ox, oy, ox + ow, oy + oh, 1, 7, 0, false);
    c.trous.push_back(Poly(Rect(ox, oy, ox + ow, oy + oh)));
    return Hachure(c, LignesPoly(c.contour.sommets, 5, c));
  }
};

}  // namespace

TEST_F(WDessinHachureExacte, EveryHatchCoversExactlyTheChordsOfItsRegion) {
  Generateur g(2718);
  const double ecarts[] = {0, 1e-9, -1e-9, 0.06, -0.06, 0.5, -0.5, 2.5, -2.5};
  int faux = 0, n = 0;
  for (int i = 0; i < 320; ++i, ++n) {
    Cas c;
    c.angle = g.I(5) == 0 ? 0 : g.U(-Pi / 2, Pi / 2);
    c.espace = g.U(1.5, 12);
    std::string d;
    switch (i % 8) {
      case 0:
      case 1:
      case 2: d = RectangleTroue(g, c); break;
      case 3: d = Section(g, c); break;
      case 4: d = i % 16 == 4 ? RectangleArrondi(g, c) : Spline(g, c); break;
      case 5: d = i % 16 == 5 ? Ovale(g, c) : Elevation(g, c); break;
      case 6: d = Part(g, c, false, 0); break;
      default: d = Part(g, c, true, ecarts[(i / 8) % std::size(ecarts)]);
    }
    if (!d.empty()) {
      ++faux;
      ADD_FAILURE() << "outline " << i << ", " << c.nom << ", angle " << c.angle << ", spacing "
                    << c.espace << ": " << d.substr(0, 600);
    }
    Vide();
  }
  EXPECT_EQ(faux, 0) << "of " << n << " outlines";
}

// A square of four lines with a small hole on the hatch's way: nothing of the hatch lies in the
// hole, and every line through it is cut at its edges.
TEST_F(WDessinHachureExacte, AShortChordThroughASmallHoleIsCutOut) {
  struct Trou {
    const char* nom;
    bool ovale;
    double x1, y1, x2, y2;
  } const trous[] = {{"square hole", false, 40, 40, 60, 60}, {"bar of 4 points", true, 42, 42, 46, 46}};
  for (const Trou& t : trous) {
    Cas c;
    c.angle = Pi / 4;
    c.espace = 10;
    c.contour = Poly(Rect(0, 0, 100, 100));
    Chaine(c.contour.sommets, Trace::Lignes);
    Forme trou = Poly(Rect(t.x1, t.y1, t.x2, t.y2));
    if (t.ovale) {
      trou.genre = Forme::Ovale;
      trou.x1 = t.x1, trou.y1 = t.y1, trou.x2 = t.x2, trou.y2 = t.y2;
      f->Add_Oval(t.x1, t.y1, t.x2, t.y2, 1, 7, 0, false);
    } else {
      f->Add_Rect(t.x1, t.y1, t.x2, t.y2, 1, 7, 0, false);
    }
    c.trous.push_back(trou);
    EXPECT_EQ(Hachure(c, LignesPoly(c.contour.sommets, 5, c)), "") << t.nom;
    // The hatch inside the hole, measured along each piece: 3.85 units before the mend.
    const auto& h = dynamic_cast<const Objet_Texture&>(*f->Liste_Objet.back());
    double dansTrou = 0;
    for (std::size_t i = 0; i + 1 < h.Tabx.size(); i += 2)
      for (int k = 0; k < 1000; ++k) {
        const double u = (k + 0.5) / 1000, x = h.Tabx[i] + u * (h.Tabx[i + 1] - h.Tabx[i]),
                     y = h.Taby[i] + u * (h.Taby[i + 1] - h.Taby[i]);
        const double L = std::hypot(h.Tabx[i + 1] - h.Tabx[i], h.Taby[i + 1] - h.Taby[i]) / 1000;
        const double cx = (t.x1 + t.x2) / 2, cy = (t.y1 + t.y2) / 2, rx = (t.x2 - t.x1) / 2,
                     ry = (t.y2 - t.y1) / 2;
        const bool dedans = t.ovale ? std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) < 1
                                    : x > t.x1 && x < t.x2 && y > t.y1 && y < t.y2;
        if (dedans) dansTrou += L;
      }
    EXPECT_LT(dansTrou, 1e-3) << t.nom;
    Vide();
  }
}

// The filled arc of centre (100, 100), radius 50, from 30 degrees over 270, hatched
// horizontally every 10: the line just below the centre keeps its chord from the circle to the
// end radius, and nothing is left outside the circle.
TEST_F(WDessinHachureExacte, TheLineBesideAPiesCentreKeepsItsChord) {
  f->Add_Arc(100, 100, 50, 30, 270, 1, 7, 0, true);
  Cas c;
  c.angle = 0;
  c.espace = 10;
  c.contour.genre = Forme::Secteur;
  c.contour.cx = 100, c.contour.cy = 100, c.contour.r = 50, c.contour.debut = 30,
  c.contour.balayage = 270;
  const Objet_Dessin& arc = *f->Liste_Objet[1];
  const auto lignes = Lignes(arc.Min_x, arc.Min_y, arc.Max_x, arc.Max_y, 0, 10, Hachure::Variante::Boite);
  EXPECT_EQ(Hachure(c, lignes), "");
  const auto& h = dynamic_cast<const Objet_Texture&>(*f->Liste_Objet.back());
  double longueur = 0, y = 0, dehors = 0;
  for (std::size_t i = 0; i + 1 < h.Tabx.size(); i += 2) {
    if (std::abs(h.Taby[i] - 99.94) < 0.05) {
      longueur += std::abs(h.Tabx[i + 1] - h.Tabx[i]);
      y = h.Taby[i];
    }
    for (std::size_t e : {i, i + 1})
      dehors = std::max(dehors, std::hypot(h.Tabx[e] - 100, h.Taby[e] - 100) - 50);
  }
  // From the box's left side (the circle, to the box's sampling) to the end radius at 300°.
  EXPECT_NEAR(y, 99.94, 0.01);
  EXPECT_NEAR(longueur, 100 + (100 - y) / std::tan(Pi / 3) - arc.Min_x, 1e-6);
  EXPECT_NEAR(longueur, 50.02, 0.01);
  EXPECT_LT(dehors, 1e-6);
}
