#pragma once
// The texts of a span's point and trapezoidal loads, shared by the note and the curves: forces
// in the run's unit (SubCalcul::coef, nbv decimals), abscissae in m with 2 decimals.

#include <string>

struct TPoutre;
struct TTrapeze;

namespace NoteCalcul {

// Whether point load i (1 to 10) is shown: its two parts add up to more than 0.
bool Charge_Listee(const TPoutre& poutre, int i);
// "G<i> = …   Q<i> = …   X = …"
std::string Texte_Charge_Ponctuelle(const TPoutre& poutre, int i);
// "x1 = …   x2 = …   G1 = …   Q1 = …   G2 = …   Q2 = …"
std::string Texte_Charge_Trapeze(const TTrapeze& t);
// A force or moment in the run's unit: coef · v with nbv decimals.
std::string Force(double v);

}  // namespace NoteCalcul
