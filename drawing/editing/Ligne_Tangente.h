#pragma once
// The tangent construction line, an editing operation of the sheet: the line
// Liste_Objet(Num_Ligne) is laid from its point of contact with the curve of the reference
// object Liste_Objet(Ref_Perp) — an oval's ellipse or an arc's circle — to (x, y), then
// bounded and drawn once into g. When the contact falls off an arc's span, the line is laid on
// the tangent at the arc's end nearer to the point, from that end to the point's projection.
//
// A reference that is neither an oval nor an arc has no tangent, and a point inside the curve
// none the solver can find: the line keeps its points, and is bounded and drawn all the same.
// A run-time failure ends in the crash report "WDessin:Ligne_Tangente".
#include <cstdint>

class WDessin;
namespace platform {
class Graphics;
}

void Ligne_Tangente(WDessin& f, std::int64_t Num_Ligne, double x, double y, platform::Graphics& g);
