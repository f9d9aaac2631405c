#pragma once
// Dashed outlines. An object loads its pattern once with Init_Dessin_Pointille, then hands the
// edges of its outline in drawing order to the thin routine (pen below 2 device units) or the
// thick one. The phase (the element in progress and how much of it is laid down) stays in the
// globals between edges, so the dashes run on across corners instead of restarting.
//
// Edges come in device units ((coordinate + offset) × zoom) and the zoom comes again as the
// scale, which multiplies every pattern length. Positions stay reals; a point is rounded only
// when it is handed to the drawing context, so rounding never accumulates along an edge.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Graphics;
}
struct TPointille;

namespace Dessine_Pointille {

// The loaded pattern, in points: first dash, first gap, second dash, second gap; Pas is their
// sum, the period.
inline double LPointilleDP_dl1 = 0;
inline double LPointilleDP_de1 = 0;
inline double LPointilleDP_dl2 = 0;
inline double LPointilleDP_de2 = 0;
inline double Pas = 0;
// The element in progress: 0 none (the next point starts a period), 1 first dash, 2 first
// gap, 3 second dash, 4 second gap; L_Des is how much of it is laid down, in device units.
inline std::int64_t encours = 0;
inline double L_Des = 0;
// The dash piece of the thick routine: positions 1-2 start corner on side A, 3-4 end corner on
// side A, 5-6 end corner on side B, 7-8 start corner on side B (0 unused); empty between calls.
inline std::vector<double> MPointsdou;
inline std::vector<std::int64_t> MPointsint;

// Loads a pattern and starts a new period at the next point.
void Init_Dessin_Pointille(const TPointille& motif);
// The same from an object's shared pattern; none is a run-time failure passed to the caller.
void Init_Dessin_Pointille(const std::shared_ptr<TPointille>& motif);

// One edge from (x1, y1) to (x2, y2), each dash a line of the current pen.
void Dessine_Ligne_fine_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2,
                                      double y2, double echelle);

// One edge given as the quadrilateral a solid outline would fill: A0 (x1, y1) and B0 (x2, y2)
// at its start, A1 (x3, y3) and B1 (x4, y4) at its end, side A from A0 to A1 and side B from B0
// to B1. Each dash is filled as a quadrilateral along the centre line; a dash cut square past
// the end of its side is pulled back onto the side's end (onto the mitre at a mitred joint).
void Dessine_Ligne_epaisse_Pointille_Old(platform::Graphics& g, double x1, double y1, double x2,
                                         double y2, double x3, double y3, double x4, double y4,
                                         double echelle, double largeur);

// Corrects in place the piece in MPointsdou against the edge A0, B0, A1, B1 (same order).
void TestMPoints(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4);

}  // namespace Dessine_Pointille
