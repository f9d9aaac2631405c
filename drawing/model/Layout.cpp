#include "drawing/model/Layout.h"

#include "base/Garde.h"
#include "drawing/model/Champs.h"

std::string Layout::Fichier_Texte() const {
  return Garde("Layout:Fichier_Texte", [&] {
    std::string ligne = Name + '\t' + std::to_string(Activ_Layer) + '\t' +
                        std::to_string(static_cast<long long>(Tab_Num_Layers.size()) - 1);
    for (std::int64_t n : Tab_Num_Layers) ligne += '\t' + std::to_string(n);
    return ligne;
  });
}

void Layout::Lit_Fichier(std::string_view ligne) {
  Name = std::string(Champs::Champ(ligne, 1));
  Activ_Layer = Champs::Entier(Champs::Champ(ligne, 2));
  const std::int64_t m = Champs::Entier(Champs::Champ(ligne, 3));
  // A count beyond the fields present reads 0 for each missing one. It is bounded by the
  // line's length all the same, so that a damaged count cannot exhaust memory.
  const std::int64_t borne = static_cast<std::int64_t>(ligne.size()) + 1;
  const std::int64_t dernier = m < borne ? m : borne;
  for (std::int64_t i = 0; i <= dernier; ++i)
    Tab_Num_Layers.push_back(Champs::Entier(Champs::Champ(ligne, static_cast<int>(4 + i))));
}
