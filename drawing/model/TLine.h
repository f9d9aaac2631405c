#pragma once
// One straight segment of a texture cell, in the cell's own frame.
#include "drawing/geometry/Point.h"

struct TLine {
  Point Pt1;
  Point Pt2;

  // First end's x and y, then the second end's; the two points the line owns are changed in
  // place, so a reference taken to one of them sees the new values.
  void Affecte(double x1, double y1, double x2, double y2) {
    Pt1.x = x1;
    Pt1.y = y1;
    Pt2.x = x2;
    Pt2.y = y2;
  }
};
