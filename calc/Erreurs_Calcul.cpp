/*
 * Turns the calculation's error flags, and the spans a run left out, into French text.
 * Textes_Erreurs reads the shared FlErcal and Texte_Erreur the shared strut stresses at the moment
 * of the call, so they describe the current state, while Texte_Poutres_Ecartees depends on its
 * argument alone.
 */
#include "calc/Erreurs_Calcul.h"

#include <algorithm>
#include <cstddef>

#include "records/Module1.h"
#include "calc/SubCalcul.h"

namespace SubCalcul {

std::string Texte_Erreur(int i) {
  switch (i) {
    case 12: return "- Bétonnage incorrect";
    case 11: return "- Aciers comprimés en travée";
    case 10: return "- Tau u > Tau u ultime";
    case 9: return "- Mu > 0,48";
    case 8: return "- Mf2 > 0,4 Ms";
    case 7: return "- Mf2 > 0,4 Mu";
    case 6: return "- Mf2 > 0,4 Ms";
    case 5: return "- Sigma S' > Sigma S";
    case 4: return "- Mu1 hors limite";
    case 3:
      return "- Appui droit trop petit : Contrainte bielle = " + Module1::rtoa(Sigma_bielle_droite, 2) + " MPa.";
    case 2:
      return "- Appui gauche trop petit : Contrainte bielle = " + Module1::rtoa(Sigma_bielle_gauche, 2) + " MPa.";
    case 1: return "- Aciers comprimés sur appui";
    default: return {};
  }
}

std::vector<std::string> Textes_Erreurs() {
  std::vector<std::string> v;
  // Slot 0 of FlErcal is passed over, as Texte_Erreur has no text for it.
  for (int i = 12; i >= 1; --i)
    if (FlErcal[static_cast<std::size_t>(i)]) v.push_back(Texte_Erreur(i));
  return v;
}

std::string Texte_Poutres_Ecartees(const Poutres_Ecartees& ecartees) {
  if (ecartees.empty()) return {};
  std::string t = ecartees.size() == 1 ? "Une poutre n'a pas été dessinée :" : "Des poutres n'ont pas été dessinées :";
  // A cover too large for every section names each beam for the same reason: one paragraph
  // says it for all of them, in the order the run met them.
  std::vector<std::pair<std::string, std::vector<int>>> raisons;
  for (const auto& [numero, raison] : ecartees) {
    // Reasons share a paragraph only when their texts match exactly.
    auto r = std::find_if(raisons.begin(), raisons.end(), [&](const auto& x) { return x.first == raison; });
    // Growing the vector may invalidate r, hence the iterator taken back from insert.
    if (r == raisons.end()) r = raisons.insert(raisons.end(), {raison, {}});
    r->second.push_back(numero);
  }
  for (const auto& [raison, numeros] : raisons) {
    t += numeros.size() == 1 ? "\n\nPoutre " : "\n\nPoutres ";
    // With 1, 2 and 4, k = 1 adds a comma and k = 2, the last, adds " et ", giving "1, 2 et 4"; a
    // repeated number is printed again.
    for (std::size_t k = 0; k < numeros.size(); ++k)
      t += (k == 0 ? "" : k + 1 == numeros.size() ? " et " : ", ") + std::to_string(numeros[k]);
    t += " : " + raison;
  }
  return t;
}

}  // namespace SubCalcul
