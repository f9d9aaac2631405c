#include "drawing/editing/Distribution.h"

#include <algorithm>

#include "base/Garde.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace {

using Groupes::Boite;

// The box of an object's unit: its group's, else its own.
Boite Unite(const Rassemblement& r, const Objet_Dessin& o) {
  if (o.IsGrouped)
    for (const auto& [g, b] : r.groupes)
      if (g == o.Num_Group.at(0)) return b;
  return Groupes::BoiteDe(o);
}

bool EnX(std::int64_t mode) { return mode <= 3; }
double Bas(const Boite& b, std::int64_t mode) { return EnX(mode) ? b.Min_x : b.Min_y; }
double Haut(const Boite& b, std::int64_t mode) { return EnX(mode) ? b.Max_x : b.Max_y; }
// What is spaced: the low edge, the centre or the high edge.
double Cle(const Boite& b, std::int64_t mode) {
  switch ((mode - 1) % 3) {
    case 0: return Bas(b, mode);
    case 1: return (Haut(b, mode) + Bas(b, mode)) / 2;
    default: return Haut(b, mode);
  }
}

Objet_Dessin& Objet(WDessin& f, std::int64_t k) { return *f.Liste_Objet.at(static_cast<std::size_t>(k)); }

// Takes the unit of object k out of the work list: a group's every entry bearing its number, an
// ungrouped object's entry nearest the end.
void Retire(WDessin& f, std::vector<std::int64_t>& liste, std::int64_t k) {
  const Objet_Dessin& o = Objet(f, k);
  if (o.IsGrouped) {
    const std::int64_t g = o.Num_Group.at(0);
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](std::int64_t e) { return Objet(f, e).Num_Group.at(0) == g; }),
                liste.end());
  } else {
    const auto it = std::find(liste.rbegin(), liste.rend(), k);
    if (it != liste.rend()) liste.erase(std::next(it).base());
  }
}

}  // namespace

Rassemblement Rassemble(WDessin& f) {
  Rassemblement r;
  f.Calcul_RectSelect();
  const auto& cadre = f.Liste_Objet.at(0)->LPoints;
  Groupes::Table table;
  for (std::int64_t i = 1; i <= f.NbSelected; ++i) {
    const Objet_Dessin& o = Groupes::Selectionne(f, i);
    if (o.IsGrouped) {
      const std::int64_t g = o.Num_Group.at(0);
      const bool nouveau = std::none_of(r.groupes.begin(), r.groupes.end(),
                                        [&](const auto& l) { return l.first == g; });
      if (nouveau) {
        r.groupes.emplace_back(g, table.De(f, g));
        ++r.Nb_Unites;
      }
    } else {
      ++r.Nb_Unites;
    }
    const std::int64_t k = f.Liste_Selected.at(static_cast<std::size_t>(i));
    if (o.Min_x == cadre.at(0).x) r.Ind_Min_x = k;
    if (o.Min_y == cadre.at(0).y) r.Ind_Min_y = k;
    if (o.Max_x == cadre.at(1).x) r.Ind_Max_x = k;
    if (o.Max_y == cadre.at(1).y) r.Ind_Max_y = k;
  }
  return r;
}

Pas_Position Espacement(WDessin& f, const Rassemblement& r, std::int64_t mode) {
  const auto& cadre = f.Liste_Objet.at(0)->LPoints;
  const double W = EnX(mode) ? cadre.at(1).x - cadre.at(0).x : cadre.at(1).y - cadre.at(0).y;
  const Boite premier = Unite(r, Objet(f, EnX(mode) ? r.Ind_Min_x : r.Ind_Min_y));
  const Boite dernier = Unite(r, Objet(f, EnX(mode) ? r.Ind_Max_x : r.Ind_Max_y));
  const double n1 = static_cast<double>(r.Nb_Unites - 1);
  double pas;
  switch ((mode - 1) % 3) {
    case 0: pas = ((W - Haut(dernier, mode)) + Bas(dernier, mode)) / n1; break;
    case 1:
      pas = ((W - (Haut(premier, mode) - Bas(premier, mode)) / 2) -
             (Haut(dernier, mode) - Bas(dernier, mode)) / 2) / n1;
      break;
    default: pas = ((W - Haut(premier, mode)) + Bas(premier, mode)) / n1; break;
  }
  return {pas, Cle(premier, mode)};
}

void DoDistribute(WDessin& f, std::int64_t mode) {
  Garde("WDessin:DoDistribute", [&] {
    const Rassemblement r = Rassemble(f);
    if (mode < 1 || mode > 6 || r.Nb_Unites < 3) return;
    Pas_Position p = Espacement(f, r, mode);
    std::vector<std::int64_t> liste(f.Liste_Selected.begin() + 1,
                                    f.Liste_Selected.begin() + 1 + f.NbSelected);
    // The first and the last unit keep their places: taking the units by low edge and stopping
    // with one left moved the far unit whenever it started before another.
    Retire(f, liste, EnX(mode) ? r.Ind_Min_x : r.Ind_Min_y);
    Retire(f, liste, EnX(mode) ? r.Ind_Max_x : r.Ind_Max_y);
    while (!liste.empty()) {
      p.Position += p.Pas;
      // The remaining unit with the least low edge, the earliest on a tie.
      std::size_t suivant = 0;
      for (std::size_t i = 1; i < liste.size(); ++i)
        if (Bas(Groupes::BoiteDe(Objet(f, liste[i])), mode) < Bas(Groupes::BoiteDe(Objet(f, liste[suivant])), mode))
          suivant = i;
      Objet_Dessin& o = Objet(f, liste[suivant]);
      if (o.IsGrouped) {
        const std::int64_t g = o.Num_Group.at(0);
        const Boite b = Unite(r, o);
        for (std::size_t i = liste.size(); i-- > 0;) {
          Objet_Dessin& m = Objet(f, liste[i]);
          if (m.Num_Group.at(0) != g) continue;
          // A member keeps its offset from the group's key, so the group moves as a block.
          Groupes::Aligne(f, m, mode, p.Position + Cle(Groupes::BoiteDe(m), mode) - Cle(b, mode));
          liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
        }
      } else {
        Groupes::Aligne(f, o, mode, p.Position);
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(suivant));
      }
      f.Cede();
    }
  });
}
