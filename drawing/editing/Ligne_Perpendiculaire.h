#pragma once
// The perpendicular construction line, an editing operation of the sheet: the line
// Liste_Objet(Num_Ligne) is laid through (x, y) at right angles to the reference object
// Liste_Objet(Ref_Perp), from its foot on the reference to the point, then bounded and drawn
// once into g. The reference is a line (taken unbounded), the polygon edge Ref_Perp_Poly (a
// foot off the edge shifts the line onto the nearer vertex), an oval, an arc (a foot off its
// span lays the line along the radius through the nearer end), or the box of anything else.
//
// A foot the Newton solver cannot find (a perpendicular from a circle's centre), or a point
// beyond a corner of a box, leaves the line's points as they were; it is bounded and drawn all
// the same. A run-time failure ends in the crash report "WDessin:Ligne_Perpendiculaire".
#include <cstdint>

class WDessin;
namespace platform {
class Graphics;
}

void Ligne_Perpendiculaire(WDessin& f, std::int64_t Num_Ligne, double x, double y,
                           platform::Graphics& g);
