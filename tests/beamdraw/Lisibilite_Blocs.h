#pragma once
// The curves sheet read span by span: a reader takes a block of texts for the figures of the
// curves under it, so a span's block must stand over or beside its own curves and over no other
// span's. A block that runs on over the next span's column, the next span's curves passing under
// it, gives the first span's moments to the second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/beamdraw/Lisibilite.h"

namespace lisibilite {

// One span of a curves sheet: its block of texts (its number and the texts drawn after it) and
// the box of its lines (axis, support lines, curves); `rangee` counts the rows of its layer.
struct Travee_Courbes {
  std::int64_t calque = 0;
  int rangee = 0;
  const Objet_String* numero = nullptr;
  Placement::Boite bloc{}, courbes{};
  bool a_courbes = false;
};

// The spans of a curves sheet, in drawing order. Each span's lines are drawn just before its
// texts, so the lines since the last span's texts are the next span's; lines left after the
// last span are reported by Blocs_Sur_Courbes, so that another order cannot pass unread. A span
// that starts left of where the span before it started opens a new row.
inline std::vector<Travee_Courbes> Travees_Courbes(const WDessin& w, int* traits_orphelins = nullptr) {
  std::vector<Travee_Courbes> r;
  Travee_Courbes en_cours;  // the lines waiting for their span's number
  bool dans_travee = false;
  auto ferme = [&] { dans_travee = false; };
  for (std::int64_t i = 1; i <= w.Dim_Liste; ++i) {
    const Objet_Dessin* o = w.Liste_Objet[std::size_t(i)].get();
    if (auto* s = dynamic_cast<const Objet_String*>(o)) {
      if (s->Texte.empty()) continue;
      const std::string t = s->Texte.str();
      if (t.rfind("Travée n°", 0) == 0) {
        Travee_Courbes k = en_cours;
        k.calque = s->Num_Layer;
        k.numero = s;
        k.bloc = Encre(*s);
        if (!r.empty() && r.back().calque == k.calque) {
          const Travee_Courbes& p = r.back();
          const bool retour = !k.a_courbes || !p.a_courbes || k.courbes.x1 <= p.courbes.x1;
          k.rangee = p.rangee + (retour ? 1 : 0);
        }
        r.push_back(k);
        en_cours = {};
        dans_travee = true;
      } else if (t.rfind("Caquot : ", 0) == 0) {
        ferme();
      } else if (dans_travee && s->Num_Layer == r.back().calque) {
        r.back().bloc = Geometrie::Union(r.back().bloc, Encre(*s));
      }
      continue;
    }
    ferme();
    std::vector<Segment> traits;
    Traits_Objet(*o, traits);
    for (const Segment& g : traits) {
      const Placement::Boite b = Geometrie::Boite_Segment(g.a, g.b);
      if (!b.Finie()) continue;
      en_cours.courbes = en_cours.a_courbes ? Geometrie::Union(en_cours.courbes, b) : b;
      en_cours.a_courbes = true;
    }
  }
  if (traits_orphelins) *traits_orphelins = en_cours.a_courbes ? 1 : 0;
  return r;
}

// How far past its span's curves a block may start and still read as beside them, points: three
// ems of the texts' size 10.
inline constexpr double A_Cote = 30;

// Whether the horizontal extents of two boxes share more than the checker's tolerance.
inline bool Meme_Colonne(const Placement::Boite& a, const Placement::Boite& b) {
  return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > Tolerance;
}

// Every span's block standing over another span's curves, or away from its own, one line each.
// Within a row, a block over the columns of another span's curves is a fault wherever it stands
// in the row's height; a block of another row, where it reaches into the row's band.
inline std::vector<std::string> Blocs_Sur_Courbes(const WDessin& w) {
  std::vector<std::string> r;
  int orphelins = 0;
  const std::vector<Travee_Courbes> t = Travees_Courbes(w, &orphelins);
  if (orphelins) r.push_back("des traits après les textes de la dernière travée");
  auto nom = [](const Travee_Courbes& k) {
    return "calque " + std::to_string(k.calque) + ": les textes de " + Nom(*k.numero);
  };
  // Each row's band: from the top to the bottom of its blocks and curves.
  auto bande = [&](const Travee_Courbes& k) {
    Placement::Boite b = k.bloc;
    for (const Travee_Courbes& j : t)
      if (j.calque == k.calque && j.rangee == k.rangee) {
        b = Geometrie::Union(b, j.bloc);
        if (j.a_courbes) b = Geometrie::Union(b, j.courbes);
      }
    return b;
  };
  for (const Travee_Courbes& i : t) {
    // Over its curves, or beside them: within three ems past them, and nearer them than any other
    // span's curves of its row.
    if (i.a_courbes) {
      auto ecart = [&](const Placement::Boite& c) { return std::max({c.x1 - i.bloc.x2, i.bloc.x1 - c.x2, 0.0}); };
      const double a_soi = ecart(i.courbes);
      bool loin = a_soi > A_Cote;
      for (const Travee_Courbes& j : t)
        if (a_soi > 0 && &i != &j && j.calque == i.calque && j.rangee == i.rangee && j.a_courbes &&
            ecart(j.courbes) <= a_soi)
          loin = true;
      if (loin) r.push_back(nom(i) + " ni au-dessus ni à côté de ses courbes");
    }
    for (const Travee_Courbes& j : t) {
      if (&i == &j || j.calque != i.calque || !j.a_courbes || !Meme_Colonne(i.bloc, j.courbes)) continue;
      const Placement::Boite b = bande(j);
      const bool dans_bande = i.bloc.y2 > b.y1 + Tolerance && i.bloc.y1 < b.y2 - Tolerance;
      if (i.rangee == j.rangee || dans_bande)
        r.push_back(nom(i) + " sur les courbes de la travée de " + Nom(*j.numero));
    }
  }
  return r;
}

}  // namespace lisibilite
