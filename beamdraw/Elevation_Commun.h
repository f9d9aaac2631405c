#pragma once
// What the bar families of the elevation share: the size of a hook and the vertical scale.
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"

namespace SubDessin {

// How far above the top face the dimension of a top bar's length inside a support runs: next
// to the bar it measures, just over the marks' row (14 points high, from 22 to 8 above the
// face), so that neither pushes the other along the bar.
inline constexpr double Cote_Courte = 28;
// The marks' row over the top face, points: the level a mark is asked at, its frame from 22
// (Placement's frame top 6 over it) to 8 above the face, where its leader starts down to its bar.
inline constexpr double Rang_Marques_Dessus = 16;
inline constexpr double Pied_Cadres_Dessus = 8;

// The run, each way, of a hook 15 diameters long (d mm) bent at 45 degrees, points at the
// view's scale; 1.414 as the drawings have always had it, not the exact square root of 2.
inline double Crochet(double d) { return 0.015 * d * E / 1.414; }

// Points per metre of height in the elevation. A span without a height draws its heights flat
// rather than divide by it.
inline double Echelle_Verticale() { return SubCalcul::Ht > 0 ? Hd / SubCalcul::Ht : 0; }

}  // namespace SubDessin
