#include "drawing/sheet/Placement_Texte.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <tuple>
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

namespace Mesure {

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
  // A run meets a few fonts, each asked at every change of font in a layer (half a million
  // times in a run of 5000 beams): a scan of a few entries answers in a third of the
  // instructions of the measures' memory, which hashes its key. The bound is only a net; past
  // it the font known longest goes.
  constexpr std::size_t Connus_Max = 64;
  thread_local std::vector<Connu> connus;
  const std::uint64_t mesure = m.serial(), t = std::bit_cast<std::uint64_t>(taille);
  // Another measurer, or the fonts changed: what was kept will not be asked again.
  if (!connus.empty() && connus.back().mesure != mesure) connus.clear();
  for (const Connu& c : connus)
    if (c.taille == t && c.gras == gras && c.police == police) return c.pied;
  if (connus.size() >= Connus_Max) connus.erase(connus.begin());
  connus.push_back({mesure, t, gras, police, std::max(0.0, m.ink("0").bottom)});
  return connus.back().pied;
}


}  // namespace Mesure

using namespace Mesure;

namespace {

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

// A mark's digits, measured once: their width, ascent and depth under the baseline.
struct Chiffres {
  double largeur = 0, ascent = 0, descente = 0;
};

// A text held back, measured once with the texts that move with it: its box at a place is that
// box, taken about the anchor, moved there. A mark keeps its digits' measures instead.
struct Encres {
  Boite encre, encre_autrement;
  Chiffres chiffres;
};

// Where text t sets its further text k, at its own offsets or at the others.
Point Decalage(const A_Poser& t, std::size_t k, bool autrement) {
  return autrement && k < t.decalages_autrement.size() ? t.decalages_autrement[k] : t.suites[k].decalage;
}

// Text t's ink in its style, or a mark's digits.
Encres Mesure_Encres(const A_Poser& t) {
  Encres r;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont(t.style.police, t.style.taille, t.style.gras);
  if (t.cadre > 0) {
    Chiffres& c = r.chiffres;
    c.largeur = m.width(t.texte);
    const double pied = Pied(m, t.style.police, t.style.taille, t.style.gras);
    c.ascent = m.ascent();
    c.descente = Descente(t.texte, c.ascent, t.style.taille, [&] { return m.lineHeight(); }, pied);
    return r;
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
    Boite& e = (autrement ? r.encre_autrement : r.encre) = encre(t.texte, {0, 0});
    for (std::size_t k = 0; k < t.suites.size(); ++k) {
      const Boite b = encre(t.suites[k].texte, Decalage(t, k, autrement));
      e = Geometrie::Union(e, b);
    }
  }
  return r;
}

// The box of text t, measured as e, at its candidate k.
Boite Boite_Candidat(const A_Poser& t, const Encres& e, std::size_t k) {
  const Point& p = t.candidats[k];
  if (t.cadre > 0) return Cadre(p, t.cadre);
  const Boite& b = k >= t.autrement ? e.encre_autrement : e.encre;
  return Boite{p.x + b.x1, p.y + b.y1, p.x + b.x2, p.y + b.y2};
}

// A text keeping a wider clearance, set after the others, keeps it from all of them.
int Trop_Pres(const Occupation& o, const A_Poser& t, const Boite& b) {
  return t.marge > Marge && o.Touches({b.x1 - t.marge, b.y1, b.x2 + t.marge, b.y2}) > 0 ? 1 : 0;
}

// A text keeps its distance from the lines; a mark's frame is its clearance, and its leader
// ends on it: a line across the frame is less bad than one through the mark's digits or
// against them, but still reads as tied to the mark, worse than a leader across a fine line.
// Counted only until it reaches `plafond`, as Occupation::Gene is.
int Gene(const Occupation& o, const A_Poser& t, const Encres& e, const Boite& b, int plafond = INT_MAX) {
  const int g = Trop_Pres(o, t, b) + (t.paire >= 0 && o.Pres_De_Paire(t.paire, b, t.style.taille) ? Faute_Paire : 0);
  if (!(t.cadre > 0)) return g >= plafond ? g : o.Gene(b, Marge, Ecart_Trait, plafond - g) + g;
  // Its digits' box, as Boite_Texte gives it at their place.
  const Chiffres& h = e.chiffres;
  const double x = b.x1 + 3, y = b.y1 + 12;
  const double x1 = t.style.alignement == 1 ? x - h.largeur / 2 : t.style.alignement == 2 ? x - h.largeur : x;
  const Boite c{x1, y - h.ascent, x1 + h.largeur, y + h.descente};
  // A frame over another text or frame spoils both: on top of the 10 any text near it costs,
  // worse than a leader across one.
  int s = g;
  if (s >= plafond) return s;
  s += o.Gene(b, Marge, 0, plafond - s);
  if (s >= plafond) return s;
  s += 2 * o.Traverses(b);
  if (s >= plafond) return s;
  s += 3 * o.Traverses({c.x1 - 1, c.y1 - 1, c.x2 + 1, c.y2 + 1});
  if (s >= plafond) return s;
  return s + 10 * o.Touches(b);
}

// The order the texts are set in. The texts free at their own place are set first, so that one
// that has to move finds them there and moves elsewhere, not onto the place of a text still to
// come. A text keeping a wider clearance (a support's name) comes after all the others: it has
// rows to move to, where a value beside it would have none but at the end of a leader.
std::vector<std::size_t> Ordre(const Occupation& o, const std::vector<A_Poser>& a, const std::vector<Encres>& e) {
  std::vector<std::size_t> ordre, au_large;
  std::vector<std::size_t> ensuite;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].marge > Marge) au_large.push_back(i);
    else if (!a[i].candidats.empty() && Gene(o, a[i], e[i], Boite_Candidat(a[i], e[i], 0), 1) == 0) ordre.push_back(i);
    else ensuite.push_back(i);
  }
  // Of the others, those with fewer places to go choose first; places taken only where free are
  // no places to go where the text finds none free.
  const auto places = [](const A_Poser& t) {
    const std::size_t n = t.candidats.size();
    return t.libres < t.dessous && t.dessous <= n ? n - (t.dessous - t.libres) : n;
  };
  std::stable_sort(ensuite.begin(), ensuite.end(), [&](std::size_t i, std::size_t j) {
    return places(a[i]) < places(a[j]);
  });
  ordre.insert(ordre.end(), ensuite.begin(), ensuite.end());
  ordre.insert(ordre.end(), au_large.begin(), au_large.end());
  return ordre;
}

