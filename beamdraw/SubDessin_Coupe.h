#pragma once
// The transverse-bar shapes of the cross-section. (x1, y1) is the top-left and (x2, y2) the
// bottom-right corner of the shape's box, in points; lengths in metres (hook returns) follow
// the view's scale SubDessin::E, everything else is a fixed size in points.

class WDessin;

namespace SubDessin {

void Coupe_Cadre(WDessin& w, double x1, double y1, double x2, double y2);    // closed stirrup
void Coupe_Caval(WDessin& w, double x1, double y1, double x2, double y2);    // U bar
void Coupe_Etrier(WDessin& w, double x1, double y1, double x2, double y2);   // open stirrup
void Coupe_Epingle(WDessin& w, double x1, double y1, double x2, double y2);  // pin, 8 points wide

}  // namespace SubDessin
