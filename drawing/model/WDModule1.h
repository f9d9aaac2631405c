#pragma once
// The drawing style shared by the drawing code: every drawing object, the sheet and the beam
// drawings read it. Its defaults and the CAD program's preferences are set by drawing/style.

namespace WDModule1 {

inline double rex = 0;  // points per centimetre, 72 / 2.54 once the program has started

}  // namespace WDModule1
