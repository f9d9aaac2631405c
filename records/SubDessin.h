#pragma once
// The scales of the moment and shear curves. They belong to the drawing module, but the curve
// scales dialog sets them and the settings start them, so they live with the records that both
// reach. Neither file keeps them: every start of the program has 10 and 10.

namespace SubDessin {

inline double EchM = 10;  // cm of drawing per MN.m (mm per 0.1 MN.m) of the moment curves
inline double EchT = 10;  // cm of drawing per MN (mm per 0.1 MN) of the shear curves

}  // namespace SubDessin
