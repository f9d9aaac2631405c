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
#include "drawing/sheet/WDessin.h"
#include "platform/core/TextMetrics.h"

namespace Placement {

namespace {

const std::string Points_Suspension = "\xE2\x80\xA6";  // "…"

// The length past which a text's lines and fit are kept for the next time they are asked: a
// short one is broken and measured faster than it is looked up.
constexpr std::size_t Texte_Court = 64;
// Long texts' lines and fits kept, in characters: a long session's ever new texts start afresh.
constexpr std::size_t Caracteres_Gardes = 1 << 22;

// How many characters a search for the longest line that fits tries first, doubling on: about
// a short line's, so that a short text takes no more measures than halving over it whole.
constexpr std::size_t Pas_Premier = 32;

double Largeur_Texte(const std::string& t, const Style_Texte& s) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  return m.width(t);
}

// The longest beginning of t that fits `largeur` with "…" after it, one character at the least
// (a UTF-8 sequence counts as one), its trailing spaces dropped, and the "…". Found by doubling
// then halving over the character boundaries: a few measures of no more than twice what fits,
// however long the text (the "…" has the text shaped whole, not summed letter by letter).
std::string Raccourci(const std::string& t, double largeur, const Style_Texte& s) {
  // fins[k - 1]: the length in bytes of the text's first k characters.
  std::vector<std::size_t> fins;
  for (std::size_t i = 1; i <= t.size(); ++i)
    if (i == t.size() || (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) fins.push_back(i);
  const auto tient = [&](std::size_t k) {
    return Largeur_Texte(t.substr(0, fins[k - 1]) + Points_Suspension, s) <= largeur;
  };
  std::size_t k = fins.size();
  // The first count, doubling from a short line's, that does not fit (the text whole when every
  // one does), and the last that did.
  std::size_t bas = 1, pas = Pas_Premier;
  for (; pas < k && tient(pas); pas *= 2) bas = pas;
  if (k > 1 && !tient(std::min(pas, k))) {
    // The longest of bas .. that count less one that fits; one when none does.
    std::size_t haut = std::min(pas, k) - 1;
    while (bas < haut) {
      const std::size_t milieu = bas + (haut - bas + 1) / 2;
      if (tient(milieu)) bas = milieu;
      else haut = milieu - 1;
    }
    k = bas;
  }
  std::string r = t.substr(0, k > 0 ? fins[k - 1] : 0);
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r + Points_Suspension;
}

// Below the baseline only the descenders ink (the measurer's line also holds the leading).
constexpr const char* Descendantes = "gjpqyQ,;()[]{}|/_@";

// How far round letters and digits ink below the baseline in the font set on m, as the
// measurer reads their ink: a line or a leader laid just under a number's baseline touches its
// "0"s and "8"s. Asked once for each measurer, font, size and weight: a layer's texts alternate
// sizes from one to the next, so a memory of the last font alone would ask nearly every time.
double Pied(platform::TextMetrics& m, const std::string& police, double taille, bool gras) {
  struct Connu {
    std::uint64_t mesure = 0;
    std::uint64_t taille = 0;  // the size's bits: a NaN finds its own entry too
    bool gras = false;
    std::string police;
    double pied = 0;
  };
  // A run meets a few fonts; the bound is only a net.
  constexpr std::size_t Connus_Max = 64;
  thread_local std::vector<Connu> connus;
  const std::uint64_t mesure = m.serial(), t = std::bit_cast<std::uint64_t>(taille);
  // Another measurer, or the fonts changed: what was kept will not be asked again.
  if (!connus.empty() && connus.back().mesure != mesure) connus.clear();
  for (const Connu& c : connus)
    if (c.taille == t && c.gras == gras && c.police == police) return c.pied;
  if (connus.size() >= Connus_Max) connus.clear();
  connus.push_back({mesure, t, gras, police, std::max(0.0, m.ink("0").bottom)});
  return connus.back().pied;
}

// How far the ink of a text goes below its baseline, the font set on m and its ascent a;
// `ligne` gives the font's line height, `pied` how far its round letters go.
// With `descend`, whether the text has a descender.
template <class Ligne>
double Descente(bool descend, double a, double taille, Ligne&& ligne, double pied) {
  const double d = descend ? std::min(ligne() - a, 0.22 * taille) : 0;
  return std::max({d, pied, 0.0});
}
template <class Ligne>
double Descente(std::string_view texte, double a, double taille, Ligne&& ligne, double pied) {
  return Descente(texte.find_first_of(Descendantes) != std::string_view::npos, a, taille, ligne, pied);
}

// The box of a text `largeur` wide whose ink starts at x1.
Boite Boite_Largeur(platform::TextMetrics& m, std::string_view texte, double x1, double largeur,
                    double y, double taille, double pied) {
  const double a = m.ascent();
  return {x1, y - a, x1 + largeur, y + Descente(texte, a, taille, [&] { return m.lineHeight(); }, pied)};
}

}  // namespace

Boite Boite_Texte(const std::string& texte, double x, double y, const Style_Texte& s) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const double l = m.width(texte);
  const double x1 = s.alignement == 1 ? x - l / 2 : s.alignement == 2 ? x - l : x;
  return Boite_Largeur(m, texte, x1, l, y, s.taille, Pied(m, s.police, s.taille, s.gras));
}

