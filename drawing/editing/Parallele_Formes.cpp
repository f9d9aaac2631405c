// The offset copies of the simple shapes: lines moved square to themselves, arcs about their
// centre, and the boxes of rectangles, rounded rectangles and ovals inset or outset.

#include "drawing/editing/Parallele.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <tuple>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace {

Objet_Dessin& Objet(WDessin& w, std::int64_t k) {
  Objet_Dessin* o = w.Liste_Objet.at(static_cast<std::size_t>(k)).get();
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

// Moves copy C of source S to step s on side `cote` (+1 side 1, −1 side 2); false when the
// copy is not to be kept.
using Regle = std::function<bool(Objet_Dessin& C, const Objet_Dessin& S, double s, double cote)>;

// The frame of every shape: side 1 then side 2, copy i made from the source at i x d, then
// deselected and bounded, or taken off again when the rule refuses it; one yield a copy.
void Copies(WDessin& w, std::string_view label, std::int64_t k, std::int64_t nb1, double d1,
            std::int64_t nb2, double d2, const Regle& regle) {
  Garde(label, [&] {
    for (const auto& [nb, d, cote] : {std::tuple{nb1, d1, 1.0}, std::tuple{nb2, d2, -1.0}}) {
      for (std::int64_t i = 1; i <= nb; ++i) {
        w.Clone_Objet(k, false);
        Objet_Dessin& C = Objet(w, w.Dim_Liste);
        if (regle(C, Objet(w, k), static_cast<double>(i) * d, cote)) {
          C.Selected = false;
          C.Min_Max();
        } else {
          w.Dim_Liste -= 1;
          w.Liste_Objet.resize(static_cast<std::size_t>(w.Dim_Liste + 1));
        }
        w.Cede();
      }
    }
  });
}

bool Regle_Ligne(Objet_Dessin& C, const Objet_Dessin& S, double s, double cote) {
  Point& Q0 = C.LPoints.at(0);
  Point& Q1 = C.LPoints.at(1);
  const Point& P0 = S.LPoints.at(0);
  const Point& P1 = S.LPoints.at(1);
  // Taken on the copy before it moves, while its ends are still the source's.
  const double a = Geometrie::Angle2Pt(Q0, Q1);
  const bool memeX = Q0.x == P1.x;
  Q0.x = P0.x + cote * (s * std::sin(a));
  Q1.x = P1.x + cote * (s * std::sin(a));
  if (!memeX) {
    Q0.y = P0.y - cote * (s * std::cos(a));
    Q1.y = P1.y - cote * (s * std::cos(a));
  }
  return true;
}

// Radius − s on side 1, + s on side 2; a circle of negative radius is no copy, one of 0 is.
bool Regle_Arc(Objet_Dessin& C, const Objet_Dessin& S, double s, double cote) {
  double& r = C.LPoints.at(1).x;
  r = cote > 0 ? S.LPoints.at(1).x - s : S.LPoints.at(1).x + s;
  return !(r < 0);
}

// The box inset by s on every edge on side 1, outset on side 2, about the source's centre. A
// box that would come out narrower than nothing would cross its corners and grow again: it is
// no copy, as an arc of negative radius is none; a width or height of exactly 0 is kept.
bool Regle_Boite(Objet_Dessin& C, const Objet_Dessin& S, double s, double cote) {
  const Point& P0 = S.LPoints.at(0);
  const Point& P1 = S.LPoints.at(1);
  Point& Q0 = C.LPoints.at(0);
  Point& Q1 = C.LPoints.at(1);
  const double t = cote * s;  // how far the smaller corner moves in
  auto axe = [t](double p0, double p1, double& q0, double& q1) {
    if (p1 > p0) {
      q0 = p0 + t;
      q1 = p1 - t;
    } else {
      q0 = p0 - t;
      q1 = p1 + t;
    }
    return std::abs(p1 - p0) - 2 * t;  // the copy's size on this axis
  };
  const double largeur = axe(P0.x, P1.x, Q0.x, Q1.x);
  const double hauteur = axe(P0.y, P1.y, Q0.y, Q1.y);
  return !(largeur < 0) && !(hauteur < 0);
}

}  // namespace

void DoParalleleLine(WDessin& w, platform::Graphics&, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2) {
  Copies(w, "WDessin:DoParalleleLine", k, Nb1, D1, Nb2, D2, Regle_Ligne);
}

void DoParalleleArc(WDessin& w, platform::Graphics&, std::int64_t k, std::int64_t Nb1, double D1,
                    std::int64_t Nb2, double D2) {
  Copies(w, "WDessin:DoParalleleArc", k, Nb1, D1, Nb2, D2, Regle_Arc);
}

void DoParalleleRect(WDessin& w, platform::Graphics&, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2) {
  Copies(w, "WDessin:DoParalleleRect", k, Nb1, D1, Nb2, D2, Regle_Boite);
}

void DoParalleleRRect(WDessin& w, platform::Graphics&, std::int64_t k, std::int64_t Nb1,
                      double D1, std::int64_t Nb2, double D2) {
  Copies(w, "WDessin:DoParalleleRRect", k, Nb1, D1, Nb2, D2, Regle_Boite);
}

void DoParalleleOval(WDessin& w, platform::Graphics&, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2) {
  Copies(w, "WDessin:DoParalleleOval", k, Nb1, D1, Nb2, D2, Regle_Boite);
}
