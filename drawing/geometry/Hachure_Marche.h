#pragma once
// The hatch walk: parallel hatch lines laid across an axis-aligned box, one spacing apart, the
// two ends of each line walking along the edges of the box so that no clipping arithmetic is
// needed. The sheet's `Hachure_Rect` appends each line whole; its `Hachure_Oval` keeps the chord
// that the ellipse inscribed in an oval cuts from it.
#include <functional>

namespace Hachure {

// One hatch line: from its first end A to its second end B, both on the edges of the box.
using PoseLigne = std::function<void(double ax, double ay, double bx, double by)>;

enum class Variante {
  Boite,  // the box walk: in a first-spacing stride of the rising family, A and B stop moving in
          // x together
  Ovale   // the oval walk: only A's x-steps run out there
};

// Walks the lines over the box (x1, y1)–(x2, y2), x1 <= x2 and y1 <= y2, at `angle` (radians,
// lines along (cos angle, −sin angle)), spacings `space1` and, when positive, `space2`
// alternating, and with `flDouble` a second family at right angles. Nothing happens unless
// space1 > 0; the result says whether the walk ran. An angle of 91 degrees or more either way
// is folded by half turns into −90..90 degrees, which lays the same lines: the walk would never
// end otherwise.
bool Marche(double x1, double y1, double x2, double y2, double angle, double space1,
            double space2, bool flDouble, Variante variante, const PoseLigne& pose);

}  // namespace Hachure
