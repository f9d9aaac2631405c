#pragma once
// Cutting lines by a shape: the sheet's cut command, which takes its cutter from the selection,
// and the operations that cut one line by one kind of shape. An operation changes the line at
// the index it is given (its points and box), may append pieces of it as copies after the last
// object, and marks a line to be removed by setting its Selected flag; the command removes what
// is marked and empties the selection. Every other object keeps its index.
//
// The flags handed down by the command: keepOutside keeps the parts of a line outside the shape
// (else the part inside), markMissed marks a line whose infinite line misses the shape,
// extendToShape lets a line reach crossings beyond its ends. Each operation reads them as its
// own comment says. `tolerance` is the on-segment distance, 3 device units at the sheet's zoom.
#include <cstdint>

class WDessin;
class Objet_Dessin;
class Objet_Spline;

// Cuts every line of the sheet (allLines), or the selected lines, by the first selected
// rectangle, oval, rounded rectangle, polygon, spline or arc; marked objects are removed from
// index removeAbove + 1 on in the selected-lines mode, from 1 on in the other. Nothing changes,
// not even the selection, when no selected object is a cutter.
void CutLineswithRO(WDessin& w, bool allLines, bool keepOutside, bool markMissed, bool extendToShape,
                    std::int64_t removeAbove);

// Makes line lineIndex end on object targetIndex (a line, rectangle, rounded rectangle as its
// box, oval, polygon edge under the target pick, or arc): trimmed on the line pick's side when
// the crossing is on it, else stretched by its nearer end. A line target is fitted to the same
// point by the target pick. No crossing: nothing changes.
void ProlongAndCutLines(WDessin& w, double lineX, double lineY, double targetX, double targetY,
                        std::int64_t lineIndex, std::int64_t targetIndex);

// One line by the ellipse inscribed in the shape's box, or by its box (a rectangle, a rounded
// rectangle without its rounding).
void CutLinesWithOval(WDessin& w, std::int64_t index, const Objet_Dessin* shape, bool keepOutside,
                      bool markMissed, bool extendToShape, double tolerance);
void CutLinesWithRect(WDessin& w, std::int64_t index, const Objet_Dessin* shape, bool keepOutside,
                      bool markMissed, bool extendToShape, double tolerance);

// One line by the sector of an arc (its curve and its two radii). With keepOutside false the
// on-segment tests use the sheet's own 3 / zoom, and neither markMissed (but for a line whose
// search finds nothing) nor tolerance is read.
void CutLinesWithArc(WDessin& w, std::int64_t index, const Objet_Dessin* arc, bool keepOutside,
                     bool markMissed, bool extendToShape, double tolerance);

// One line by the outline of a polygon (its points) or of a spline (its computed outline), whose
// edge table the caller has built in Geometrie::Tab_EquaDroite. With Fl_Prolonge the line's ends
// first move along it onto the nearest crossings beyond them (when the outline crosses the
// segment, only an end on the side that remains). A crossed line is replaced by its pieces cut
// at every crossing, appended after the last object, and marked: Fl_Exterieur drops the pieces
// inside, Fl_Interieur those outside. An uncrossed line wholly on the side that goes is marked.
void CutLinesWithPolygon(WDessin& w, std::int64_t Num_Ligne, const Objet_Dessin* Contour, bool Fl_Exterieur,
                         bool Fl_Interieur, bool Fl_Prolonge);
void CutLinesWithSpline(WDessin& w, std::int64_t Num_Ligne, const Objet_Spline* Contour, bool Fl_Exterieur,
                        bool Fl_Interieur, bool Fl_Prolonge);