Boite Boite_Texte(const Objet_String& s) {
  // The text as placed: from its stored left end, with the stored width it was placed with.
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.Font, s.Ep_Trait, s.Option1 == 2);
  const double x1 = s.LPoints.at(0).x;
  return Boite_Largeur(m, s.Texte, x1, s.LPoints.at(1).x - x1, s.LPoints[1].y, s.Ep_Trait,
                       Pied(m, s.Font, s.Ep_Trait, s.Option1 == 2));
}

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
  // The objects read before are filed in the grids as they were; the last one, which may change
  // before the next reading, and the new ones are added beside, so that they can be dropped.
  auto texte = [](const Boite& b) { return b; };
  auto trait = [](const Segment& s) { return Geometrie::Boite_Segment(s.a, s.b); };
  if (!reprise || !grille_textes_.Tronque(textes_gardes))
    grille_textes_.Reprend(textes_.begin(), textes_.begin() + std::ptrdiff_t(textes_lus_), texte,
                           zone_);
  for (std::size_t k = grille_textes_.Nombre(); k < textes_.size(); ++k)
    grille_textes_.Ajoute(textes_[k]);
  if (!reprise || !grille_traits_.Tronque(traits_gardes))
    grille_traits_.Reprend(traits_.begin(), traits_.begin() + std::ptrdiff_t(traits_lus_), trait,
                           zone_);
  for (std::size_t k = grille_traits_.Nombre(); k < traits_.size(); ++k)
    grille_traits_.Ajoute(trait(traits_[k]));
}

void Occupation::Ajoute(const Boite& b) {
  textes_.push_back(b);
  grille_textes_.Ajoute(b);
}

void Occupation::Ajoute_Trait(Point a, Point b, double epaisseur) {
  traits_.push_back({a, b, epaisseur});
  grille_traits_.Ajoute(Geometrie::Boite_Segment(a, b));
}

template <class It, class F>
void Occupation::Grille::Reprend(It debut, It fin, F&& boite, const Boite& zone) {
  boites_.clear();
  for (It i = debut; i != fin; ++i) boites_.push_back(boite(*i));
  Construit(zone);
}

bool Occupation::Grille::Tronque(std::size_t n) {
  if (!construite_ || n < filees_ || n > boites_.size()) return false;
  boites_.resize(n);
  // Its entries are in increasing order: those filed, then those added since.
  while (!ailleurs_.empty() && ailleurs_.back() >= n) ailleurs_.pop_back();
  nouvelles_ = n - filees_;
  return true;
}

void Occupation::Grille::Construit(const Boite& zone) {
  zone_ = zone;
  construite_ = true;
  nouvelles_ = 0;
  filees_ = boites_.size();
  Boite etendue = zone;
  for (const Boite& b : boites_)
    if (b.Finie()) etendue = Geometrie::Union(etendue, b);
  x0_ = etendue.x1;
  y0_ = etendue.y1;
  const double largeur = etendue.x2 - etendue.x1, hauteur = etendue.y2 - etendue.y1;
  // Cells of a few text heights at least, about one box a cell, and never too many.
  const double cote = std::max(
      40.0, std::sqrt(largeur * hauteur / (static_cast<double>(boites_.size()) + 1.0)));
  auto combien = [&](double l) {
    return std::isfinite(l) && l > 0 ? static_cast<int>(std::clamp(std::ceil(l / cote), 1.0, 64.0))
                                     : 1;
  };
  lx_ = ly_ = 1;
  places_.resize(boites_.size());
  nx_ = combien(largeur);
  ny_ = combien(hauteur);
  if (nx_ > 1) lx_ = largeur / nx_;
  if (ny_ > 1) ly_ = hauteur / ny_;
  par_lx_ = 1 / lx_;
  par_ly_ = 1 / ly_;
  derniere_x_ = double(nx_ - 1);
  derniere_y_ = double(ny_ - 1);
  debuts_.assign(std::size_t(nx_) * std::size_t(ny_) + 1, 0);
  ailleurs_.clear();
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    Place& p = places_[i];
    if (!Cellules(boites_[i], p.x1, p.y1, p.x2, p.y2)) {
      p.x1 = -1;
      ailleurs_.push_back(i);
      continue;
    }
    for (int y = p.y1; y <= p.y2; ++y)
      for (int x = p.x1; x <= p.x2; ++x) ++debuts_[std::size_t(y) * std::size_t(nx_) + std::size_t(x) + 1];
  }
  for (std::size_t c = 1; c < debuts_.size(); ++c) debuts_[c] += debuts_[c - 1];
  entrees_.resize(debuts_.back());
  suivant_.assign(debuts_.begin(), debuts_.end() - 1);
  for (std::size_t i = 0; i < boites_.size(); ++i) {
    const Place& p = places_[i];
    if (p.x1 < 0) continue;
    for (int y = p.y1; y <= p.y2; ++y)
      for (int x = p.x1; x <= p.x2; ++x)
        entrees_[suivant_[std::size_t(y) * std::size_t(nx_) + std::size_t(x)]++] = {i, p.x1, p.y1};
  }
}

bool Occupation::Grille::Cellules(const Boite& b, int& x1, int& y1, int& x2, int& y2) const {
  if (!b.Finie()) return false;
  // Any mapping that never decreases does: boxes that meet fall in cells that meet.
  // Clamped to the first and last cells; a NaN (a box beyond the reach of doubles) to the first.
  auto cellule = [](double v, double origine, double par_cellule, double derniere) {
    const double t = (v - origine) * par_cellule;
    return static_cast<int>(std::min(std::max(0.0, t), derniere));
  };
  const bool x_dans_l_ordre = b.x1 <= b.x2, y_dans_l_ordre = b.y1 <= b.y2;
  x1 = cellule(x_dans_l_ordre ? b.x1 : b.x2, x0_, par_lx_, derniere_x_);
  x2 = cellule(x_dans_l_ordre ? b.x2 : b.x1, x0_, par_lx_, derniere_x_);
  y1 = cellule(y_dans_l_ordre ? b.y1 : b.y2, y0_, par_ly_, derniere_y_);
  y2 = cellule(y_dans_l_ordre ? b.y2 : b.y1, y0_, par_ly_, derniere_y_);
  return true;
}

void Occupation::Grille::Ajoute(const Boite& b) {
  boites_.push_back(b);
  ailleurs_.push_back(boites_.size() - 1);
  // Refiled once the boxes looked at one by one would cost more than filing them all.
  if (construite_ && ++nouvelles_ > 32 && 2 * nouvelles_ > boites_.size()) Construit(zone_);
}