// The leader from box b to point p: from the side of b nearer p, a point off it.
std::pair<Point, Point> Renvoi_Vers(const Boite& b, Point p) {
  return std::pair<Point, Point>{{std::clamp(p.x, b.x1, b.x2), p.y < b.y1 ? b.y1 - 1 : b.y2 + 1}, p};
}

// A lifted text's leader, from its side nearer the point it stands for; where that point may
// slide along a segment, at the place of the few tried (its eighths, middle first) where it
// runs least badly.
std::pair<Point, Point> Attache(const Occupation& o, const A_Poser& t, const Boite& b, std::size_t k) {
  const bool sous = k >= t.dessous;
  const Point a = sous ? t.attache_dessous : t.attache, fin = sous ? t.attache_dessous_fin : t.attache_fin;
  auto depuis = [&](Point p) { return Renvoi_Vers(b, p); };
  if (!std::isfinite(fin.x) || !std::isfinite(fin.y)) return depuis(a);
  Meilleure<std::pair<Point, Point>, Par_Somme> mieux;
  Parcourt_Zigzag(0.5, 1.0 / 8, 8, [&](double u) {
    const auto l = depuis({a.x + u * (fin.x - a.x), a.y + u * (fin.y - a.y)});
    return mieux.Essaie(l, o.Cout_Trait(l.first, l.second));
  });
  return mieux.Lieu();
}

// A place tried: the anchor there, the box and the leader, if any; `k` the candidate it is
// or stands in for.
struct Lieu {
  std::size_t k = 0;
  Point p;
  Boite b;
  bool avec_renvoi = false;
  std::pair<Point, Point> renvoi;
};
using Meilleur_Lieu = Meilleure<Lieu, Par_Somme>;

// A lifted text whose middle leaves the stretch it is read against. A place taken only where
// free, slid as far as its stretch lets it, puts its middle on the stretch's end give or take the
// sums' rounding: that rounding keeps it in. Only there: a place that is not free still pays for
// a middle a hair off, or a value over a stretch a point wide takes a place against a line over
// one clear of it further off.
int Ailleurs(const A_Poser& t, const Boite& b, bool libre_seulement = false) {
  const double arrondi = libre_seulement ? 1e-9 : 0;
  const double m = (b.x1 + b.x2) / 2;
  return m < t.milieu_min - arrondi || m > t.milieu_max + arrondi ? 3 : 0;
}

