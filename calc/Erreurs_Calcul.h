#pragma once
// The texts of the calculation error flags, as the error list, the title block and the note
// show them: one line per set flag, from flag 12 down to flag 1.

#include <string>
#include <utility>
#include <vector>

namespace SubCalcul {

// The text of flag i (1 to 12) of FlErcal; the strut flags 2 and 3 carry the strut stress the
// design left. Empty for any other i.
std::string Texte_Erreur(int i);

// The texts of the flags set in FlErcal, flag 12 first.
std::vector<std::string> Textes_Erreurs();

// The spans of a run left out of the sheets, by number, each with its reason.
using Poutres_Ecartees = std::vector<std::pair<int, std::string>>;

// The run's report of those spans, one paragraph a reason: "Poutre 3 : <raison>", "Poutres 1, 2
// et 4 : <raison>" when several share it. Empty when there is none.
std::string Texte_Poutres_Ecartees(const Poutres_Ecartees& ecartees);

}  // namespace SubCalcul
