#pragma once
// The drawing style shared by the drawing code. Only the scale factor the application sets at
// start lives here until the style settings join it.

namespace WDModule1 {

inline double rex = 0;  // points per centimetre, 72 / 2.54 once the program has started

}  // namespace WDModule1
