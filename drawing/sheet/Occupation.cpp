// What stands on a sheet being laid out, read from its layer and added to as texts are set.
#include "drawing/sheet/Placement_Texte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "drawing/model/Objet_BasePolygon.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/sheet/Memoire_Mesures.h"
#include "drawing/sheet/Placement_Mesure.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"

namespace Placement {

using namespace Mesure;

namespace {

// What an object is to the placement of texts. A sheet's layer is read back at every setting of
// texts and most of its objects are lines and texts: the class of each is asked once of the
// type system, not by a chain of casts for every object.
enum class Genre : unsigned char { Autre, Texte, Trait, Cadre, Polygone, Rond };

Genre Genre_De(const Objet_Dessin& o) {
  struct Connu {
    const std::type_info* type;
    Genre genre;
  };
  thread_local std::vector<Connu> connus;
  const std::type_info& t = typeid(o);
  for (const Connu& c : connus)
    if (c.type == &t) return c.genre;
  // The classes in the order they are told apart, so that a derived class is what it always was.
  const Genre g = dynamic_cast<const Objet_String*>(&o)        ? Genre::Texte
                  : dynamic_cast<const Objet_Line*>(&o)        ? Genre::Trait
                  : dynamic_cast<const Objet_Rect*>(&o)        ? Genre::Cadre
                  : dynamic_cast<const Objet_BasePolygon*>(&o) ? Genre::Polygone
                  : dynamic_cast<const Objet_Oval*>(&o)        ? Genre::Rond
                                                               : Genre::Autre;
  connus.push_back({&t, g});
  return g;
}

// The boxes of the texts of a layer, as Boite_Texte(Objet_String) gives them, the font set on
// the measurer only when it changes from one text to the next (most of a layer's texts share
// one) and its heights asked once for each.
class Encres {
 public:
  Boite operator()(const Objet_String& s) {
    const bool gras = s.Option1 == 2;
    if (!connue_ || police_ != s.Font || std::bit_cast<std::uint64_t>(taille_) !=
                                             std::bit_cast<std::uint64_t>(double{s.Ep_Trait}) ||
        gras_ != gras) {
      m_.setFont(s.Font, s.Ep_Trait, gras);
      police_ = s.Font;
      taille_ = s.Ep_Trait;
      gras_ = gras;
      ascent_ = m_.ascent();
      pied_ = Pied(m_, police_, taille_, gras_);
      ligne_connue_ = false;
      connue_ = true;
    }
    const double x1 = s.LPoints.at(0).x, largeur = s.LPoints.at(1).x - x1, y = s.LPoints[1].y;
    const double d = Descente(s.Texte, ascent_, s.Ep_Trait, [&] {
      if (!ligne_connue_) ligne_ = m_.lineHeight(), ligne_connue_ = true;
      return ligne_;
    }, pied_);
    return {x1, y - ascent_, x1 + largeur, y + d};
  }

 private:
  platform::TextMetrics& m_ = platform::textMetrics();
  bool connue_ = false, gras_ = false, ligne_connue_ = false;
  std::string police_;
  double taille_ = 0, ascent_ = 0, ligne_ = 0, pied_ = 0;
};

// The box a line is filed under: a line with an end beyond the reach of doubles may pass
// anywhere, and is met by every question.
Boite Boite_Trait(Point a, Point b) {
  const Boite k = Geometrie::Boite_Segment(a, b);
  return k.Finie() ? k : Boite{-INFINITY, -INFINITY, INFINITY, INFINITY};
}

}  // namespace

void Occupation::Lit(const WDessin& w, std::int64_t premier, std::int64_t dernier) {
  Encres encre;
  textes_lus_ = textes_.size();
  traits_lus_ = traits_.size();
  for (std::int64_t i = premier; i <= dernier; ++i) {
    const std::shared_ptr<Objet_Dessin>& objet = w.Liste_Objet.at(std::size_t(i));
    if (i == dernier) {
      textes_lus_ = textes_.size();
      traits_lus_ = traits_.size();
    } else {
      lus_.push_back(objet);
    }
    if (!objet) continue;
    const Objet_Dessin& o = *objet;
    const auto& p = o.LPoints;
    switch (Genre_De(o)) {
      case Genre::Texte:
        textes_.push_back(encre(static_cast<const Objet_String&>(o)));
        break;
      case Genre::Trait:
        traits_.push_back({p.at(0), p.at(1), static_cast<const Objet_Line&>(o).Ep_Trait});
        break;
      case Genre::Cadre: {
        const Point a = p.at(0), c = p.at(1), b{c.x, a.y}, d{a.x, c.y};
        const double e = static_cast<const Objet_Rect&>(o).Ep_Trait;
        traits_.insert(traits_.end(), {{a, b, e}, {b, c, e}, {c, d, e}, {d, a, e}});
        // A frame (a bar's mark) keeps its distance as a text does.
        textes_.push_back(
            {std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)});
        break;
      }
      case Genre::Polygone: {
        const double e = static_cast<const Objet_BasePolygon&>(o).Ep_Trait;
        for (std::size_t k = 0; k + 1 < p.size(); ++k) traits_.push_back({p[k], p[k + 1], e});
        if (p.size() > 2) traits_.push_back({p.back(), p.front(), e});
        break;
      }
      case Genre::Rond:
        // A bar's dot: ink a text must not cover.
        textes_.push_back({std::min(p.at(0).x, p.at(1).x), std::min(p[0].y, p[1].y),
                           std::max(p[0].x, p[1].x), std::max(p[0].y, p[1].y)});
        break;
      case Genre::Autre:
        break;
    }
  }
}

