#pragma once
// Parallel copies of the shapes of a sheet: for a shape, Nb1 copies on its side 1 and Nb2 on
// its side 2, copy i lying i x D1 (or i x D2) away from it. Copies are appended after the
// sheet's last object, unselected and with their box recomputed; the source and the selection
// are left alone, and nothing is drawn: g is only handed on.
//
// Side 1 of a polygon is its inside, side 2 its outside. Side 1 of a line is the side its
// direction turned a quarter turn from +y toward +x points to; of an arc, of a rectangle, of a
// rounded rectangle and of an oval, the inside (smaller radius, inset box).
#include <cstdint>

class WDessin;

namespace platform {
class Graphics;
}

// The copies of every selected object, in the order of the selection: lines, arcs, ovals,
// polygons, splines (as polygons through their computed outline), rectangles and rounded
// rectangles; texts, hatches and pictures get none.
void DoParallele(WDessin& w, platform::Graphics& g, std::int64_t Nb1, double D1, std::int64_t Nb2,
                 double D2);

// The copies of polygon k, edge by edge with mitre corners. When Fl_Termine, each copy is
// deselected and its box recomputed; otherwise it keeps the source's flag and box. A polygon
// of fewer than two vertices gets no copies.
void DoParallelePolygon(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1,
                        double D1, std::int64_t Nb2, double D2, bool Fl_Termine);

// The copies of line k, moved square to itself.
void DoParalleleLine(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2);
// The copies of arc k about its centre, radius − i x D1 then + i x D2; one of negative radius
// is dropped.
void DoParalleleArc(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1, double D1,
                    std::int64_t Nb2, double D2);
// The copies of the box of rectangle, rounded rectangle or oval k, inset by i x D1 then outset
// by i x D2 on every edge about its centre; one that would turn inside out is dropped. A
// rounded rectangle's copies keep its corner diameters.
void DoParalleleRect(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2);
void DoParalleleRRect(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1,
                      double D1, std::int64_t Nb2, double D2);
void DoParalleleOval(WDessin& w, platform::Graphics& g, std::int64_t k, std::int64_t Nb1, double D1,
                     std::int64_t Nb2, double D2);
