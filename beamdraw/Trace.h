#pragma once
// The few ways the beam drawings put ink on the sheet: every line and text of theirs is black,
// has no arrow head and no background, so only what varies is passed.
#include <string>

#include "drawing/sheet/WDessin.h"

namespace SubDessin {

// Pens of the beam drawings, points.
inline constexpr double Plume_Barre = 1.25;    // bars and transverse-bar shapes
inline constexpr double Plume_Contour = 0.75;  // concrete outlines
inline constexpr double Plume_Cote = 0.25;     // dimension lines, ticks, leaders

inline void Trait(WDessin& w, double x1, double y1, double x2, double y2, double plume) {
  w.Add_Line(x1, y1, x2, y2, plume, 7, false, false);
}

// A text of size 12 in Helvetica whose baseline passes through (x, y); alignement 0 starts the
// text at x, 2 ends it there.
inline void Texte(WDessin& w, const std::string& s, double x, double y, int alignement = 0) {
  w.Add_String(s, x, y, 12, alignement, false, false, false, 7, 0, "Helvetica", false, 0);
}

// A bar of the section diagram: a black disc 4 points across, its box's bottom-left corner at
// (x, y).
inline void Point_Barre(WDessin& w, double x, double y) { w.Add_Oval(x, y, x + 4, y - 4, 1, 7, 7, true); }

// A length v in metres written in centimetres, with one decimal only when v is not a whole
// number of centimetres to the nearest millimetre.
int Decimales_Centimetres(double v);
std::string Texte_Centimetres(double v);

}  // namespace SubDessin
