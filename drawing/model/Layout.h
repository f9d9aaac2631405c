#pragma once
// A named set of layer numbers with an active layer of its own. The program never makes one:
// every sheet's layout list stays empty, but the drawing file carries the list all the same.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Layout {
  std::string Name;
  std::vector<std::int64_t> Tab_Num_Layers;
  std::int64_t Activ_Layer = 0;

  // Name, Activ_Layer, the last index of Tab_Num_Layers (-1 when empty) and each number,
  // separated by TABs.
  std::string Fichier_Texte() const;
  // Sets the name and the active layer from a layout line and appends its numbers to the list
  // (the list is not emptied first).
  void Lit_Fichier(std::string_view ligne);
};
