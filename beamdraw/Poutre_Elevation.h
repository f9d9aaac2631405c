#pragma once
// The parts of a span's elevation that Dessine_Elevation (beamdraw/Dessin_Poutre.h) calls in
// turn. Each reads the elevation's placement from SubDessin (Xd, Yd, Ld, Hd, E), which
// Dessine_Elevation sets first.
struct TPoutre;
class WDessin;

// The outline, the support strokes and names, and for a precast span its hatched part.
void DesPoutreElevation(TPoutre& t, WDessin& w);
// The loads of the preview: a band for the uniform loads, an arrow per typed point load, an
// outline per trapezoidal load; symbols of fixed size, no values.
void DessineCharges(TPoutre& t, WDessin& w);
// The overall dimension line; on the beam sheet also the bar-start chains and the stirrup
// spacing line, which consumes SubCalcul::Espact.
void CotationElevation(TPoutre& t, WDessin& w, bool final);
