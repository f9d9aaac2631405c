#pragma once
// Helpers of the lifting hooks that the tests reach directly.

struct TPoutre;

namespace SubCalcul {

// Length in m of the precast element of the current span: the span and a bearing at each end.
double Longueur_Prefa();

// Weight in tonnes of the precast element t: the web width times the mean height below the
// floors on its two sides, times its length, at 2.5 t/m³. Reads Porte, B0 and Ht.
double Poids_Levage(const TPoutre& t);

}  // namespace SubCalcul
