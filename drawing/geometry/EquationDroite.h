#pragma once
// The straight line of one outline edge, as the edge loops intersect it.

struct EquationDroite {
  double ad = 0;    // slope; for a vertical edge, its abscissa
  double bd = 0;    // intercept (y at x = 0); 0 for a vertical edge
  bool dd = false;  // not vertical: the line is y = ad·x + bd; else x = ad
};