// The least bad of text t's places given, the first free one if any.
Meilleur_Lieu Meilleur_Candidat(const Occupation& o, const A_Poser& t, const Encres& e) {
  Meilleur_Lieu mieux;
  for (std::size_t k = 0; k < t.candidats.size(); ++k) {
    // A place whose own faults already cost as much as the best one kept cannot take its place:
    // it is weighed no further, its leader not sought.
    const int recours = k >= t.recours ? Faute_Recours : 0;
    const bool libre_seulement = k >= t.libres && k < t.dessous;
    const int plafond = libre_seulement ? 1 : mieux.Trouvee() ? mieux.Prix().Somme() - recours : INT_MAX;
    if (plafond <= 0) continue;
    Lieu l{k, t.candidats[k], Boite_Candidat(t, e, k), false, {}};
    const int g = Gene(o, t, e, l.b, plafond);
    if (g >= plafond) continue;
    Cout c{g + recours, 0};
    if (k >= t.leve) {
      l.avec_renvoi = true;
      l.renvoi = Attache(o, t, l.b, k);
      c = c + o.Cout_Trait(l.renvoi.first, l.renvoi.second) + Cout{Ailleurs(t, l.b, libre_seulement), 0};
    }
    if (libre_seulement && !c.Nul()) continue;
    if (mieux.Essaie(l, c)) break;
  }
  return mieux;
}

// Where no place given is free, a plain text may be a point or two off a free one: over an
// interval narrower than itself, a value stands against the end of the chain beside it. Its
// first place, then the one kept if it has no leader, is tried half a point at a time up to 2
// points either way along its line, its middle kept over what it stands for, then up to 3
// points nearer the end of its leader (a value, its dimension line), and taken where free.
void Ecarte(const Occupation& o, const A_Poser& t, const Encres& e, Meilleur_Lieu& mieux) {
  if (t.cadre > 0 || t.leve == 0) return;
  const auto libre = [&](const Lieu& l, double dx, double dy) {
    const Lieu m{l.k, {l.p.x + dx, l.p.y + dy}, {l.b.x1 + dx, l.b.y1 + dy, l.b.x2 + dx, l.b.y2 + dy}, false, {}};
    const double milieu = (m.b.x1 + m.b.x2) / 2;
    return (dx == 0 || (milieu >= t.milieu_min && milieu <= t.milieu_max)) &&
           l.k < t.recours && Gene(o, t, e, m.b, 1) == 0 &&
           mieux.Essaie(m, {});
  };
  const auto essaie = [&](const Lieu& l) {
    if (Parcourt_Zigzag(0, 0.5, 8, [&](double d) { return d != 0 && libre(l, d, 0); })) return true;
    // Not a value of an upright dimension, which would slide along it.
    if (!(t.leve < t.candidats.size()) || !std::isfinite(t.attache.y) || std::isfinite(t.attache_fin.y) ||
        (t.attache.y >= l.b.y1 && t.attache.y <= l.b.y2))
      return false;
    const double sens = t.attache.y > l.b.y2 ? 1 : -1;
    for (double d = 0.5; d <= 3; d += 0.5)
      if (libre(l, 0, sens * d)) return true;
    return false;
  };
  const Lieu premier{0, t.candidats[0], Boite_Candidat(t, e, 0), false, {}}, garde = mieux.Lieu();
  if (!essaie(premier) && garde.k != 0 && !garde.avec_renvoi) essaie(garde);
}

// Where every place given is taken, a lifted text looks further round what it stands for,
// ring by ring, the rows above and below it, its leader reaching back to it: a longer leader
// reads better than a text run through or standing on another.
void Cherche_Autour(const Occupation& o, const A_Poser& t, const Encres& m, Meilleur_Lieu& mieux) {
  const Boite& e = m.encre;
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
    // As at the places given, a place costing as much as the best one kept before its leader is
    // sought cannot take its place.
    const int ailleurs = Ailleurs(t, c), plafond = mieux.Prix().Somme() - ailleurs;
    if (plafond <= 0) return false;
    const int g = Gene(o, t, m, c, plafond);
    if (g >= plafond) return false;
    const auto l = Attache(o, t, c, sous ? t.dessous : t.leve);
    const int recours = std::any_of(t.barrieres.begin(), t.barrieres.end(),
                                    [&](const Boite& b) { return b.Touche(c) || b.Coupe(l.first, l.second); })
                            ? Faute_Recours
                            : 0;
    return mieux.Essaie({mieux.Lieu().k, q, c, true, l},
                        Cout{g + ailleurs + recours, 0} + o.Cout_Trait(l.first, l.second));
  });
}