void Occupation::Relit(const WDessin& w) {
  zone_ = {0, 0, double(w.Largeur_Dessin), double(w.Hauteur_Dessin)};
  const std::int64_t n = w.Dim_Liste;
  const std::uint64_t mesure = platform::textMetrics().serial();
  auto sur_calque = [&](std::int64_t i) {
    const Objet_Dessin* o = w.Liste_Objet.at(std::size_t(i)).get();
    return !o || o->Num_Layer == w.Actif_Layer;
  };
  // The layer's objects run back from the last one to the first of another layer. Walking back
  // over the objects added since the last reading: when all are on the layer and the objects
  // read then are still there, the same and on it, and so is the one that ended the layer,
  // the walk would go on through them to the same end.
  std::int64_t i = n;
  bool reprise = feuille_ == &w && calque_ == w.Actif_Layer && mesure_ == mesure &&
                 premier_ <= dernier_ && n >= dernier_;
  if (reprise) {
    while (i >= dernier_ && sur_calque(i)) --i;
    reprise = i < dernier_;
  }
  if (reprise) {
    const std::int64_t avant = premier_ - 1;
    for (std::int64_t j = avant; j < dernier_ && reprise; ++j) {
      const std::shared_ptr<Objet_Dessin>& o = w.Liste_Objet.at(std::size_t(j));
      reprise = o == lus_[std::size_t(j - avant)] &&
                (j == 0 || (o && o->Num_Layer != w.Actif_Layer) == (j == avant));
    }
  }
  feuille_ = nullptr;  // until the reading is complete
  if (!lues_.empty()) {
    lues_.clear();
    grille_lues_.Reprend({}, zone_);
  }
  paires_.clear();
  // The boxes of the objects read before are still filed in the grids; the others are not.
  std::size_t textes_gardes = 0, traits_gardes = 0;
  if (reprise) {
    textes_gardes = textes_lus_;
    traits_gardes = traits_lus_;
    textes_.resize(textes_lus_);
    traits_.resize(traits_lus_);
    lus_.resize(std::size_t(dernier_ - premier_ + 1));
    Lit(w, dernier_, n);
  } else {
    while (i >= 1 && sur_calque(i)) --i;
    textes_.clear();
    traits_.clear();
    lus_.clear();
    lus_.reserve(std::size_t(n - i + 1));
    lus_.push_back(w.Liste_Objet.at(std::size_t(i)));
    premier_ = i + 1;
    Lit(w, premier_, n);
  }
  dernier_ = n;
  calque_ = w.Actif_Layer;
  mesure_ = mesure;
  feuille_ = &w;
  parcours_ = 0;
  // The objects read before are filed in the grids as they were; the last one, which may change
  // before the next reading, and the new ones are added beside, so that they can be dropped.
  Classe_Lus(reprise && grille_textes_.Tronque(textes_gardes), reprise && grille_traits_.Tronque(traits_gardes));
}

