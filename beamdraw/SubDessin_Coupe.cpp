/*
 * Draws each shape straight onto the sheet, as a rounded rectangle with hook strokes or as a chain
 * of straight strokes, and keeps nothing between calls. y grows downwards. In the chains, 2-point
 * chamfers stand for the bends, so neighbouring strokes must keep sharing their end points.
 */
#include "beamdraw/SubDessin_Coupe.h"

#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "drawing/sheet/WDessin.h"

void SubDessin::Coupe_Cadre(WDessin& w, double x1, double y1, double x2, double y2) {
  w.Add_RRect(x1, y1, x2, y2, 8, 8, Plume_Barre, 7, 0, false);
  // The two hooked ends that close the stirrup at its top-left corner.
  Trait(w, x1 + 8, y1, x1 + 8 + 0.04 * E, y1 + 0.07 * E, Plume_Barre);
  Trait(w, x1, y1 + 8, x1 + 0.04 * E, y1 + 8 + 0.07 * E, Plume_Barre);
}

// Both end ticks are 4-point diagonals pointing inwards and down; they do not scale with E.
void SubDessin::Coupe_Etrier(WDessin& w, double x1, double y1, double x2, double y2) {
  w.Add_RRect(x1, y1, x2, y2, 8, 8, 1, 7, 0, false);
  Trait(w, x2 - 1, y1 + 6, x2 - 5, y1 + 10, Plume_Barre);
  Trait(w, x1, y1 + 8, x1 + 4, y1 + 12, Plume_Barre);
}

// The width is fixed by the strokes at x1 and x1 + 8, so x2 is ignored. The left side stays open
// between the two returns.
void SubDessin::Coupe_Epingle(WDessin& w, double x1, double y1, double /*x2*/, double y2) {
  const double retour = 0.08 * E;
  Trait(w, x1 + 8, y2 - 2, x1 + 8, y1 + 2, Plume_Barre);
  Trait(w, x1, y1 + 2, x1 + 2, y1, Plume_Barre);
  Trait(w, x1 + 2, y1, x1 + 6, y1, Plume_Barre);
  Trait(w, x1 + 6, y1, x1 + 8, y1 + 2, Plume_Barre);
  Trait(w, x1, y1 + 2, x1, y1 + 2 + retour, Plume_Barre);
  Trait(w, x1, y2 - 2, x1 + 2, y2, Plume_Barre);
  Trait(w, x1 + 2, y2, x1 + 6, y2, Plume_Barre);
  Trait(w, x1 + 6, y2, x1 + 8, y2 - 2, Plume_Barre);
  Trait(w, x1, y2 - 2, x1, y2 - 2 - retour, Plume_Barre);
}

void SubDessin::Coupe_Caval(WDessin& w, double x1, double y1, double x2, double y2) {
  const double retour = 0.08 * E;
  Trait(w, x1, y1 + 2, x1 + 2, y1, Plume_Barre);
  Trait(w, x1 + 2, y1, x1 + 6, y1, Plume_Barre);
  Trait(w, x1 + 6, y1, x1 + 8, y1 + 2, Plume_Barre);
  // The return is measured from y1, not from the chamfer's end: at E = 100 it stops at y1 + 8,
  // leaving a 6-point stroke.
  Trait(w, x1 + 8, y1 + 2, x1 + 8, y1 + retour, Plume_Barre);
  Trait(w, x1, y1 + 2, x1, y2 - 2, Plume_Barre);
  Trait(w, x1, y2 - 2, x1 + 2, y2, Plume_Barre);
  Trait(w, x1 + 2, y2, x2 - 2, y2, Plume_Barre);
  Trait(w, x2 - 2, y2, x2, y2 - 2, Plume_Barre);
  Trait(w, x2, y2 - 2, x2, y1 + 2, Plume_Barre);
  Trait(w, x2 - 8, y1 + 2, x2 - 6, y1, Plume_Barre);
  Trait(w, x2 - 6, y1, x2 - 2, y1, Plume_Barre);
  Trait(w, x2 - 2, y1, x2, y1 + 2, Plume_Barre);
  Trait(w, x2 - 8, y1 + 2, x2 - 8, y1 + retour, Plume_Barre);
}