// Draws text t at the place chosen, with the texts that move with it and its leader.
void Dessine(WDessin& w, const A_Poser& t, const Lieu& choix) {
  const Point p = choix.p;
  const bool autrement = choix.k >= t.autrement;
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
      const Point d = Decalage(t, k, autrement);
      w.Add_String(t.suites[k].texte, p.x + d.x, p.y + d.y, taille, t.style.alignement,
                   t.style.gras, false, false, 7, 0, t.style.police, false, 0);
    }
  }
  if (choix.avec_renvoi) {
    const auto [debut, a] = choix.renvoi;
    w.Add_Line(debut.x, debut.y, a.x, a.y, 0.25, 7, false, false);
  }
}

// Holds in o what text t set at l takes, for the texts set after it: its box and its leader.
void Retient(Occupation& o, const A_Poser& t, const Lieu& l) {
  o.Ajoute(l.b);
  if (t.paire >= 0) o.Entre_Paire(t.paire, t.style.taille);
  if (l.avec_renvoi) o.Ajoute_Trait(l.renvoi.first, l.renvoi.second);
}

// The place chosen for text i, and what it costs there.
struct Choix {
  std::size_t i = 0;
  Lieu lieu;
  Cout prix;
  bool repli = false;  // set as the text's `repli` says
};

// What choice c sets: the text, or its fallback among `replis`.
const A_Poser& Pose_Par(const std::vector<A_Poser>& a, const std::vector<A_Poser>& replis, const Choix& c) {
  return c.repli ? replis.at(a[c.i].repli) : a[c.i];
}

// Makes room for text i, which has no free place, by moving one text set before it: at the
// first of i's own places (none lifted, none a last resort) where the one thing in the way is a
// text of `choix`, that text moves to a free place of its own (lifted only if it was), and i
// takes the place it left free. o holds the texts of `choix`, set since `debut`, and holds them
// again, the moved one at its new place, i at its own; false, as it was, where no such move frees
// a place. A text that moves with others, a mark, a name or a text set where `imposes` says
// neither moves nor is moved.
bool Fait_Place(Occupation& o, const Occupation::Repere& debut, const std::vector<A_Poser>& a,
                const std::vector<Encres>& encres, std::vector<Choix>& choix, std::size_t i,
                const std::vector<std::optional<Lieu>>& imposes) {
  const auto fixe = [&](const A_Poser& u, std::size_t k) {
    return u.cadre > 0 || !u.suites.empty() || u.rendu >= 0 || u.marge > Marge || u.rangee ||
           (k < imposes.size() && imposes[k]);
  };
  const A_Poser& t = a[i];
  if (fixe(t, i)) return false;
  const auto remet = [&](std::size_t sauf) {
    o.Revient(debut);
    for (std::size_t c = 0; c < choix.size(); ++c)
      if (c != sauf) Retient(o, a[choix[c].i], choix[c].lieu);
  };
  // A text in the way of a place costs 10 where it stands alone there.
  constexpr int Un_Texte = 10;
  const std::size_t n = std::min({t.leve, t.recours, t.candidats.size()});
  for (std::size_t k = 0; k < n; ++k) {
    const Boite b = Boite_Candidat(t, encres[i], k);
    if (Gene(o, t, encres[i], b, Un_Texte + 1) != Un_Texte) continue;
    const Boite pres = Geometrie::Elargie(b, Marge, Marge_Verticale);
    std::size_t gene = SIZE_MAX;
    for (std::size_t c = 0; c < choix.size() && gene != choix.size(); ++c)
      if (pres.Touche(choix[c].lieu.b)) gene = gene == SIZE_MAX ? c : choix.size();
    if (gene >= choix.size() || choix[gene].repli || fixe(a[choix[gene].i], choix[gene].i)) continue;
    const Choix avant = choix[gene];
    remet(gene);
    if (Gene(o, t, encres[i], b, 1) == 0) {
      const Lieu l{k, t.candidats[k], b, false, {}};
      Retient(o, t, l);
      const Meilleur_Lieu autre = Meilleur_Candidat(o, a[avant.i], encres[avant.i]);
      if (autre.Trouvee() && autre.Libre() && (!autre.Lieu().avec_renvoi || avant.lieu.avec_renvoi)) {
        Retient(o, a[avant.i], autre.Lieu());
        choix[gene].lieu = autre.Lieu();
        choix[gene].prix = autre.Prix();
        choix.push_back({i, l, {}});
        return true;
      }
    }
    remet(SIZE_MAX);
  }
  return false;
}

