/*
 * Turns selection positions into objects and measures groups before they move. Table::De has
 * Boite_Groupe scan the whole selection when a number is first asked for, then answers from the
 * stored box. That box does not follow later moves, so a Table serves one pass.
 */
#include "drawing/editing/Groupes.h"

#include <string>

#include "base/Error_Crash.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace Groupes {

Objet_Dessin& Selectionne(WDessin& f, std::int64_t i) {
  const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
  Objet_Dessin* o = f.Liste_Objet.at(static_cast<std::size_t>(k)).get();
  if (!o) throw Error_Crash::NilObjectException("object " + std::to_string(k));
  return *o;
}

Boite BoiteDe(const Objet_Dessin& o) { return {o.Min_x, o.Min_y, o.Max_x, o.Max_y}; }

Boite Boite_Groupe(WDessin& f, std::int64_t g) {
  Boite b;
  bool premier = true;
  for (std::int64_t j = 1; j <= f.NbSelected; ++j) {
    const Objet_Dessin& o = Selectionne(f, j);
    if (o.IsGrouped && o.Num_Group.at(0) == g) {
      // b starts at zeros, so the first member must set all four sides: a lone member spanning x
      // 40 to 90 would otherwise leave Min_x at 0.
      if (premier || o.Min_x < b.Min_x) b.Min_x = o.Min_x;
      if (premier || o.Min_y < b.Min_y) b.Min_y = o.Min_y;
      if (premier || o.Max_x > b.Max_x) b.Max_x = o.Max_x;
      if (premier || o.Max_y > b.Max_y) b.Max_y = o.Max_y;
      premier = false;
    }
    f.Cede();
  }
  return b;
}

void Aligne(WDessin& f, Objet_Dessin& o, std::int64_t mode, double position) {
  switch (mode) {
    case 1: o.AlignLeft(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
    case 2: o.AlignHcenter(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
    case 3: o.AlignRight(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
    case 4: o.AlignTop(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
    case 5: o.AlignVcenter(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
    // A mode outside 1 to 6 would land here too; DoAlign and DoDistribute return before that.
    default: o.AlignBottom(position, nullptr, f.deltax, f.deltay, f.Coef_Zoom); break;
  }
}

const Boite& Table::De(WDessin& f, std::int64_t g) {
  for (const auto& [numero, boite] : lignes_)
    if (numero == g) return boite;
  lignes_.emplace_back(g, Boite_Groupe(f, g));
  // The reference holds only until De adds another group, since growing the vector may move its
  // elements.
  return lignes_.back().second;
}

}  // namespace Groupes
