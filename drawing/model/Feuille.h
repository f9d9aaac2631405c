#pragma once
// What the drawing objects need of the sheet they are drawn on, without knowing the sheet
// itself (drawing/sheet sits above the objects). The drawing sheet derives from it and keeps
// these fields as its own.
#include <cstdint>

class Feuille {
 public:
  virtual ~Feuille() = default;

  bool RoundPen = false;             // thick lines are drawn with round ends
  std::int64_t Ref_Perp_Poly = 0;    // the edge of a polygon or spline that the last hit test hit
};