// The places of texts a, in the order they are set: those `imposes` gives a place first, there,
// then the others in their order (Ordre), each held in o as it is set. The texts handed back
// are added to `rendus`.
std::vector<Choix> Choisit(Occupation& o, const std::vector<A_Poser>& a, const std::vector<A_Poser>& replis,
                           const std::vector<Encres>& encres,
                           const std::vector<std::optional<Lieu>>& imposes, std::vector<int>& rendus) {
  std::vector<Choix> choix;
  choix.reserve(a.size());
  const Occupation::Repere debut = o.Marque();
  const auto impose = [&](std::size_t i) { return i < imposes.size() && imposes[i]; };
  for (std::size_t i = 0; i < imposes.size(); ++i)
    if (impose(i)) Retient(o, a[i], *imposes[i]), choix.push_back({i, *imposes[i], {}});
  for (const std::size_t i : Ordre(o, a, encres)) {
    if (impose(i)) continue;
    const A_Poser& t = a[i];
    Meilleur_Lieu mieux = Meilleur_Candidat(o, t, encres[i]);
    if (!mieux.Trouvee()) continue;
    if (!mieux.Libre()) Ecarte(o, t, encres[i], mieux);
    // Set otherwise beside what it stands for, it reads better than lifted with a leader, even
    // to a free place.
    // Its fallback, where that is free: taken at once, or once nothing else is.
    const auto repli = [&] {
      const A_Poser& r = replis[t.repli];
      const Meilleur_Lieu autre = Meilleur_Candidat(o, r, Mesure_Encres(r));
      if (!(autre.Trouvee() && autre.Libre())) return false;
      Retient(o, r, autre.Lieu());
      choix.push_back({i, autre.Lieu(), autre.Prix(), true});
      return true;
    };
    if ((!mieux.Libre() || mieux.Lieu().avec_renvoi) && t.repli < replis.size() && !t.repli_en_dernier && repli())
      continue;
    if (!mieux.Libre() && !(t.cadre > 0) && t.leve < t.candidats.size() && t.suites.empty())
      Cherche_Autour(o, t, encres[i], mieux);
    if (!mieux.Libre() && Fait_Place(o, debut, a, encres, choix, i, imposes)) continue;
    if (!mieux.Libre() && t.repli < replis.size() && t.repli_en_dernier && repli()) continue;
    if (!mieux.Libre() && t.rendu >= 0) {
      rendus.push_back(t.rendu);
      continue;
    }
    Retient(o, t, mieux.Lieu());
    choix.push_back({i, mieux.Lieu(), mieux.Prix()});
  }
  return choix;
}

// What a setting costs: its places' faults and fine lines crossed, and a text's fault for each
// text handed back.
int Cout_Total(const std::vector<Choix>& choix, std::size_t rendus) {
  int c = 10 * int(rendus);
  for (const Choix& k : choix) c += k.prix.Somme();
  return c;
}

// Whether a text has places with a leader, which ends at its `attache`.
bool Renvoi_Au_Bout(const A_Poser& t) { return t.leve < t.candidats.size() && std::isfinite(t.attache.x); }

// Whether frame c stands on the end of the leader of a mark of a other than t (Bout_Sur_Cadre);
// with `traces`, only on the ends a line of o reaches, the leaders drawn with the view (a mark
// set on its row has no leader of its own: nothing reaches its `attache`).
bool Sur_Un_Bout(const std::vector<A_Poser>& a, const A_Poser& t, const Boite& c, const Occupation* traces = nullptr) {
  return std::any_of(a.begin(), a.end(), [&](const A_Poser& u) {
    const Point q = u.attache;
    return &u != &t && u.cadre > 0 && Renvoi_Au_Bout(u) && Bout_Sur_Cadre(q, c) &&
           (!traces || traces->Traverses({q.x - 0.5, q.y - 0.5, q.x + 0.5, q.y + 0.5}) > 0);
  });
}

// The places of mark t at height y from index `debut` to `fin`, and along the stretch they cover
// every 2 points: their anchors' x.
std::vector<double> Le_Long(const A_Poser& t, double y, std::size_t debut, std::size_t fin) {
  std::vector<double> xs;
  double g = INFINITY, d = -INFINITY;
  for (std::size_t k = debut; k < std::min(fin, t.candidats.size()); ++k)
    if (const double x = t.candidats[k].x; t.candidats[k].y == y) xs.push_back(x), g = std::min(g, x), d = std::max(d, x);
  for (double x = g + 2; x < d; x += 2) xs.push_back(x);
  return xs;
}