template <class F>
void Occupation::Grille::Parcourt(const Boite& b, F&& f) const {
  int x1, y1, x2, y2;
  if (!Cellules(b, x1, y1, x2, y2)) {
    for (std::size_t i = 0; i < boites_.size(); ++i) f(i);
    return;
  }
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const std::size_t c = std::size_t(y) * std::size_t(nx_) + std::size_t(x);
      for (std::size_t k = debuts_[c]; k < debuts_[c + 1]; ++k) {
        const Entree& e = entrees_[k];
        if (x == std::max(e.cx, x1) && y == std::max(e.cy, y1)) f(e.indice);
      }
    }
  for (const std::size_t i : ailleurs_) f(i);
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
bool A_Cote(const Boite& b, Point p, Point q) {
  return (((p.x <= b.x1 && q.x <= b.x1) || (p.x >= b.x2 && q.x >= b.x2)) && std::isfinite(q.x - p.x)) ||
         (((p.y <= b.y1 && q.y <= b.y1) || (p.y >= b.y2 && q.y >= b.y2)) && std::isfinite(q.y - p.y));
}
}  // namespace

int Occupation::Gene(const Boite& b, double marge, double ecart) const {
  int g = 0;
  if (b.x1 < zone_.x1 || b.y1 < zone_.y1 || b.x2 > zone_.x2 || b.y2 > zone_.y2) g += 100;
  const Boite large{b.x1 - marge, b.y1 - Marge_Verticale, b.x2 + marge, b.y2 + Marge_Verticale};
  grille_textes_.Parcourt(large, [&](std::size_t i) {
    if (large.Touche(textes_[i])) g += 10;
  });
  // A line may end at the box kept clear (a leader at its mark's frame), not run into it.
  const Boite pres{b.x1 - ecart, b.y1 - ecart, b.x2 + ecart, b.y2 + ecart};
  if (Vide(pres)) return g;
  // Through the ink is worse than beside it, and worse than a leader across a fine line.
  grille_traits_.Parcourt(pres, [&](std::size_t i) {
    const Segment& t = traits_[i];
    if (!A_Cote(pres, t.a, t.b) && pres.Coupe(t.a, t.b)) g += ecart > 0 && b.Coupe(t.a, t.b, -Cheveu_Encre) ? 4 : 1;
  });
  return g;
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

void Differes::Pose(WDessin& w) {
  occupation_.Relit(w);
  Occupation& o = occupation_;
  for (const Boite& b : reserves_) o.Ajoute(b);
  std::vector<A_Poser> a;
  a.swap(attente_);
  // Each text measured once, with the texts that move with it: its box at a place is that box,
  // taken about the anchor, moved there.
  std::vector<Boite> encres(a.size()), encres_autrement(a.size());
  auto decalage = [&](const A_Poser& t, std::size_t k, bool autrement) {
    return autrement && k < t.decalages_autrement.size() ? t.decalages_autrement[k] : t.suites[k].decalage;
  };
  // A mark's digits, measured once: their width, ascent and depth under the baseline.
  struct Chiffres {
    double largeur = 0, ascent = 0, descente = 0;
  };
  std::vector<Chiffres> chiffres(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    const A_Poser& t = a[i];
    if (t.candidats.empty()) continue;
    platform::TextMetrics& m = platform::textMetrics();
    m.setFont(t.style.police, t.style.taille, t.style.gras);
    if (t.cadre > 0) {
      Chiffres& c = chiffres[i];
      c.largeur = m.width(t.texte);
      const double pied = Pied(m, t.style.police, t.style.taille, t.style.gras);
      c.ascent = m.ascent();
      c.descente = Descente(t.texte, c.ascent, t.style.taille, [&] { return m.lineHeight(); }, pied);
      continue;
    }
    const double ascent = m.ascent();
    const double pied = Pied(m, t.style.police, t.style.taille, t.style.gras);
    auto encre = [&](const std::string& texte, Point d) {
      const double l = m.width(texte);
      const double x1 = d.x + (t.style.alignement == 1 ? -l / 2 : t.style.alignement == 2 ? -l : 0);
      return Boite{x1, d.y - ascent, x1 + l,
                   d.y + Descente(texte, ascent, t.style.taille, [&] { return m.lineHeight(); }, pied)};
    };
    for (const bool autrement : {false, true}) {
      Boite& e = (autrement ? encres_autrement : encres)[i] = encre(t.texte, {0, 0});
      for (std::size_t k = 0; k < t.suites.size(); ++k) {
        const Boite b = encre(t.suites[k].texte, decalage(t, k, autrement));
        e = Geometrie::Union(e, b);
      }
    }
  }
  // The box of text i at its candidate k.
  auto boite = [&](std::size_t i, std::size_t k) {
    const A_Poser& t = a[i];
    const Point& p = t.candidats[k];
    if (t.cadre > 0) return Cadre(p, t.cadre);
    const Boite& e = (k >= t.autrement ? encres_autrement : encres)[i];
    return Boite{p.x + e.x1, p.y + e.y1, p.x + e.x2, p.y + e.y2};
  };
  // A text keeping a wider clearance, set after the others, keeps it from all of them.
  auto trop_pres = [&](const A_Poser& t, const Boite& b) {
    return t.marge > Marge && o.Touches({b.x1 - t.marge, b.y1, b.x2 + t.marge, b.y2}) > 0 ? 1 : 0;
  };
  // A text keeps its distance from the lines; a mark's frame is its clearance, and its leader
  // ends on it: a line across the frame is less bad than one through the mark's digits or
  // against them, but still reads as tied to the mark, worse than a leader across a fine line.
  auto gene = [&](std::size_t i, const Boite& b) {
    const A_Poser& t = a[i];
    const int g = trop_pres(t, b);
    if (!(t.cadre > 0)) return o.Gene(b, Marge, Ecart_Trait) + g;
    // Its digits' box, as Boite_Texte gives it at their place.
    const Chiffres& h = chiffres[i];
    const double x = b.x1 + 3, y = b.y1 + 12;
    const double x1 = t.style.alignement == 1 ? x - h.largeur / 2 : t.style.alignement == 2 ? x - h.largeur : x;
    const Boite c{x1, y - h.ascent, x1 + h.largeur, y + h.descente};
    // A frame over another text or frame spoils both: on top of the 10 any text near it costs,
    // worse than a leader across one.
    return o.Gene(b, Marge, 0) + 2 * o.Traverses(b) + 3 * o.Traverses({c.x1 - 1, c.y1 - 1, c.x2 + 1, c.y2 + 1}) +
           10 * o.Touches(b) + g;
  };
  // The texts free at their own place are set first, so that one that has to move finds them
  // there and moves elsewhere, not onto the place of a text still to come.
  // A text keeping a wider clearance (a support's name) comes after all the others: it has rows
  // to move to, where a value beside it would have none but at the end of a leader.
  std::vector<std::size_t> ordre, au_large;
  std::vector<std::size_t> ensuite;
  for (std::size_t i = 0; i < a.size(); ++i)
    (a[i].marge > Marge ? au_large : !a[i].candidats.empty() && gene(i, boite(i, 0)) == 0 ? ordre : ensuite)
        .push_back(i);
  // Of the others, those with fewer places to go choose first.
  std::stable_sort(ensuite.begin(), ensuite.end(), [&](std::size_t i, std::size_t j) {
    return a[i].candidats.size() < a[j].candidats.size();
  });
  ordre.insert(ordre.end(), ensuite.begin(), ensuite.end());
  ordre.insert(ordre.end(), au_large.begin(), au_large.end());
  // A lifted text's leader, from its side nearer the point it stands for; where that point may
  // slide along a segment, at the place of the few tried (its eighths, middle first) where it
  // runs least badly.
  // The leader from box b to point p: from the side of b nearer p, a point off it.
  auto renvoi_vers = [](const Boite& b, Point p) {
    return std::pair<Point, Point>{{std::clamp(p.x, b.x1, b.x2), p.y < b.y1 ? b.y1 - 1 : b.y2 + 1}, p};
  };
  auto attache = [&o, &renvoi_vers](const A_Poser& t, const Boite& b, std::size_t k) {
    const bool sous = k >= t.dessous;
    const Point a = sous ? t.attache_dessous : t.attache, fin = sous ? t.attache_dessous_fin : t.attache_fin;
    auto depuis = [&](Point p) { return renvoi_vers(b, p); };
    if (!std::isfinite(fin.x) || !std::isfinite(fin.y)) return depuis(a);
    Meilleure<std::pair<Point, Point>, Par_Somme> mieux;
    Parcourt_Zigzag(0.5, 1.0 / 8, 8, [&](double u) {
      const auto l = depuis({a.x + u * (fin.x - a.x), a.y + u * (fin.y - a.y)});
      return mieux.Essaie(l, o.Cout_Trait(l.first, l.second));
    });
    return mieux.Lieu();
  };
  // A place tried: the anchor there, the box and the leader, if any; `k` the candidate it is
  // or stands in for.
  struct Lieu {
    std::size_t k = 0;
    Point p;
    Boite b;
    bool avec_renvoi = false;
    std::pair<Point, Point> renvoi;
  };
  // A lifted text whose middle leaves the stretch it is read against.
  auto ailleurs = [](const A_Poser& t, const Boite& b) {
    const double m = (b.x1 + b.x2) / 2;
    return m < t.milieu_min || m > t.milieu_max ? 3 : 0;
  };
  for (const std::size_t i : ordre) {
    const A_Poser& t = a[i];
    Meilleure<Lieu, Par_Somme> mieux;
    for (std::size_t k = 0; k < t.candidats.size(); ++k) {
      Lieu l{k, t.candidats[k], boite(i, k), false, {}};
      Cout c{gene(i, l.b), 0};
      if (k >= t.leve) {
        l.avec_renvoi = true;
        l.renvoi = attache(t, l.b, k);
        c = c + o.Cout_Trait(l.renvoi.first, l.renvoi.second) + Cout{ailleurs(t, l.b), 0};
      }
      if (mieux.Essaie(l, c)) break;
    }
    if (!mieux.Trouvee()) continue;
    // Where every place given is taken, a lifted text looks further round what it stands for,
    // ring by ring, the rows above and below it, its leader reaching back to it: a longer leader
    // reads better than a text run through or standing on another.
    if (!mieux.Libre() && !(t.cadre > 0) && t.leve < t.candidats.size() && t.suites.empty()) {
      const Boite& e = encres[i];
      // Round the middle of what it stands for where its leader may end anywhere along it, the
      // leader ending where it crosses least, as at the places given.
      auto milieu = [](Point a, Point fin) {
        return std::isfinite(fin.x) && std::isfinite(fin.y) ? Point{(a.x + fin.x) / 2, (a.y + fin.y) / 2} : a;
      };
      Parcourt_Anneaux([&](double dx, double dy) {
        const bool sous = dy > 0 && t.dessous != SIZE_MAX;
        const Point a = sous ? milieu(t.attache_dessous, t.attache_dessous_fin) : milieu(t.attache, t.attache_fin);
        const Point q{a.x + dx - (e.x1 + e.x2) / 2, a.y + dy - (e.y1 + e.y2) / 2};
        const Boite c{q.x + e.x1, q.y + e.y1, q.x + e.x2, q.y + e.y2};
        if (a.y > c.y1 - 2 && a.y < c.y2 + 2) return false;
        if (std::any_of(t.bandes.begin(), t.bandes.end(), [&](const Boite& k) {
              return c.x2 > k.x1 && c.x1 < k.x2 && q.y > k.y1 && q.y < k.y2;
            }))
          return false;
        const auto l = attache(t, c, sous ? t.dessous : t.leve);
        return mieux.Essaie({mieux.Lieu().k, q, c, true, l},
                            Cout{gene(i, c) + ailleurs(t, c), 0} + o.Cout_Trait(l.first, l.second));
      });
    }
    const Lieu& choix = mieux.Lieu();
    const std::size_t choisi = choix.k;
    const Point p = choix.p;
    const Boite b = choix.b;
    const bool avec_renvoi = choix.avec_renvoi;
    const std::pair<Point, Point> renvoi = choix.renvoi;
    const bool autrement = choisi >= t.autrement;
    const std::int64_t taille = std::lround(t.style.taille);
    if (t.cadre > 0) {
      w.Add_String(t.texte, p.x + 3, p.y + 6, taille, 0, t.style.gras, false, false, 7, 0,
                   t.style.police, false, 0);
      const Boite c = Cadre(p, t.cadre);
      w.Add_Rect(c.x1, c.y1, c.x2, c.y2, 0.25, 7, 0, false);
    } else {
      w.Add_String(t.texte, p.x, p.y, taille, t.style.alignement, t.style.gras, false, false, 7, 0,
                   t.style.police, false, 0);
      for (std::size_t k = 0; k < t.suites.size(); ++k) {
        const Point d = decalage(t, k, autrement);
        w.Add_String(t.suites[k].texte, p.x + d.x, p.y + d.y, taille, t.style.alignement,
                     t.style.gras, false, false, 7, 0, t.style.police, false, 0);
      }
    }
    o.Ajoute(b);
    if (avec_renvoi) {
      const auto [debut, a] = renvoi;
      w.Add_Line(debut.x, debut.y, a.x, a.y, 0.25, 7, false, false);
      o.Ajoute_Trait(debut, a);
    }
  }
}

namespace {

Ajuste Ajuste_Mesure(const std::string& texte, double largeur, const Style_Texte& style,
                     double taille_min) {
  Style_Texte s = style;
  while (Largeur_Texte(texte, s) > largeur && s.taille - 1 >= taille_min) s.taille -= 1;
  if (Largeur_Texte(texte, s) <= largeur) return {texte, s.taille};
  return {Raccourci(texte, largeur, s), s.taille};
}

}  // namespace

Ajuste Ajuste_Largeur(const std::string& texte, double largeur, const Style_Texte& style,
                      double taille_min) {
  // The note's every continued page fits the same site line to the same width: each text once
  // for each measurer, width and font. The alignment does not change the fit.
  if (texte.size() <= Texte_Court) return Ajuste_Mesure(texte, largeur, style, taille_min);
  thread_local Memoire_Mesures<Ajuste, 5, 2> connus(Caracteres_Gardes);
  const decltype(connus)::Vue cle{{Bits(largeur), Bits(style.taille), Bits(taille_min), style.gras},
                                  {style.police, texte}};
  if (const Ajuste* a = connus.Trouve(cle)) return *a;
  return connus.Garde(cle, Ajuste_Mesure(texte, largeur, style, taille_min), 2 * texte.size());
}

namespace {

// The text's fields (parts set apart by two spaces or more), each with the spaces before it.
std::vector<std::string> Champs(const std::string& texte) {
  std::vector<std::string> m;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t j = i;
    while (j < texte.size() && texte[j] == ' ') ++j;
    while (j < texte.size()) {
      if (texte[j] == ' ' && j + 1 < texte.size() && texte[j + 1] == ' ') break;
      ++j;
    }
    m.push_back(texte.substr(i, j - i));
    i = j;
  }
  return m;
}

std::string Sans_Espaces_Devant(const std::string& t) {
  const auto debut = t.find_first_not_of(' ');
  return debut == std::string::npos ? "" : t.substr(debut);
}

// Packs the pieces into lines no wider than `largeur`; a piece too wide for a line alone is
// left on its own line.
std::vector<std::string> Remplit(const std::vector<std::string>& morceaux, double largeur,
                                 const Style_Texte& style) {
  std::vector<std::string> lignes;
  std::string ligne;
  for (const std::string& m : morceaux) {
    if (!ligne.empty() && Largeur_Texte(ligne + m, style) > largeur) {
      lignes.push_back(ligne);
      ligne = Sans_Espaces_Devant(m);
    } else {
      ligne += m;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

namespace {

// A text's characters (a UTF-8 sequence is one): b[k] is where character k starts, b[K] the
// text's end.
struct Caracteres {
  const std::string& texte;
  std::vector<std::size_t> b;
  explicit Caracteres(const std::string& t) : texte(t) {
    for (std::size_t i = 0; i < t.size(); ++i)
      if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) b.push_back(i);
    b.push_back(t.size());
  }
  std::size_t K() const { return b.size() - 1; }
  std::string_view operator[](std::size_t k) const { return std::string_view(texte).substr(b[k], b[k + 1] - b[k]); }
};

bool Un_De(std::string_view x, std::initializer_list<std::string_view> l) {
  return std::find(l.begin(), l.end(), x) != l.end();
}

// Whether a line may start at character k, 0 < k < K (see Coupures_Permises). Looks only at
// the characters around k, so that a long text is not read whole for each line.
bool Coupure_Permise(const Caracteres& c, std::size_t k) {
  const std::size_t K = c.K();
  // A line starts only after a space, a hyphen or a slash: after any other character, as after
  // most of a text's, that is known from its first byte, without the signs sought around it.
  if (k == 0 || k >= K) return false;
  if (const char avant = c.texte[c.b[k - 1]]; avant != ' ' && avant != '-' && avant != '/') return false;
  auto espace = [&](std::size_t i) { return i < K && c[i] == " "; };
  // Signs that read with the word before them and never start a line: "»", "›"...
  auto fermant = [&](std::size_t i) {
    return Un_De(c[i], {"\xC2\xBB", "\xE2\x80\xBA", ":", ";", "!", "?", ")", "]", "}", ",", "."});
  };
  // ... and with the word after them, never ending one: "«", "‹"...
  auto ouvrant = [&](std::size_t i) { return Un_De(c[i], {"\xC2\xAB", "\xE2\x80\xB9", "(", "[", "{"}); };
  // Hyphen and slash; en and em dashes only when set apart by spaces.
  auto dans_un_mot = [&](std::size_t i) { return c[i] == "-" || c[i] == "/"; };
  auto separateur = [&](std::size_t i) { return dans_un_mot(i) || Un_De(c[i], {"\xE2\x80\x93", "\xE2\x80\x94"}); };
  // Non-breaking spaces (U+00A0, U+202F) hold their neighbours together.
  auto insecable = [&](std::size_t i) { return Un_De(c[i], {"\xC2\xA0", "\xE2\x80\xAF"}); };
  // Whether the run from i holds two characters before a space or a separator, counted `sens`
  // (+1 on, -1 back): a hyphen leaves at least two letters on each side of its break.
  auto au_moins_deux = [&](std::size_t i, int sens) {
    int n = 0;
    for (std::ptrdiff_t j = std::ptrdiff_t(i); n < 2 && j >= 0 && j < std::ptrdiff_t(K); j += sens) {
      const std::size_t x = std::size_t(j);
      if (espace(x) || insecable(x) || separateur(x)) break;
      ++n;
    }
    return n >= 2;
  };
  if (espace(k)) return false;
  if (espace(k - 1)) {
    std::size_t a = k - 1;  // the last character before the spaces
    while (a > 0 && espace(a)) --a;
    if (espace(a)) return false;  // only spaces before: no line to end
    // Between two words of letters or digits, as most breaks are: none of the signs below.
    const auto alnum = [&](std::size_t i) {
      const unsigned char x = static_cast<unsigned char>(c.texte[c.b[i]]);
      return c.b[i + 1] - c.b[i] == 1 && ((x >= '0' && x <= '9') || ((x | 0x20) >= 'a' && (x | 0x20) <= 'z'));
    };
    if (alnum(k) && alnum(a)) return true;
    if (fermant(k) || ouvrant(a)) return false;
    return !(separateur(k) && (k + 1 == K || espace(k + 1)));
  }
  // Inside a word, after its hyphen or slash: the sign ends the line as a hyphen does, a letter
  // never left alone beside it ("BÂTIMENT-|A").
  return k >= 2 && dans_un_mot(k - 1) && au_moins_deux(k - 2, -1) && au_moins_deux(k, 1) && !fermant(k);
}

}  // namespace

std::vector<std::size_t> Coupures_Permises(const std::string& texte) {
  const Caracteres c(texte);
  std::vector<std::size_t> r;
  for (std::size_t k = 1; k < c.K(); ++k)
    if (Coupure_Permise(c, k)) r.push_back(c.b[k]);
  return r;
}

namespace {

// A long text as its lines' search reads it, made once for each text: its lines are searched
// at every width and size a layout tries. Its characters, where a line may start, and how many
// descenders stand before each byte.
struct Lecture_Longue {
  explicit Lecture_Longue(const std::string& t) : texte(t), car(texte) {}
  Lecture_Longue(const Lecture_Longue&) = delete;
  Lecture_Longue& operator=(const Lecture_Longue&) = delete;
  std::string texte;
  Caracteres car;
  std::vector<bool> permise;                // by character
  std::vector<std::uint32_t> descendantes;  // by byte offset
};
// The same with its stretches' widths, once for each measurer, font and size.
struct Texte_Long {
  std::shared_ptr<const Lecture_Longue> lu;
  std::unique_ptr<platform::TextMetrics::Stretches> etendues;
};

// Long texts kept, in characters: each holds some twenty bytes a character, and its stretches
// sixteen more at each size.
constexpr std::size_t Longs_Gardes = 1 << 18;

std::shared_ptr<const Lecture_Longue> Lit_Long(const std::string& texte) {
  thread_local Memoire_Mesures<std::shared_ptr<const Lecture_Longue>, 0, 1> connus(Longs_Gardes);
  const decltype(connus)::Vue cle{{}, {texte}};
  if (const auto* e = connus.Trouve(cle)) return *e;
  auto l = std::make_shared<Lecture_Longue>(texte);
  const std::size_t K = l->car.K();
  l->permise.resize(K + 1);
  // A line starts only after a space, a hyphen or a slash (Coupure_Permise asks that first):
  // most characters are known at once, without a call.
  for (std::size_t k = 0; k <= K; ++k) {
    const char avant = k > 0 && k < K ? texte[l->car.b[k - 1]] : ' ';
    l->permise[k] = k == K || ((avant == ' ' || avant == '-' || avant == '/') && Coupure_Permise(l->car, k));
  }
  l->descendantes.assign(texte.size() + 1, 0);
  static const std::array<bool, 256> descend = [] {
    std::array<bool, 256> r{};
    for (const char* c = Descendantes; *c; ++c) r[static_cast<unsigned char>(*c)] = true;
    return r;
  }();
  for (std::size_t i = 0; i < texte.size(); ++i)
    l->descendantes[i + 1] = l->descendantes[i] + (descend[static_cast<unsigned char>(texte[i])] ? 1 : 0);
  return connus.Garde(cle, std::move(l), texte.size());
}

// The text read and measured in the style's font, which is left set on the measurer.
std::shared_ptr<const Texte_Long> Mesure_Longue(const std::string& texte, const Style_Texte& s) {
  thread_local Memoire_Mesures<std::shared_ptr<const Texte_Long>, 2, 2> connus(Longs_Gardes);
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const decltype(connus)::Vue cle{{Bits(s.taille), s.gras}, {s.police, texte}};
  if (const auto* e = connus.Trouve(cle)) return *e;
  auto l = std::make_shared<Texte_Long>(Texte_Long{Lit_Long(texte), m.stretches(texte)});
  return connus.Garde(cle, std::move(l), texte.size());
}

}  // namespace

std::vector<Boite> Boites_Lignes(const std::string& texte, const std::vector<Place_Ligne>& lignes,
                                 const Style_Texte& s) {
  std::vector<Boite> r;
  r.reserve(lignes.size());
  const auto l = texte.size() > Texte_Court ? Mesure_Longue(texte, s) : nullptr;
  if (!l) {
    for (const Place_Ligne& ligne : lignes) r.push_back(Boite_Texte(Texte_Ligne(texte, ligne), 0, 0, s));
    return r;
  }
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(s.police, s.taille, s.gras);
  const double a = m.ascent(), pied = Pied(m, s.police, s.taille, s.gras);
  std::size_t p = 0;  // where the line stands in the text, once its spaces are passed
  for (const Place_Ligne& ligne : lignes) {
    while (p < texte.size() && texte[p] == ' ') ++p;
    // A line is where the spaces before it end, but a whole text that starts with spaces.
    const std::size_t n = ligne.fin - ligne.debut;
    if (ligne.debut != p && texte.compare(p, n, texte, ligne.debut, n) != 0) {
      r.push_back(Boite_Texte(Texte_Ligne(texte, ligne), 0, 0, s));
      continue;
    }
    // Its stretch of the text: its width summed from the text's characters, its descent from
    // whether a descender stands in it, as Boite_Texte finds them.
    const double largeur = l->etendues->width(p, p + n);
    const double y = 0, x = 0, x1 = s.alignement == 1 ? x - largeur / 2 : s.alignement == 2 ? x - largeur : x;
    const bool descend = l->lu->descendantes[p + n] != l->lu->descendantes[p];
    r.push_back({x1, y - a, x1 + largeur, y + Descente(descend, a, s.taille, [&] { return m.lineHeight(); }, pied)});
    p += n;
  }
  return r;
}

namespace {

// The lines' walk that Coupe_Mots and Lignes_Comptees share: each line handed to `ligne` as the
// characters from i to j of `car` (spaces at its end included), in order. What the walk says
// of the whole, and where its last line starts.
struct Parcours {
  bool entier = true;
  bool dans_un_mot = false;
  std::size_t debut_derniere = 0;
};

// The most characters from i (of K) that fit on a line, as `tient` says of the characters from i
// to j. A line cannot hold hundreds of letters: the search doubles its reach from i until a line
// no longer fits, then halves back, so that each line measures about twice its own length, not a
// text of thousands whole at every step.
template <class Tient>
std::size_t Plus_Long(std::size_t i, std::size_t K, Tient&& tient) {
  std::size_t bas = i, haut = K;
  for (std::size_t pas = Pas_Premier;; pas *= 2) {
    if (i + pas >= K) {
      if (tient(i, K)) return K;
      break;
    }
    if (!tient(i, i + pas)) {
      haut = i + pas;
      break;
    }
    bas = i + pas;
  }
  while (haut - bas > 1) {
    const std::size_t m = bas + (haut - bas) / 2;
    (tient(i, m) ? bas : haut) = m;
  }
  return bas;
}

template <class Ligne, class Tient>
Parcours Parcourt_Lignes(const std::string& texte, const Caracteres& car, const std::vector<bool>* permises,
                         std::size_t max_lignes, bool mots_entiers, Tient&& tient, Ligne&& ligne) {
  const std::vector<std::size_t>& b = car.b;
  const std::size_t K = car.K();
  auto plus_long = [&](std::size_t i) { return Plus_Long(i, K, tient); };
  Parcours r;
  // A text that fits stays as it is, spaces and all. Its longest beginning that fits says so
  // without a long text measured whole: only the whole of one that fits is.
  const std::size_t d = texte.empty() ? 0 : plus_long(0);
  if (!texte.empty() && d == K) {
    ligne(0, K, true);
    return r;
  }
  auto espace = [&](std::size_t k) { return texte[b[k]] == ' '; };
  // Whether a line may start at character k (see Coupures_Permises); at the text's end too.
  auto permise = [&](std::size_t k) { return permises ? bool((*permises)[k]) : k == K || Coupure_Permise(car, k); };
  std::size_t i = 0, n = 0;
  for (;;) {
    while (i < K && espace(i)) ++i;
    if (i >= K) break;
    if (n == max_lignes) {
      r.entier = false;
      break;
    }
    std::size_t j = i == 0 && !texte.empty() ? d : plus_long(i);
    if (j < K) {
      // The line ends at the last place that lets it fit: in the spaces right after it, else
      // before; with none, the word from i is wider than a line alone and breaks inside itself.
      std::size_t k = j;
      while (k < K && espace(k)) ++k;
      if (!permise(k)) {
        k = j;
        while (k > i && !permise(k)) --k;
      }
      if (k > i) {
        j = k;
      } else {
        r.dans_un_mot = true;
        if (mots_entiers) break;
        if (j == i) j = i + 1;  // not even a letter fits: one a line, and on
      }
    }
    r.debut_derniere = i;
    ligne(i, j, false);
    ++n;
    i = j;
  }
  return r;
}

// A long text read once for all the widths its lines are searched at; a short one read here.
struct Lu {
  std::shared_ptr<const Texte_Long> longue;
  std::optional<Caracteres> court;
  Lu(const std::string& texte, const Style_Texte& style)
      : longue(texte.size() > Texte_Court ? Mesure_Longue(texte, style) : nullptr) {
    if (!longue) court.emplace(texte);
  }
  const Caracteres& car() const { return longue ? longue->lu->car : *court; }
  const std::vector<bool>* permises() const { return longue ? &longue->lu->permise : nullptr; }
  // Whether the characters from i to j, and `suite` after them, fit in `largeur`; a long text's
  // stretch from its widths summed once. (Mesure_Longue left the style's font set, as
  // Largeur_Texte does.) The long text's test stays small, for the searches to take it in line.
  bool tient(const std::string& texte, std::size_t i, std::size_t j, double largeur, const Style_Texte& style,
             const std::string* suite = nullptr) const {
    if (longue && !suite) [[likely]]
      return longue->etendues->width(longue->lu->car.b[i], longue->lu->car.b[j]) <= largeur;
    return Tient_Mesure(texte, car().b[i], car().b[j], largeur, style, suite);
  }
  [[gnu::noinline]] static bool Tient_Mesure(const std::string& texte, std::size_t de, std::size_t a, double largeur,
                                             const Style_Texte& style, const std::string* suite) {
    if (!suite) return Largeur_Texte(texte.substr(de, a - de), style) <= largeur;
    return Largeur_Texte(texte.substr(de, a - de) + *suite, style) <= largeur;
  }
};

Coupure Coupe_Mots_Mesures(const std::string& texte, double largeur, const Style_Texte& style,
                           std::size_t max_lignes, bool raccourcit, bool mots_entiers = false) {
  const Lu lu(texte, style);
  const Caracteres& car = lu.car();
  const std::vector<std::size_t>& b = car.b;
  auto sans_fin = [](std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    return l;
  };
  Coupure c;
  const Parcours p = Parcourt_Lignes(
      texte, car, lu.permises(), max_lignes, mots_entiers,
      [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
      [&](std::size_t i, std::size_t j, bool entier) {
        c.lignes.push_back(entier ? texte : sans_fin(texte.substr(b[i], b[j] - b[i])));
      });
  c.entier = p.entier;
  c.dans_un_mot = p.dans_un_mot;
  if (!c.entier && raccourcit && !c.lignes.empty()) {
    // The last line's longest beginning that fits with "…" after it.
    const std::size_t i = p.debut_derniere;
    const std::size_t j = std::max(
        Plus_Long(i, car.K(), [&](std::size_t a, std::size_t z) { return lu.tient(texte, a, z, largeur, style, &Points_Suspension); }),
        i + 1);
    c.lignes.back() = sans_fin(texte.substr(b[i], b[j] - b[i])) + Points_Suspension;
  }
  return c;
}

}  // namespace

Coupure Coupe_Mots(const std::string& texte, double largeur, const Style_Texte& style,
                   std::size_t max_lignes, bool raccourcit) {
  // A project's site, number and title, and a beam's support names, are broken alike on every
  // sheet, in the title block and the note of every beam: each text once for each measurer,
  // width, font and count of lines. The alignment does not change the lines.
  // Short texts are broken faster than they are looked up.
  if (texte.size() <= Texte_Court) return Coupe_Mots_Mesures(texte, largeur, style, max_lignes, raccourcit);
  thread_local Memoire_Mesures<Coupure, 5, 2> connues(Caracteres_Gardes);
  const decltype(connues)::Vue cle{{Bits(largeur), Bits(style.taille), style.gras, raccourcit, max_lignes},
                                   {style.police, texte}};
  if (const Coupure* c = connues.Trouve(cle)) return *c;
  Coupure c = Coupe_Mots_Mesures(texte, largeur, style, max_lignes, raccourcit);
  std::size_t taille = texte.size();
  for (const std::string& l : c.lignes) taille += l.size();
  return connues.Garde(cle, std::move(c), taille);
}

Coupure_Places Coupe_Mots_Places(const std::string& texte, double largeur, const Style_Texte& style,
                                 bool mots_entiers) {
  const Lu lu(texte, style);
  const std::vector<std::size_t>& b = lu.car().b;
  Coupure_Places c;
  c.dans_un_mot =
      Parcourt_Lignes(
          texte, lu.car(), lu.permises(), SIZE_MAX, mots_entiers,
          [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
          [&](std::size_t i, std::size_t j, bool entier) {
            if (entier) return c.lignes.push_back({0, texte.size()});
            std::size_t fin = b[j];
            while (fin > b[i] && texte[fin - 1] == ' ') --fin;
            c.lignes.push_back({b[i], fin});
          })
          .dans_un_mot;
  return c;
}

Lignes_Comptees Compte_Lignes(const std::string& texte, double largeur, const Style_Texte& style, bool mots_entiers) {
  const Lu lu(texte, style);
  Lignes_Comptees r;
  const Parcours p = Parcourt_Lignes(
      texte, lu.car(), lu.permises(), SIZE_MAX, mots_entiers,
      [&](std::size_t i, std::size_t j) { return lu.tient(texte, i, j, largeur, style); },
      [&](std::size_t, std::size_t, bool) { ++r.lignes; });
  r.dans_un_mot = p.dans_un_mot;
  return r;
}

std::shared_ptr<const std::vector<std::string>> Coupe_Lignes_Partagees(const std::string& texte, double largeur,
                                                                       const Style_Texte& style) {
  // A note's site line heads each of its pages, the same on every beam's: broken once for each
  // measurer, width and font. Short texts are broken faster than they are looked up.
  const bool long_ = texte.size() > Texte_Court;
  thread_local Memoire_Mesures<std::shared_ptr<const std::vector<std::string>>, 3, 2> connues(Caracteres_Gardes);
  const decltype(connues)::Vue cle{{Bits(largeur), Bits(style.taille), style.gras},
                                   {style.police, long_ ? std::string_view(texte) : std::string_view()}};
  if (long_)
    if (const auto* l = connues.Trouve(cle)) return *l;
  // Between fields first, so that a label stays with its value; a field too wide alone is
  // broken as any text is.
  auto lignes = std::make_shared<std::vector<std::string>>();
  for (const std::string& l : Remplit(Champs(texte), largeur, style))
    for (std::string& p : Coupe_Mots(l, largeur, style).lignes) lignes->push_back(std::move(p));
  if (long_) connues.Garde(cle, lignes, 2 * texte.size());
  return lignes;
}

std::vector<std::string> Coupe_Lignes(const std::string& texte, double largeur,
                                      const Style_Texte& style) {
  return *Coupe_Lignes_Partagees(texte, largeur, style);
}

}  // namespace Placement
