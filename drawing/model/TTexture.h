#pragma once
// A texture cell: segments drawn in a cell that repeats every Pasdeduplication.x across and
// Pasdeduplication.y down. Segments may leave the cell so that neighbouring cells join.
#include <vector>

#include "drawing/geometry/Point.h"
#include "drawing/model/TLine.h"

class FluxTexte;

struct TTexture {
  Point Pasdeduplication;       // the repeat step: cell width in x, cell height in y
  std::vector<TLine> TabLines;  // the segments, in the order they were appended

  // Appends the segment from (x1, y1) to (x2, y2); earlier segments are untouched.
  void New_Line(double x1, double y1, double x2, double y2);
  // Writes the cell one value a line: the last index of TabLines (-1 when empty), the two
  // steps, then x1, y1, x2, y2 of each segment. The cell is not changed.
  void Fichier_Texte(FluxTexte& flux) const;
};