void Occupation::Classe_Lus(bool textes_classes, bool traits_classes) {
  if (!textes_classes)
    grille_textes_.Reprend({textes_.begin(), textes_.begin() + std::ptrdiff_t(textes_lus_)}, zone_);
  for (std::size_t k = grille_textes_.Nombre(); k < textes_.size(); ++k) grille_textes_.Ajoute(textes_[k]);
  if (!traits_classes) {
    std::vector<Boite> b;
    b.reserve(traits_lus_);
    for (std::size_t k = 0; k < traits_lus_; ++k) b.push_back(Boite_Trait(traits_[k].a, traits_[k].b));
    grille_traits_.Reprend(std::move(b), zone_);
  }
  for (std::size_t k = grille_traits_.Nombre(); k < traits_.size(); ++k)
    grille_traits_.Ajoute(Boite_Trait(traits_[k].a, traits_[k].b));
}

void Occupation::Revient(const Repere& r) {
  // A mark taken before the last reading would drop objects read: the next reading reads the
  // layer whole.
  if (r.textes < textes_lus_ || r.traits < traits_lus_) feuille_ = nullptr;
  if (r.textes < textes_.size()) {
    textes_.resize(r.textes);
    if (!grille_textes_.Tronque(r.textes)) grille_textes_.Reprend(textes_, zone_);
  }
  if (r.traits < traits_.size()) {
    traits_.resize(r.traits);
    if (!grille_traits_.Tronque(r.traits)) {
      std::vector<Boite> b;
      b.reserve(traits_.size());
      for (const Segment& t : traits_) b.push_back(Boite_Trait(t.a, t.b));
      grille_traits_.Reprend(std::move(b), zone_);
    }
  }
  if (r.lues < lues_.size()) {
    lues_.resize(r.lues);
    if (!grille_lues_.Tronque(r.lues)) grille_lues_.Reprend(lues_, zone_);
  }
  while (!paires_.empty() && paires_.back().texte >= textes_.size()) paires_.pop_back();
}

bool Occupation::Pres_De_Paire(int paire, const Boite& b, double taille) const {
  return std::any_of(paires_.begin(), paires_.end(), [&](const Paire& p) {
    const double em = std::max(taille, p.taille);
    return p.paire == paire && Geometrie::Elargie(b, em, em).Touche(textes_[p.texte]);
  });
}

Occupation& Registre_Lu(const WDessin& w) {
  Occupation& o = w.Registre();
  o.Relit(w);
  return o;
}

void Occupation::Classe() {
  Classe_Lus(false, false);
  parcours_ = 0;
}

void Occupation::Ajoute(const Boite& b) {
  textes_.push_back(b);
  grille_textes_.Ajoute(b);
}

void Occupation::Ajoute_Trait(Point a, Point b, double epaisseur) {
  traits_.push_back({a, b, epaisseur});
  grille_traits_.Ajoute(Boite_Trait(a, b));
}

namespace {
// A line running along a text's box, or within this of it, touches its letters' ink as surely as
// one through it: the ink's edge may stand on the box's.
constexpr double Cheveu_Encre = 0.05;

// What Boite::Coupe settles first, asked once a search's box rather than for each of the many
// lines near it: no line passes through a box shrunk to nothing, and none that runs wholly to
// one side of it. Boite::Coupe asks the second too, but after growing its box by its margin and
// finding its steps: asked here first, with no margin, it saves some 17 million instructions on
// a run of a thousand beams.
bool Vide(const Boite& b) { return !(b.x1 < b.x2) || !(b.y1 < b.y2); }
// Inlined: a search asks it of hundreds of thousands of lines, and the call would cost as much
// as the question.
[[gnu::always_inline]] inline bool A_Cote(const Boite& b, Point p, Point q) {
  return (((p.x <= b.x1 && q.x <= b.x1) || (p.x >= b.x2 && q.x >= b.x2)) && std::isfinite(q.x - p.x)) ||
         (((p.y <= b.y1 && q.y <= b.y1) || (p.y >= b.y2 && q.y >= b.y2)) && std::isfinite(q.y - p.y));
}
}  // namespace

