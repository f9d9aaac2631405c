/*
 * Builds one-line load texts, passing forces through Force so they share one unit and precision,
 * while abscissae are written unscaled.
 */
#include "beamdraw/Textes_Charges.h"

#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"

namespace NoteCalcul {

std::string Force(double v) { return Module1::rtoa(SubCalcul::coef * v, SubCalcul::nbv); }

// The signed sum decides: 10 and -4 are listed, 10 and -10 are not.
bool Charge_Listee(const TPoutre& poutre, int i) { return poutre.Ch[i][1] + poutre.Ch[i][2] > 0; }

// Columns 1, 2 and 3 of Ch[i] hold G, Q and the abscissa; i is written as given.
std::string Texte_Charge_Ponctuelle(const TPoutre& poutre, int i) {
  const std::string n = std::to_string(i);
  return "G" + n + " = " + Force(poutre.Ch[i][1]) + "   Q" + n + " = " + Force(poutre.Ch[i][2]) +
         "   X = " + Module1::rtoa(poutre.Ch[i][3], 2);
}

std::string Texte_Charge_Trapeze(const TTrapeze& t) {
  return "x1 = " + Module1::rtoa(t.x1, 2) + "   x2 = " + Module1::rtoa(t.x2, 2) + "   G1 = " + Force(t.G1) +
         "   Q1 = " + Force(t.Q1) + "   G2 = " + Force(t.G2) + "   Q2 = " + Force(t.Q2);
}

}  // namespace NoteCalcul
