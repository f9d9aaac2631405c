#pragma once
// The lasso selection, an editing operation of the sheet: the sheet's last object, a polygon,
// is the lasso. Every object of an editable layer (the active one, or a visible one with
// Fl_AttirWALayers) lying wholly inside it has its selection inverted; the selection list is
// rebuilt in ascending order, groups kept all or nothing; the selection rectangle takes the
// lasso's box; and the lasso leaves the sheet.
//
// The lasso's box is brought up to date first (a polygon completed by Add_PointToPolygon still
// has its first vertex's). When the last object is no polygon, or the sheet holds no drawing
// object, nothing changes. A run-time failure ends in "WDessin:Select_In_Polygon".
class WDessin;

void Select_In_Polygon(WDessin& f);