int Occupation::Gene(const Boite& b, double marge, double ecart, int plafond) const {
  int g = 0;
  if (b.x1 < zone_.x1 || b.y1 < zone_.y1 || b.x2 > zone_.x2 || b.y2 > zone_.y2) g += 100;
  if (g >= plafond) return g;
  const Boite large{b.x1 - marge, b.y1 - Marge_Verticale, b.x2 + marge, b.y2 + Marge_Verticale};
  if (grille_textes_.Cherche(large, [&](std::size_t i) {
        if (large.Touche(textes_[i])) g += 10;
        return g >= plafond;
      }))
    return g;
  // A line may end at the box kept clear (a leader at its mark's frame), not run into it.
  const Boite pres{b.x1 - ecart, b.y1 - ecart, b.x2 + ecart, b.y2 + ecart};
  if (Vide(pres)) return g;
  // Through the ink is worse than beside it, and worse than a leader across a fine line.
  grille_traits_.Cherche(pres, [&](std::size_t i) {
    const Segment& t = traits_[i];
    if (!A_Cote(pres, t.a, t.b) && pres.Coupe(t.a, t.b)) g += ecart > 0 && b.Coupe(t.a, t.b, -Cheveu_Encre) ? 4 : 1;
    return g >= plafond;
  });
  return g;
}

// The questions a text's place asks of what the record holds, for box b weighed by Regle r for
// Exigence e: each of one thing held, counting in c how it stands against b and answering whether
// it refuses the place. The walks of Cout_Boite ask them of what stands near b; the thing that
// refused the last place is asked the same ones first, by Cout_Boite and Cout_Lignes alike.
struct Occupation::Questions {
  const Occupation& o;
  bool libre, lues;  // what may not read with the text either; the stretches read with it asked
  Boite proche, large, pres;
  bool vide;  // no line passes through pres
  [[gnu::always_inline]] Questions(const Occupation& o, const Boite& b, const Regle& r, Exigence e)
      : o(o),
        libre(e == Exigence::Libre),
        lues(libre && r.em > 0),
        proche(Geometrie::Elargie(b, r.marge, Marge_Verticale)),
        large(Geometrie::Elargie(b, std::max(r.marge, r.em), Marge_Verticale)),
        pres(Geometrie::Elargie(b, r.ecart, r.ecart)),
        vide(Vide(pres)) {}
  // A text or frame within the margin stands in the way; one further but within the em reads
  // with the text.
  [[gnu::always_inline]] bool Texte(std::size_t i, Cout_Place& c) const {
    if (proche.Touche(o.textes_[i])) return ++c.textes, true;
    if (large.Touche(o.textes_[i])) return ++c.lus, libre;
    return false;
  }
  [[gnu::always_inline]] bool Trait(std::size_t i, Cout_Place& c) const {
    const Segment& t = o.traits_[i];
    return !A_Cote(pres, t.a, t.b) && pres.Coupe(t.a, t.b) ? (++c.traits, true) : false;
  }
  [[gnu::always_inline]] bool Lue(std::size_t i, Cout_Place& c) const {
    return large.Touche(o.lues_[i]) ? (++c.lus, true) : false;
  }
  // Whether the thing that refused the last place refuses this one too, counted in c as the
  // walk would have counted it. Short of the whole cost only, as the walks that name it are.
  [[gnu::always_inline]] bool Genant(Cout_Place& c) const {
    const std::size_t g = o.indice_genant_;
    switch (o.genant_) {
      case Genant::Texte: return g < o.textes_.size() && Texte(g, c);
      case Genant::Trait: return !vide && g < o.traits_.size() && Trait(g, c);
      case Genant::Lu: return lues && g < o.lues_.size() && Lue(g, c);
      case Genant::Aucun: break;
    }
    return false;
  }
};

bool Occupation::Hors(const Boite& b) const {
  return b.x1 < zone_.x1 || b.y1 < zone_.y1 || b.x2 > zone_.x2 || b.y2 > zone_.y2;
}

Cout_Place Occupation::Cout_Lignes(const std::vector<Boite>& boites, Point p, double pas, const Regle& r,
                                   Exigence e) const {
  auto ligne = [&](std::size_t i) {
    const Boite& b = boites[i];
    const double dy = p.y + pas * double(i);
    return Boite{p.x + b.x1, dy + b.y1, p.x + b.x2, dy + b.y2};
  };
  Cout_Place c;
  if (e == Exigence::Tout) {
    for (std::size_t i = 0; i < boites.size(); ++i) c += Cout_Boite(ligne(i), r, e);
    return c;
  }
  // Short of the whole cost the lines are satisfied each or refused together, whatever their
  // order: the line refused last is asked first, as what refused it is, the next place tried
  // being a few points on.
  const std::size_t n = boites.size(), k = ligne_genante_ < n ? ligne_genante_ : 0;
  const auto i_eme = [&](std::size_t j) { return j == 0 ? k : j <= k ? j - 1 : j; };
  const bool demande = genant_ != Genant::Aucun;
  if (demande)
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t i = i_eme(j);
      const Boite b = ligne(i);
      // What Cout_Boite answers for a line that thing refuses: the walk of the record is not begun.
      if (Cout_Place refus; Questions(*this, b, r, e).Genant(refus))
        return ligne_genante_ = i, Hors(b) ? Cout_Place{.hors = 1} : refus;
    }
  // Asked of every line, that thing refused none: it is not asked again of each.
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t i = i_eme(j);
    c += Cout_Boite(ligne(i), r, e, demande);
    if (!Satisfait(c, e)) return ligne_genante_ = i, c;
  }
  return c;
}

