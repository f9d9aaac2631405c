#pragma once
// Moving, mirroring and aligning the selection, editing operations of the sheet. Each selected object
// moves or reflects by its own operation, in the order of the selection list (an index listed
// twice is handled twice); groups play no part. Nothing is drawn anyone sees, and the
// selection rectangle keeps the box it held.
#include <cstdint>

class WDessin;

// Shifts every selected object by (dx, dy). With Fl_Dessine each would draw itself into a
// scratch picture nobody sees: here there is none, and nothing is drawn.
void Liste_Move(WDessin& f, double dx, double dy, bool Fl_Dessine);
// Reflects the selected objects about the vertical (DoMirrorH) or horizontal (DoMirrorV)
// centre line of the selection box, which Calcul_RectSelect writes into object 0 first.
void DoMirrorH(WDessin& f);
void DoMirrorV(WDessin& f);
// Aligns the selection on an edge or centre line of its box: mode 1 left, 2 horizontal centre,
// 3 right, 4 top, 5 vertical centre, 6 bottom; any other mode moves nothing. A group's selected
// members move as one block, their box aligned. Along one axis only.
void DoAlign(WDessin& f, std::int64_t mode);
