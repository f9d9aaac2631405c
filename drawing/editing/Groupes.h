#pragma once
// What the operations on the selection share: the selected object at a position of the list,
// and the groups met in the selection, each with the box of its selected members (the one scan
// the alignment, the rotation and the distribution all make).
#include <cstdint>
#include <utility>
#include <vector>

class Objet_Dessin;
class WDessin;

namespace Groupes {

// Liste_Objet(Liste_Selected(i)); an index outside a list or an empty slot throws.
Objet_Dessin& Selectionne(WDessin& f, std::int64_t i);

struct Boite {
  double Min_x = 0, Min_y = 0, Max_x = 0, Max_y = 0;
};
Boite BoiteDe(const Objet_Dessin& o);

// The box of the selected objects that are grouped with Num_Group(0) == g. It starts from the
// first member's box: from sentinels (minima 1e6, maxima 0) a group left of or above the
// origin was stretched to reach it.
Boite Boite_Groupe(WDessin& f, std::int64_t g);

// Brings the object's edge or centre line of alignment mode 1 to 6 (left, horizontal centre,
// right, top, vertical centre, bottom) to `position`, drawing it nowhere.
void Aligne(WDessin& f, Objet_Dessin& o, std::int64_t mode, double position);

// The boxes of the groups met, each computed once, when its first member is met: before any
// member has moved, so that every member is placed from the same positions.
class Table {
 public:
  const Boite& De(WDessin& f, std::int64_t g);

 private:
  std::vector<std::pair<std::int64_t, Boite>> lignes_;
};

}  // namespace Groupes