Cout_Place Occupation::Cout_Boite(const Boite& b, const Regle& r, Exigence e, bool genant_demande) const {
  Cout_Place c;
  if (Hors(b)) c.hors = 1;
  if (!Satisfait(c, e)) return c;
  const Questions q(*this, b, r, e);
  auto texte = [&](std::size_t i) { return q.Texte(i, c); };
  auto trait = [&](std::size_t i) { return q.Trait(i, c); };
  auto lue = [&](std::size_t i) { return q.Lue(i, c); };
  if (e != Exigence::Tout) {
    if (!genant_demande && q.Genant(c)) return c;
    c = {};
    ++parcours_;
    // The first thing that refuses the place ends the walk, and is asked first next time.
    auto retient = [&](Genant quoi, auto&& question) {
      return [&, quoi](std::size_t i) { return question(i) && !Satisfait(c, e) ? (genant_ = quoi, indice_genant_ = i, true) : false; };
    };
    if (grille_textes_.Cherche(q.libre ? q.large : q.proche, retient(Genant::Texte, texte))) return c;
    if (!q.vide && grille_traits_.Cherche(q.pres, retient(Genant::Trait, trait))) return c;
    if (q.lues) grille_lues_.Cherche(q.large, retient(Genant::Lu, lue));
    return c;
  }
  grille_textes_.Parcourt(q.large, texte);
  if (!q.vide) grille_traits_.Parcourt(q.pres, trait);
  if (r.em > 0) grille_lues_.Parcourt(q.large, lue);
  return c;
}

int Occupation::Traverses(const Boite& b) const {
  int n = 0;
  if (Vide(b)) return n;
  grille_traits_.Parcourt(b, [&](std::size_t i) {
    const Segment& t = traits_[i];
    n += !A_Cote(b, t.a, t.b) && b.Coupe(t.a, t.b) ? 1 : 0;
  });
  return n;
}

int Occupation::Touches(const Boite& b) const {
  int n = 0;
  grille_textes_.Parcourt(b, [&](std::size_t i) { n += b.Touche(textes_[i]) ? 1 : 0; });
  return n;
}

std::vector<Boite> Occupation::Textes_Pres(const Boite& b) const {
  std::vector<Boite> r;
  grille_textes_.Parcourt(b, [&](std::size_t i) {
    if (b.Touche(textes_[i])) r.push_back(textes_[i]);
  });
  return r;
}

Cout Occupation::Cout_Trait(Point a, Point b) const {
  // A leader keeps its distance from a text as a line does: round digits ink a hair below
  // their baseline, and a leader grazing a box's corner runs through them. Across another
  // leader or a dimension line it ties its text to the wrong thing; across a bar, drawn
  // thicker, it still reads as a leader.
  // However many fine lines it crosses, it is no worse than a line through a text.
  int croises = 0;
  const Boite autour = Geometrie::Boite_Segment(a, b);
  grille_traits_.Parcourt(autour, [&](std::size_t i) {
    if (traits_[i].epaisseur <= 0.3 && Geometrie::Se_Croisent(a, b, traits_[i].a, traits_[i].b)) ++croises;
  });
  Cout c{0, std::min(croises, 3)};
  grille_textes_.Parcourt(Geometrie::Elargie(autour, Marge_Verticale, Marge_Verticale), [&](std::size_t i) {
    if (Geometrie::Elargie(textes_[i], Marge_Verticale, Marge_Verticale).Coupe(a, b)) c.faute += 10;
  });
  return c;
}

}  // namespace Placement

Placement::Occupation& WDessin::Registre() const {
  if (!registre_) registre_ = std::make_unique<Placement::Occupation>();
  return *registre_;
}
