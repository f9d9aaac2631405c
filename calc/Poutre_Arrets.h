#pragma once
// Helpers of the bar detailing that the tests reach directly.

namespace SubCalcul {

// Diameter (mm) of the 0.15 M0 bars when Nb_barres bars must supply Manque cm² more than the
// top assembly bars: 20 √(a / π) of the area a per bar, rounded, taken to the next even
// number above it and to an available diameter. 0 when there are no bars to share it.
int Diametre_015M0(double Manque, int Nb_barres);

}  // namespace SubCalcul
