#pragma once
// Helpers of the lifting hooks and of the downstand, shared with the title block.

struct TPoutre;

namespace SubCalcul {

// Depth of a floor's underside below the top of the beam, m: its thickness and its offset when
// the floor is cast against the beam (thickness above 0); a separate floor or none takes
// nothing off, whatever its offset says.
double Dessous_Plancher(double epaisseur, double decalage);

// Volume in m³ of the web below the floors over `longueur`, the mean of its two sides. Reads
// Ht and B0.
double Volume_Retombee(const TPoutre& t, double longueur);

// Length in m of the precast element of the current span: the span and a bearing at each end.
double Longueur_Prefa();

// Weight in tonnes of the precast element t: the web width times the mean height below the
// floors on its two sides, times its length, at 2.5 t/m³. Reads Porte, B0 and Ht.
double Poids_Levage(const TPoutre& t);

}  // namespace SubCalcul
