#pragma once
// Even distribution of the selection, an editing operation of the sheet: the units (an
// ungrouped object, or the selected members of one group, moved as a block) are spaced so that
// their left edges, centres or right edges (modes 1 to 3, along x) or their top edges, centres
// or bottom edges (modes 4 to 6, along y) lie at equal steps. The unit on the low side of the
// selection box and the one on its high side keep their places; the others are placed between
// them in the order of their low edges. Fewer than three units, or a mode outside 1 to 6, move
// nothing. The selection rectangle takes the selection box of before the moves.
#include <cstdint>
#include <utility>
#include <vector>

#include "drawing/editing/Groupes.h"

class WDessin;

void DoDistribute(WDessin& f, std::int64_t mode);

// The stages, for the tests.
struct Rassemblement {
  std::vector<std::pair<std::int64_t, Groupes::Boite>> groupes;  // in the order first met
  std::int64_t Nb_Unites = 0;
  // Indexes into Liste_Objet of the last selected objects touching each side of the box.
  std::int64_t Ind_Min_x = 0, Ind_Min_y = 0, Ind_Max_x = 0, Ind_Max_y = 0;
};
// Writes the selection box into object 0 and gathers the units.
Rassemblement Rassemble(WDessin& f);
// The step between the keys of successive units, and the key of the first unit.
struct Pas_Position {
  double Pas = 0, Position = 0;
};
Pas_Position Espacement(WDessin& f, const Rassemblement& r, std::int64_t mode);