// Of marks a[i] for i in `marques`, in their order along a row, each at one of its places
// (`places`) or left out: each frame apart from the one before by the clearance a text keeps,
// as few left out as may be, then the nearest their first places. The place chosen for each, by
// its rank in `marques`; -1 for those left out.
std::vector<int> Range(const std::vector<A_Poser>& a, const std::vector<std::size_t>& marques,
                       const std::vector<std::vector<Lieu>>& places) {
  // A layout so far: the right end of the last frame set, the marks left out, how far the marks
  // set stand from their first places, and where it came from (its last mark's place, -1 left out).
  struct Etat {
    double fin = -INFINITY;
    int omises = 0;
    double ecart = 0;
    int avant = -1;
    int k = -1;
  };
  std::vector<std::vector<Etat>> etapes(marques.size() + 1);
  etapes[0].push_back({});
  const auto meilleur = [](const Etat& u, const Etat& v) { return std::tie(u.omises, u.ecart) < std::tie(v.omises, v.ecart); };
  for (std::size_t m = 0; m < marques.size(); ++m) {
    const std::vector<Etat>& avant = etapes[m];
    std::vector<Etat> apres;
    for (std::size_t s = 0; s < avant.size(); ++s) apres.push_back({avant[s].fin, avant[s].omises + 1, avant[s].ecart, int(s), -1});
    const double x0 = a[marques[m]].candidats.front().x;
    for (std::size_t k = 0; k < places[m].size(); ++k) {
      const Boite& b = places[m][k].b;
      for (std::size_t s = 0; s < avant.size(); ++s)
        if (b.x1 - avant[s].fin >= Marge - 1e-9)
          apres.push_back({b.x2, avant[s].omises, avant[s].ecart + std::abs(places[m][k].p.x - x0), int(s), int(k)});
    }
    // Of the layouts ending further right, only those better than every one ending before.
    std::stable_sort(apres.begin(), apres.end(),
                     [&](const Etat& u, const Etat& v) { return u.fin < v.fin || (u.fin == v.fin && meilleur(u, v)); });
    for (const Etat& e : apres)
      if (etapes[m + 1].empty() || meilleur(e, etapes[m + 1].back())) etapes[m + 1].push_back(e);
  }
  std::vector<int> choix(marques.size(), -1);
  const std::vector<Etat>& fins = etapes.back();
  int s = int(std::min_element(fins.begin(), fins.end(), meilleur) - fins.begin());
  for (std::size_t m = marques.size(); m-- > 0;) {
    const Etat& e = etapes[m + 1][std::size_t(s)];
    choix[m] = e.k;
    s = e.avant;
  }
  return choix;
}

// A layout of the row of marks at height y (the texts of a `rangee` with their first place
// there) against what o holds, the marks in the order they are read in (of the ends of their
// leaders along the row): each every half point along its stretch of the row (`large`), or
// every 2 points along the stretch its places on the row cover, its frame free in o and off the
// ends of the other marks' leaders drawn, and clear of the ways kept through the row to the
// leader ends at `voies`. Those left out then take, where they have places with a leader, a
// layout of the row of their first such places in the same way, over the first row's frames,
// now held in o, each leader crossing nothing. The places of those set, by text, and how many
// are still left out.
struct Rangee_Disposee {
  std::vector<std::optional<Lieu>> places;
  int restent = 0;
};
Rangee_Disposee Dispose_Rangee(Occupation& o, const std::vector<A_Poser>& a, const std::vector<Encres>& encres, double y,
                               bool large, const std::vector<double>& voies) {
  // Off the way the leaders kept clear take through the rows.
  const auto en_travers = [&](const Boite& c) {
    return std::any_of(voies.begin(), voies.end(), [&](double x) { return x > c.x1 - Ecart_Trait && x < c.x2 + Ecart_Trait; });
  };
  std::vector<std::size_t> marques;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].rangee && !a[i].candidats.empty() && a[i].candidats.front().y == y) marques.push_back(i);
  const auto rang = [&](std::size_t i) { return Renvoi_Au_Bout(a[i]) ? a[i].attache.x : a[i].candidats.front().x; };
  std::stable_sort(marques.begin(), marques.end(), [&](std::size_t i, std::size_t j) { return rang(i) < rang(j); });
  std::vector<std::vector<Lieu>> places(marques.size());
  for (std::size_t m = 0; m < marques.size(); ++m) {
    const A_Poser& t = a[marques[m]];
    std::vector<double> xs;
    // A full row has leader ends a frame and a clearance apart or less: a step of 2 points can
    // miss by a fraction the one place between two of them.
    if (large)
      for (double x = t.rangee->first; x <= t.rangee->second + 1e-9; x += 0.5) xs.push_back(x);
    else
      xs = Le_Long(t, y, 0, std::min(t.leve, t.recours));
    for (const double x : xs)
      if (const Boite c = Cadre({x, y}, t.cadre); Gene(o, t, encres[marques[m]], c, 1) == 0 && !Sur_Un_Bout(a, t, c, &o) && !en_travers(c))
        places[m].push_back({0, {x, y}, c, false, {}});
  }
  const std::vector<int> premiere = Range(a, marques, places);
  Rangee_Disposee r{std::vector<std::optional<Lieu>>(a.size()), 0};
  std::vector<std::size_t> omises;
  for (std::size_t m = 0; m < marques.size(); ++m) {
    if (premiere[m] < 0) {
      omises.push_back(marques[m]);
      continue;
    }
    r.places[marques[m]] = places[m][std::size_t(premiere[m])];
    Retient(o, a[marques[m]], *r.places[marques[m]]);
  }
  std::vector<std::vector<Lieu>> suivante(omises.size());
  for (std::size_t m = 0; m < omises.size(); ++m) {
    const A_Poser& t = a[omises[m]];
    if (!Renvoi_Au_Bout(t)) continue;
    // The height of its places with a leader nearest the row whose frames keep clear of it.
    double y2 = NAN;
    for (std::size_t k = t.leve; k < std::min(t.recours, t.candidats.size()); ++k)
      if (const double h = std::abs(t.candidats[k].y - y); h >= Hauteur_Cadre + Marge_Verticale && !(std::abs(y2 - y) <= h))
        y2 = t.candidats[k].y;
    if (std::isnan(y2)) continue;
    for (const double x : Le_Long(t, y2, t.leve, t.recours)) {
      const Boite c = Cadre({x, y2}, t.cadre);
      const auto l = Renvoi_Vers(c, t.attache);
      if (Gene(o, t, encres[omises[m]], c, 1) == 0 && !Sur_Un_Bout(a, t, c) && !en_travers(c) && o.Cout_Trait(l.first, l.second).Nul())
        suivante[m].push_back({t.leve, {x, y2}, c, true, l});
    }
  }
  const std::vector<int> seconde = Range(a, omises, suivante);
  for (std::size_t m = 0; m < omises.size(); ++m)
    if (seconde[m] >= 0) r.places[omises[m]] = suivante[m][std::size_t(seconde[m])];
    else ++r.restent;
  return r;
}

