#pragma once
// The standard palette: drawing objects and layers hold colour indexes, 0 to 255, into it.
// 7 is black, the ink of the beam drawings; 0 is white.
#include <vector>

#include "platform/core/Graphics.h"

namespace WDModule1 {

// One entry until SetPalStandart fills the 256 colours, at start.
inline std::vector<platform::Color> mColors(1);

// The box shown in place of text too small to read.
inline constexpr platform::Color GrisTexteIlisible{0x7E, 0x7E, 0x7E};

// Fills mColors with the 256 standard colours, whatever it held.
void SetPalStandart();

// The standard colour of an index (the table SetPalStandart copies).
platform::Color CouleurStandard(int index);

}  // namespace WDModule1
