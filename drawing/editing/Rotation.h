#pragma once
// Turning the selection, an editing operation of the sheet: by `Angle` radians (from +x towards
// +y), about the selection box's centre with Centre_Selection, else each object about its own
// box's centre and each group about its selected members' box's centre. Rectangles, rounded
// rectangles and ovals that are not circles are first replaced by polygons of their outline at
// their index, which keep their group; a circle moves with its turned centre and stays a
// circle; a picture does not turn. The second argument changes nothing.
class WDessin;

void DoRotate(WDessin& f, double Angle, bool, bool Centre_Selection);