// A row of marks to lay out again: its height, how many marks a setting left at a place that is
// not free on it or for want of it, and the ends of the leaders of those that must cross it to
// theirs, whose way through it is kept clear.
struct Echec_Rangee {
  double y = 0;
  int echecs = 0;
  std::vector<double> voies;
};

// The rows of marks a setting left a mark of at a place that is not free; and those just over
// the end of the leader of a mark with a leader at every place, over it, left at a place that is
// not free (a starter bars' mark, whose leader comes down through the row to its spacing line).
std::vector<Echec_Rangee> Rangees_En_Echec(const std::vector<A_Poser>& a, const std::vector<Choix>& choix) {
  std::vector<Echec_Rangee> r;
  auto rangee = [&](double y) -> Echec_Rangee& {
    const auto k = std::find_if(r.begin(), r.end(), [&](const Echec_Rangee& e) { return e.y == y; });
    return k != r.end() ? *k : r.emplace_back(Echec_Rangee{y, 0, {}});
  };
  for (const Choix& c : choix) {
    const A_Poser& t = a[c.i];
    if (c.prix.Nul() || !(t.cadre > 0)) continue;
    if (t.rangee) {
      ++rangee(t.candidats.front().y).echecs;
      continue;
    }
    if (t.leve != 0 || !Renvoi_Au_Bout(t)) continue;
    const Point q = t.attache;
    for (const A_Poser& u : a)
      if (u.rangee && !u.candidats.empty() && u.candidats.front().y > t.candidats.front().y) {
        const double y = u.candidats.front().y;
        // The end under the row's frames, no lower than a frame's height.
        if (const double pied = Cadre({q.x, y}, 0).y2; q.y > pied && q.y <= pied + Hauteur_Cadre) {
          Echec_Rangee& e = rangee(y);
          if (std::find(e.voies.begin(), e.voies.end(), q.x) == e.voies.end()) ++e.echecs, e.voies.push_back(q.x);
        }
      }
  }
  return r;
}

// Marks in `cedees` the boxes of `cedables` that a place without a leader of a text the setting
// left at a place that is not free stands on (within the clearance a text keeps); whether it
// marked any.
bool Cedees(const std::vector<A_Poser>& a, const std::vector<Encres>& encres, const std::vector<Choix>& choix,
            const std::vector<Boite>& cedables, std::vector<bool>& cedees) {
  bool une = false;
  for (const Choix& c : choix) {
    const A_Poser& t = a[c.i];
    if (c.prix.Nul()) continue;
    for (std::size_t k = 0; k < std::min(t.leve, t.candidats.size()); ++k) {
      const Boite b = Geometrie::Elargie(Boite_Candidat(t, encres[c.i], k), Marge, Marge_Verticale);
      for (std::size_t r = 0; r < cedables.size(); ++r)
        if (!cedees[r] && b.Touche(cedables[r])) cedees[r] = une = true;
    }
  }
  return une;
}

}  // namespace

