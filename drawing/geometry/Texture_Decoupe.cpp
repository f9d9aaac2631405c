#include "drawing/geometry/Texture_Decoupe.h"

#include <cmath>

namespace Texture {

namespace {

bool Sur(Pt c, Pt p1, Pt p2, double tol) { return Hachure::Sur_Segment(c.x, c.y, p1.x, p1.y, p2.x, p2.y, tol); }

double Distance(Pt a, Pt b) { return Geometrie::Distance(a.x, a.y, b.x, b.y); }

// Of two crossings that both lie on the segment, the one farther from its inside end E: an end
// lying on the outline is itself a crossing, and taking it would keep a zero-length piece and
// lose the chord.
Pt Sortie(Pt E, Pt c1, bool on1, Pt c2, bool on2) {
  if (on1 && on2) return Distance(E, c2) > Distance(E, c1) ? c2 : c1;
  return on1 ? c1 : c2;
}

}  // namespace

std::vector<Piece> Decoupe_Rect(Pt p1, Pt p2, const Geometrie::Boite& b, Pt c0, Pt c1, double tol,
                                Hachure::Ligne& l) {
  l = {p1.x, p1.y, p2.x, p2.y};
  const auto dedans = [&](Pt p) { return Geometrie::inBox(p.x, p.y, b.x1, b.y1, b.x2, b.y2); };
  const bool in1 = dedans(p1), in2 = dedans(p2);
  if (in1 && in2) return {{p1, p2}};
  int trouves = 0;
  if (!Hachure::Intersection_Ligne_Rect(l, b, c0.x, c0.y, c1.x, c1.y, &trouves)) return {};
  // A line through a corner alone: that corner is both crossings, not the corner and the
  // segment's own second end.
  if (trouves == 1) {
    l.x2 = l.x1;
    l.y2 = l.y1;
  }
  const Pt C1{l.x1, l.y1}, C2{l.x2, l.y2};
  const bool on1 = Sur(C1, p1, p2, tol), on2 = Sur(C2, p1, p2, tol);
  if (on1 && on2) return {{C1, C2}};
  if (!on1 && !on2) return {};
  const Pt C = on1 ? C1 : C2;
  if (in1) return {{p1, C}};
  return {{C, p2}};
}

std::vector<Piece> Decoupe_Ovale(Pt p1, Pt p2, const Geometrie::Boite& b, double tol, Hachure::Ligne& l) {
  l = {p1.x, p1.y, p2.x, p2.y};
  if (!Hachure::Intersection_Ligne_Oval(l, b)) return {};
  const auto dedans = [&](Pt p) { return Geometrie::inEllipse(p.x, p.y, b.x1, b.y1, b.x2, b.y2); };
  const bool in1 = dedans(p1), in2 = dedans(p2);
  if (in1 && in2) return {{p1, p2}};
  const Pt C1{l.x1, l.y1}, C2{l.x2, l.y2};
  const bool on1 = Sur(C1, p1, p2, tol), on2 = Sur(C2, p1, p2, tol);
  if (in1 || in2) {
    const Pt E = in1 ? p1 : p2;
    return {{E, Sortie(E, C1, on1, C2, on2)}};
  }
  if (on1 && on2) return {{C1, C2}};
  return {};
}

std::vector<Piece> Decoupe_Contour(Pt p1, Pt p2, const Hachure::Aretes& aretes, const Hachure::Contient& dedans,
                                   Hachure::Jugement jugement) {
  std::vector<Pt> croisements = aretes.Croisements_Ligne(p1, p2).segment;
  if (croisements.empty()) {
    if (dedans(p1.x, p1.y) || dedans(p2.x, p2.y)) return {{p1, p2}};
    return {};
  }
  Hachure::Ordonne_Depuis(croisements, p1);
  std::vector<Piece> pieces;
  Hachure::Morceaux(
      p1, p2, croisements, dedans,
      [&](Pt debut, Pt fin, bool in) {
        if (in) pieces.push_back({debut, fin});
      },
      jugement);
  return pieces;
}

std::vector<Piece> Decoupe_Arc(Pt p1, Pt p2, const std::vector<Geometrie::XY>& sol,
                               const Geometrie::ArcGeom& arc, double tol, double tolZoom) {
  const long n = long(sol.size()) - 1;
  if (n < 0) return {};
  const auto P = [&](long k) { return Pt{sol[std::size_t(k)].x, sol[std::size_t(k)].y}; };
  // A test of a crossing that was not found is false.
  const auto on = [&](long k) { return k <= n && Sur(P(k), p1, p2, tol); };
  const auto dedans = [&](Pt p) { return Geometrie::inSector(p.x, p.y, arc.cx, arc.cy, arc.r, arc.startDeg, arc.sweepDeg); };
  // Where a case would read a crossing that was not found: cut at the crossings on the segment
  // and keep the pieces whose midpoint lies in the sector.
  const auto aux_coupures = [&] {
    std::vector<Piece> pieces;
    for (const auto& m : Hachure::Decoupe_Arc_Aux_Coupures({p1.x, p1.y}, {p2.x, p2.y}, sol, arc, false, tol))
      pieces.push_back({{m.a.x, m.a.y}, {m.b.x, m.b.y}});
    return pieces;
  };
  // Two pieces around the radius crossings 2 and 3 as seen from S: the farther one to `fin`
  // first, then S to the nearer one.
  const auto aux_rayons = [&](Pt S, Pt fin, double t) -> std::vector<Piece> {
    if (n < 3) return aux_coupures();
    if (Sur(P(3), S, P(2), t)) return {{P(2), fin}, {S, P(3)}};
    return {{P(3), fin}, {S, P(2)}};
  };
  const bool in1 = dedans(p1), in2 = dedans(p2);
  const bool on2 = on(2);
  if (in1 && in2) {
    if (n <= 1 || !on2) return {{p1, p2}};
    return aux_rayons(p1, p2, tol);
  }
  const bool on0 = on(0), on1 = on(1);
  if (in1 || in2) {
    const Pt E = in1 ? p1 : p2;
    const bool aQ = on0 || on1;
    if (n <= 1) {
      if (!aQ && n < 1) return aux_coupures();
      return {{E, Sortie(E, P(0), on0, n >= 1 ? P(1) : P(0), on1)}};
    }
    if (aQ) {
      const Pt Q = Sortie(E, P(0), on0, P(1), on1);
      if (on2) return aux_rayons(E, Q, tolZoom);
      return {{E, Q}};
    }
    if (on2) return {{E, P(2)}};
    if (n < 3) return aux_coupures();
    return {{E, P(3)}};
  }
  const bool on3 = on(3);
  if (!on0 && !on1 && !on2 && !on3) return {};
  if (on0 && on1) {
    if (n == 3) return aux_rayons(P(0), P(1), tolZoom);
    return {{P(0), P(1)}};
  }
  if (on0) {
    if (on3) return {{P(0), P(3)}};
    if (n < 2) return aux_coupures();
    return {{P(0), P(2)}};
  }
  if (on3) return {{P(1), P(3)}};
  if (n < 2) return aux_coupures();
  return {{P(1), P(2)}};
}

std::optional<Pavage> Paves(double w, double h, double cw, double ch) {
  if (!(cw > 0) || !(ch > 0) || !(w > 0) || !(h > 0)) return std::nullopt;
  const double colonnes = std::trunc(w / cw), rangees = std::trunc(h / ch);
  if (!std::isfinite(colonnes) || !std::isfinite(rangees)) return std::nullopt;
  // A tiny cell over a large box would run for hours: such a shape gets nothing.
  if (!((colonnes + 1) * (rangees + 1) <= Tuiles_Max)) return std::nullopt;
  return Pavage{std::int64_t(colonnes), std::int64_t(rangees)};
}

}  // namespace Texture