void Differes::Recommence(const WDessin& w) {
  attente_.clear();
  replis_.clear();
  rendus_.clear();
  a_travers_ = 0;
  Occupation& o = w.Registre();
  o.Oublie();
  for (const Sorte s : {Sorte::Reserve, Sorte::Coin, Sorte::Cedable, Sorte::Nom}) o.Efface(s);
}

void Differes::Pose(WDessin& w) {
  Occupation& o = w.Registre();
  // What may give way: the corners' places, then the other boxes that may.
  const std::vector<Boite>& reserves = o.Entrees(Sorte::Reserve);
  std::vector<Boite> cedables = o.Entrees(Sorte::Coin);
  cedables.insert(cedables.end(), o.Entrees(Sorte::Cedable).begin(), o.Entrees(Sorte::Cedable).end());
  std::vector<bool> cedees(cedables.size());
  auto lit = [&] {
    o.Relit(w);
    for (const Boite& b : reserves) o.Ajoute(b);
    for (std::size_t r = 0; r < cedables.size(); ++r)
      if (!cedees[r]) o.Ajoute(cedables[r]);
  };
  lit();
  std::vector<A_Poser> a, replis;
  a.swap(attente_);
  replis.swap(replis_);
  rendus_.clear();
  // Each text measured once, with the texts that move with it.
  std::vector<Encres> encres(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!a[i].candidats.empty()) encres[i] = Mesure_Encres(a[i]);
  std::vector<Choix> choix = Choisit(o, a, replis, encres, {}, rendus_);
  // Keeps the setting `autres` where it costs less.
  const auto garde_si_moins = [&](std::vector<Choix>& autres, std::vector<int>& rendus) {
    if (!(Cout_Total(autres, rendus.size()) < Cout_Total(choix, rendus_.size()))) return false;
    choix = std::move(autres);
    rendus_ = std::move(rendus);
    return true;
  };
  if (Cedees(a, encres, choix, cedables, cedees)) {
    lit();
    std::vector<int> rendus;
    std::vector<Choix> autres = Choisit(o, a, replis, encres, {}, rendus);
    if (!garde_si_moins(autres, rendus)) cedees.assign(cedees.size(), false);
  }
  if (const auto echecs = Rangees_En_Echec(a, choix); !echecs.empty()) {
    // Each row laid out over its marks' places, then over their whole stretches, the one that
    // leaves fewer out kept where it leaves out fewer than were left at a place not free.
    std::vector<std::optional<Lieu>> imposes(a.size());
    for (const Echec_Rangee& e : echecs) {
      Rangee_Disposee r;
      for (const bool large : {false, true}) {
        lit();
        Rangee_Disposee d = Dispose_Rangee(o, a, encres, e.y, large, e.voies);
        if (!large || d.restent < r.restent) r = std::move(d);
      }
      if (r.restent < e.echecs)
        for (std::size_t i = 0; i < a.size(); ++i)
          if (r.places[i]) imposes[i] = r.places[i];
    }
    if (std::any_of(imposes.begin(), imposes.end(), [](const auto& l) { return l.has_value(); })) {
      lit();
      std::vector<int> rendus;
      std::vector<Choix> autres = Choisit(o, a, replis, encres, imposes, rendus);
      garde_si_moins(autres, rendus);
    }
  }
  a_travers_ = 0;
  for (const Choix& c : choix) {
    const A_Poser& t = a[c.i];
    a_travers_ += std::any_of(t.barrieres.begin(), t.barrieres.end(), [&](const Boite& b) {
      return b.Touche(c.lieu.b) || (c.lieu.avec_renvoi && b.Coupe(c.lieu.renvoi.first, c.lieu.renvoi.second));
    });
  }
  // What o holds past the sheet's objects is dropped at its next reading, which reads the texts
  // drawn here: the setting drawn need not be the last one held.
  for (const Choix& c : choix) {
    const std::int64_t avant = w.Dim_Liste;
    Dessine(w, Pose_Par(a, replis, c), c.lieu);
    if (a[c.i].rendu >= 0)
      for (std::int64_t k = avant + 1; k <= w.Dim_Liste; ++k)
        if (const auto* s = dynamic_cast<const Objet_String*>(w.Liste_Objet.at(std::size_t(k)).get()))
          o.Entre(Sorte::Nom, Boite_Texte(*s), double(s->Ep_Trait));
  }
}

}  // namespace Placement
