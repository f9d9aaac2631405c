#pragma once
// Setting a text where it can be read: clear of the texts and lines a sheet already holds and
// within its printable area, and fitted to a cell when it is too wide for it. Boxes come from the
// sheet's text measurer, so what is checked is what is printed.
//
// What is "already there" is what the active layer of the sheet holds, read back from its last
// object while the objects are on that layer: a beam, a curves row or a note page draws on a
// layer of its own, so only its own ink counts.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/geometry/Boite.h"
#include "drawing/geometry/Index_Boites.h"
#include "drawing/geometry/Point.h"
#include "drawing/sheet/Placement_Cout.h"
#include "platform/core/TextMetrics.h"

class WDessin;
class Objet_String;
class Objet_Dessin;

namespace Placement {

// The sheet's box (drawing/geometry): a text's ink, a frame, the area kept clear.
using Boite = Geometrie::Boite;

// How a text is set: what Add_String takes beside its anchor.
struct Style_Texte {
  double taille = 12;
  std::int64_t alignement = 0;  // 0 left, 1 middle, 2 right of the anchor
  bool gras = false;
  std::string police = "Helvetica";
};

// The ink of a text whose baseline passes through (x, y): its measured width, from the ascent
// above the baseline down to where its round letters and digits ink under the baseline, or to
// the descent for a text with letters or signs that go below it.
Boite Boite_Texte(const std::string& texte, double x, double y, const Style_Texte& style);
Boite Boite_Texte(const Objet_String& s);

// The clearance kept between a text and the texts around it, points: along the line, more than
// a space, so that two numbers side by side never read as one; above and below, a point.
inline constexpr double Marge = 4;
inline constexpr double Marge_Verticale = 1;
// The clearance kept between a text and the lines around it, points: a baseline laid on a
// line reads as underlined, a letter against a line as struck through.
inline constexpr double Ecart_Trait = 1.5;

// What a placer enters in the record of a sheet beside the objects it reads, for the placers after
// it to ask rather than be handed a list: kept until the placer that owns the sort clears it
// (Efface), whatever the readings between.
enum class Sorte : unsigned char {
  Reserve,    // a box kept clear as if a text stood there, which never gives way
  Coin,       // the place of a block of the sheet's own at its corner, which may move off it
  Cedable,    // another box kept clear that may give way (the stretch along a corner's line)
  Barriere,   // a band no mark's leader may cross (a chain's line and ticks)
  Bloc_Page,  // a block of texts set on the page (a span's texts over its curves)
  Nom         // a line of a support's name as set (a text with a `rendu`), with its size
};
inline constexpr std::size_t Sortes = 6;

// What a sheet's layer holds, for the placement of the next texts: the record of the sheet
// (WDessin::Registre), one for each sheet, read on as its objects are added and asked by every
// placer. The boxes and lines a placer adds by hand to weigh a trial are dropped at the next
// reading; the entries of a Sorte stay until cleared.
//
// Three grids, one for each sort of thing weighed: a question about a text's place walks the
// texts with its margins, the lines with its distance and the stretches read with a corner with
// its em, and stops at the first that refuses the place. One grid of the three would answer the
// same, but every question would walk the other sorts' entries in its cells as well, and a run
// asks some millions of them.
class Occupation {
 public:
  Occupation() = default;
  // The objects of the active layer of w, read back from its last object; the printable area
  // is the sheet's.
  explicit Occupation(const WDessin& w) { Relit(w); }

  // What the active layer of w holds now, the boxes and lines added by hand dropped. When the
  // layer has only grown since the last reading, the same objects still there and still on it,
  // only the new ones (and the last one read, which a polygon may still be growing) are read:
  // a beam's section sets its marks one at a time over the hundreds of objects of its sheet.
  void Relit(const WDessin& w);
  // Forgets the layer read, so that the next reading reads it whole as a new Occupation would,
  // and keeps the room its lists took: each beam's sheet is read afresh.
  void Oublie() {
    feuille_ = nullptr;
    lus_.clear();
  }

  // Whether a text of box b stands clear of every text and line held, and within the area.
  bool Libre(const Boite& b) const { return Gene(b) == 0; }
  // How badly box b would sit there: 100 off the area, 10 a text it touches, 1 a line through it
  // or, given an `ecart`, 1 a line within `ecart` of it and 4 one through it. `marge` is the
  // clearance kept along the line from the texts and frames held. Counted only until it reaches
  // `plafond`: a search that needs no more than whether a place beats the best one kept stops
  // there, answering some value no less than `plafond`.
  int Gene(const Boite& b, double marge = Marge, double ecart = 0, int plafond = INT_MAX) const;
  // How a text's box is weighed: the texts and frames within `marge` along its line (and
  // Marge_Verticale across it) stand in its way; those further but within `em`, and the
  // stretches entered with Ajoute_Lu within `em`, read with it; a line within `ecart` of it
  // stands in its way.
  struct Regle {
    double marge = Marge;
    double em = 0;
    double ecart = Ecart_Trait;
  };
  // What box b costs, as Regle r weighs it; for any Exigence but Tout, counted only until the
  // place is refused; what refused the last place asked first, unless `genant_demande` says it
  // was already asked of b and did not refuse it.
  Cout_Place Cout_Boite(const Boite& b, const Regle& r, Exigence e = Exigence::Tout, bool genant_demande = false) const;
  // What a text set in lines costs: the box of line i, boites[i], moved to (x, y + pas i), each
  // weighed as Cout_Boite does; short of the whole cost, what refused the last place is asked of
  // every line before any line is weighed, the line it refused first.
  Cout_Place Cout_Lignes(const std::vector<Boite>& boites, Point p, double pas, const Regle& r,
                         Exigence e = Exigence::Tout) const;
  // Takes into account a stretch along a text's line over which that text is read on (a
  // corner's line): a text set there costs Cout_Place::lus, as one within an em of it does.
  // Dropped with the boxes added by hand at the next reading.
  void Ajoute_Lu(const Boite& b) {
    lues_.push_back(b);
    grille_lues_.Ajoute(b);
  }
  // Files the objects read in the grids' cells, those read since they were last filed too: a
  // search about to weigh thousands of places files them once rather than look at each of them
  // at every question. What was added by hand stays beside them, so that the next reading drops
  // it without filing the rest again. Answers as before.
  void Classe();
  // How many times the record was walked for a place (short of its whole cost, what refused the
  // last place not refusing it) since the last reading or filing: what filing it would save.
  std::size_t Parcours() const { return parcours_; }
  // How many lines run through box b.
  int Traverses(const Boite& b) const;
  // The boxes held (texts, frames, filled shapes) that meet box b.
  std::vector<Boite> Textes_Pres(const Boite& b) const;
  // How many they are, without making the list: a mark's frame asks it at each of its places.
  int Touches(const Boite& b) const;
  // Whether any does.
  bool Touche_Texte(const Boite& b) const {
    return grille_textes_.Cherche(b, [&](std::size_t i) { return b.Touche(textes_[i]); });
  }
  // How badly a leader from a to b would run: a fault of 10 for every text or frame it crosses,
  // and the fine lines it crosses (a dimension line, a tick, another leader; a pen of 0.3 points
  // at most), 3 at most for all of them.
  Cout Cout_Trait(Point a, Point b) const;
  // Takes a box (a text placed without the sheet's help) or a line, of pen `epaisseur`, into
  // account.
  void Ajoute(const Boite& b);
  void Ajoute_Trait(Point a, Point b, double epaisseur = 0.25);

  Boite Zone() const { return zone_; }

  // Enters the text just added by hand (Ajoute) as the one of `paire` set, a text of size
  // `taille`, for the other of its pair to keep apart from; dropped with it.
  void Entre_Paire(int paire, double taille) { paires_.push_back({paire, textes_.size() - 1, taille}); }
  // Whether box b, of a text of size `taille` of `paire`, stands within an em of the other's,
  // the larger size of the two, on either axis: two such texts read as one.
  bool Pres_De_Paire(int paire, const Boite& b, double taille) const;

  // Enters box b as an entry of sort s, standing for a text of size `taille` where it is one;
  // the entries of s and their sizes, in the order entered; forgets them.
  void Entre(Sorte s, const Boite& b, double taille = 0) {
    gardees_[std::size_t(s)].push_back(b);
    tailles_[std::size_t(s)].push_back(taille);
  }
  const std::vector<Boite>& Entrees(Sorte s) const { return gardees_[std::size_t(s)]; }
  const std::vector<double>& Tailles(Sorte s) const { return tailles_[std::size_t(s)]; }
  void Efface(Sorte s) {
    gardees_[std::size_t(s)].clear();
    tailles_[std::size_t(s)].clear();
  }
  // Forgets the layer read and every sort's entries: the sheet is emptied.
  void Oublie_Tout() {
    Oublie();
    for (std::size_t s = 0; s < Sortes; ++s) Efface(Sorte(s));
  }

  // Where the boxes, lines and stretches added by hand stand now: a placer weighing a trial (a
  // mark's frame and leader, set to weigh the next mark against) goes back to it after, rather
  // than copy the record.
  struct Repere {
    std::size_t textes = 0, traits = 0, lues = 0;
  };
  Repere Marque() const { return {textes_.size(), traits_.size(), lues_.size()}; }
  // Drops what was added by hand since mark r, taken since the last reading.
  void Revient(const Repere& r);

 private:
  std::array<std::vector<Boite>, Sortes> gardees_;
  std::array<std::vector<double>, Sortes> tailles_;
  struct Segment {
    Point a, b;
    double epaisseur = 0;  // the pen's width, points
  };
  // A sheet's layer holds hundreds of texts and lines and every candidate place is checked
  // against them: each is filed in the one spatial index of the sheet, the texts' and the lines'
  // in one each, so that a check looks only at what stands near.
  using Grille = Geometrie::Index_Boites;
  // Reads objects first to last of w (all on the active layer, or empty) into the lists.
  void Lit(const WDessin& w, std::int64_t premier, std::int64_t dernier);
  // Files the texts and lines read (all but the last object's, unless told they are filed
  // already) in the grids' cells, and the others beside them.
  void Classe_Lus(bool textes_classes, bool traits_classes);

  std::vector<Boite> textes_;  // texts, and filled shapes a text must not cover
  std::vector<Segment> traits_;
  Grille grille_textes_, grille_traits_;
  std::vector<Boite> lues_;  // stretches over which a text is read on
  Grille grille_lues_;
  // The texts of a pair set (A_Poser::paire), added by hand: which of textes_, and its size.
  struct Paire {
    int paire = 0;
    std::size_t texte = 0;
    double taille = 0;
  };
  std::vector<Paire> paires_;
  // What refused the last place a search weighed short of its whole cost: most often it stands
  // in the way of the next place tried too, a few points on, and is asked first. Only a hint:
  // what it names is asked the same question as the others.
  enum class Genant : unsigned char { Aucun, Texte, Trait, Lu };
  mutable Genant genant_ = Genant::Aucun;
  mutable std::size_t indice_genant_ = 0;
  mutable std::size_t ligne_genante_ = 0;  // and which of a name's lines it refused
  mutable std::size_t parcours_ = 0;
  // The questions Cout_Boite asks of each thing held near a box, asked of that thing first.
  struct Questions;
  // Whether box b runs off the printable area.
  bool Hors(const Boite& b) const;
  Boite zone_;

  // The last reading: of which sheet, layer and measurer; objects premier_ to dernier_ of the
  // layer (the last one excepted, read again each time) gave the first textes_lus_ texts and
  // traits_lus_ lines. lus_ holds the objects from the one before premier_ (what ended the
  // layer, or object 0) to the one before dernier_, so that none can be freed and another
  // take its place unseen.
  const WDessin* feuille_ = nullptr;
  std::int64_t calque_ = 0;
  std::uint64_t mesure_ = 0;  // the measurer's serial
  std::int64_t premier_ = 0, dernier_ = 0;
  std::vector<std::shared_ptr<Objet_Dessin>> lus_;
  std::size_t textes_lus_ = 0, traits_lus_ = 0;
};

// A text fitted to a width: the size lowered a point at a time down to `taille_min`, then the
// text shortened at its end with "…" until it fits (one letter and "…" at least).
struct Ajuste {
  std::string texte;
  double taille = 12;
};
Ajuste Ajuste_Largeur(const std::string& texte, double largeur, const Style_Texte& style,
                      double taille_min);

// A text to be set once the drawing around it is complete, so that it can stand clear of all
// of it: its anchors, best first.
// A mark's frame: from its left end at mid-height p, `largeur` wide, 6 points above p and 8
// under it.
inline constexpr double Hauteur_Cadre = 14;
inline Boite Cadre(Point p, double largeur) { return {p.x, p.y - 6, p.x + largeur, p.y - 6 + Hauteur_Cadre}; }
// Whether point q, the end of a mark's leader, stands on frame c or near enough to read as
// ending there: that frame's leader, read as its own.
inline bool Bout_Sur_Cadre(Point q, const Boite& c) {
  return q.x > c.x1 - 1 && q.x < c.x2 + 1 && q.y > c.y1 - Ecart_Trait && q.y < c.y2 + Ecart_Trait;
}
// The width of the frame of mark n: one digit or two.
inline double Largeur_Cadre(int n) { return n < 10 ? 14 : 21; }

// How far in from the ends of the interval from x1 to x2 a lifted text's middle keeps (its
// `milieu_min` and `milieu_max`): half a point, or to the middle of one narrower than a point.
inline double Dedans(double x1, double x2) { return std::min(0.5, std::abs(x2 - x1) / 2); }

// What a last-resort place costs over its own faults (a text or a frame it touches, or its leader
// crosses, costs 10): a mark's leader across the band kept clear reads as a leader to what stands
// over the band, worse than a line through a mark's frame and its digits, so that the row is laid
// out again before a mark rises across the band.
inline constexpr int Faute_Recours = 7;

// What a place of a text within an em of the other of its pair costs (A_Poser::paire): the two
// read as one value, as a lifted value read as another interval's (3) does.
inline constexpr int Faute_Paire = 3;

struct A_Poser {
  std::string texte;
  Style_Texte style;
  std::vector<Point> candidats;
  // The clearance kept along the text's line from the other texts, where more than Marge: a
  // text that another beside it would read as part of (a support's name, an em). Such a text is
  // set after the others, and a place within it costs 1, as a line near the text does.
  double marge = Marge;
  // A mark: the text framed, the anchor being the frame's left end at mid-height (frame from
  // 6 above to 8 below it, `cadre` wide, text 3 in and 6 down); 0 for a plain text.
  double cadre = 0;
  // Candidates from index `leve` on are lifted off what the text stands for: set there, the text
  // gets a thin leader to `attache`.
  std::size_t leve = SIZE_MAX;
  Point attache;
  // Candidates from index `recours` on are a last resort: each costs a fault of Faute_Recours
  // more, worse than a line through a mark's frame and its digits, better than a leader across
  // another text or frame and than standing on one.
  std::size_t recours = SIZE_MAX;
  // Lifted candidates from index `dessous` on stand on the other side of what the text stands
  // for: their leader ends at `attache_dessous` instead.
  std::size_t dessous = SIZE_MAX;
  Point attache_dessous;
  // Lifted candidates from index `libres` up to `dessous` are taken only where free: they
  // stand a point or two off a line or a text where they are not, closer than the checks allow.
  std::size_t libres = SIZE_MAX;
  // When finite, a leader may end anywhere from `attache` to `attache_fin` (from
  // `attache_dessous` to `attache_dessous_fin` for those under): where it crosses least, the
  // middle first (a dimension drawn upright, which dimension lines may cross; a run of equal
  // intervals, read as any of them). The search further round walks round the middle.
  Point attache_fin{NAN, NAN}, attache_dessous_fin{NAN, NAN};
  // Lifted places, given or found further round, whose text's middle lies outside
  // [milieu_min, milieu_max] count a fault of 3, as a leader across fine lines at most: a
  // dimension's value there stands nearer another interval of its chain than its own and reads as
  // that one's, but a place inside it with a line through the digits (4) or against another
  // text (10) reads worse.
  double milieu_min = -INFINITY, milieu_max = INFINITY;
  // Where the places found further round must not stand: a text whose ink runs across a band's
  // width with its baseline inside the band's height reads as what stands there (a number
  // beside a dimension line, as one of its values).
  std::vector<Boite> bandes;
  // The bands the given places from `recours` on run into, with their frame or leader: a place
  // found further round that does too is a last resort as well, costing Faute_Recours more.
  std::vector<Boite> barrieres;
  // Two texts that side by side would read as one (the equal values of two dimensions drawn
  // end to end) carry the same `paire`, 0 or more: once one is set, a place of the other within
  // an em of it costs Faute_Paire, whatever the texts round it, which keep their places.
  int paire = -1;
  // Further texts in the same style that move with this one, each at its offset from the
  // anchor (a span's number and the arrow under it, the lines of a name broken in lines).
  struct Suite {
    std::string texte;
    Point decalage;
  };
  std::vector<Suite> suites;
  // Candidates from index `autrement` on set the further texts at these offsets instead, one for
  // each (the arrow beside the number where there is no room for it under).
  std::size_t autrement = SIZE_MAX;
  std::vector<Point> decalages_autrement;
  // Where none of its places, nor of those found further round, is free, a text with a `rendu`
  // of 0 or more is not set but handed back (Differes::Rendus), to a placer with more places
  // than one style and one wrap can offer (a support's name, tried smaller and narrower),
  // rather than set over what stands at the least bad one.
  int rendu = -1;
  // A mark sliding along a row of marks, at the height of its first place (its places before
  // `leve`, all at that height), its anchor anywhere from `rangee.first` to `rangee.second`:
  // where a mark of the row finds no free place, the row is laid out again as a whole
  // (Differes::Pose). None for the other texts.
  std::optional<std::pair<double, double>> rangee;
  // Where none of its places is free but lifted ones: the same text set otherwise (smaller,
  // beside what it stands for), at the first of its places that is free, before any lifted
  // place or any further round; none free there either, the text goes on as it would without
  // it. Its index among the fallbacks of the Differes that sets it (Ajoute_Repli), SIZE_MAX for
  // none: held there, not here, so that the many texts without one move as lightly as before.
  std::size_t repli = SIZE_MAX;
  // The fallback asked last instead: only where no place of the text's own, none further round
  // and none made by moving another text is free (a value smaller over its own interval, where a
  // leader to it at its own size may still find a free place).
  bool repli_en_dernier = false;
};

// The texts held back while a view is drawn, each set clear of the sheet's layer and of the
// ones set before it (where none of its anchors is, at the one where it sits least badly):
// first those free at their first anchor, then the others in the order given, then those
// keeping a wider clearance (`marge`). Where a text is left at a place that is not free with a
// place of its own on a box reserved that may give way, the texts are set again without that
// box. Where a mark of a row (`rangee`) is left at a place that is not free, the texts are set
// again with the marks of its row first, at the places a layout of the whole row finds for
// them. Each time, the setting that costs less is drawn.
class Differes {
 public:
  void Ajoute(A_Poser a) { attente_.push_back(std::move(a)); }
  // Holds a text's fallback (A_Poser::repli) until the next Pose; its index.
  std::size_t Ajoute_Repli(A_Poser r) {
    replis_.push_back(std::move(r));
    return replis_.size() - 1;
  }
  // Starts afresh as a new Differes would, keeping the room its lists took: the record of w
  // forgets the layer read, the boxes kept clear (Sorte::Reserve, Coin and Cedable) and the
  // names' lines set (Sorte::Nom), so that each beam's sheet is read afresh.
  void Recommence(const WDessin& w);
  bool Vide() const { return attente_.empty(); }
  // The `rendu` of the texts the last Pose handed back, in the order they were given.
  const std::vector<int>& Rendus() const { return rendus_; }
  // How many texts the last Pose left with their frame or leader across one of their
  // `barrieres`, for want of a place clear of them: the view may make room and draw again.
  std::size_t A_Travers() const { return a_travers_; }
  // Sets the texts held back against the record of w. Its boxes kept clear (Sorte::Reserve,
  // Coin, Cedable) count as texts standing there. A box of a corner or one that may give way (a
  // corner's line at its corner, which may move off it) is given up where a text left at a place
  // that is not free has a place of its own, without a leader, on it: the texts are set again
  // without it, and the setting that costs less is drawn. The lines of a text with a `rendu` (a
  // support's name) are entered in the record as set (Sorte::Nom), for the placers after.
  void Pose(WDessin& w);

 private:
  std::vector<A_Poser> attente_, replis_;
  std::vector<int> rendus_;
  std::size_t a_travers_ = 0;
};

// The record of sheet w (WDessin::Registre) read on to its last object: what a placer asks.
Occupation& Registre_Lu(const WDessin& w);

// Where a line may be broken in `texte`: the byte offsets, in order, at which a following line
// may start, the spaces before each dropped from the line it ends. A line breaks at a space,
// unless what follows is a closing sign ("»", ":", ";", "!", "?", ")"...) or a separator standing
// alone (" / ", " - "), which stay at the end of the line before, or what precedes is an opening
// "«" or "(", which stays with the word after it; and after a hyphen or a slash inside a word
// with two letters at least on each side ("PLANCHER-|HAUT", "0147/|rév.3", not "BÂTIMENT-|A").
// A non-breaking space (U+00A0, U+202F) is never a place.
std::vector<std::size_t> Coupures_Permises(const std::string& texte);

// Lines of at most `largeur` points, broken between fields (parts set apart by two spaces or
// more) first, so that a label stays with its value, then as Coupe_Mots breaks them: no letter
// is lost.
std::vector<std::string> Coupe_Lignes(const std::string& texte, double largeur,
                                      const Style_Texte& style);
// The same, shared with the memory that keeps a long text's lines rather than copied out of it:
// a note's site line heads each of its pages.
std::shared_ptr<const std::vector<std::string>> Coupe_Lignes_Partagees(const std::string& texte, double largeur,
                                                                       const Style_Texte& style);

// A text broken into lines; `entier` false when some of it did not fit the lines allowed.
struct Coupure {
  std::vector<std::string> lignes;
  bool entier = true;
  bool dans_un_mot = false;  // some line broken inside a word, which alone was wider than a line
};
// Lines of at most `largeur` points, at most `max_lignes` of them, each broken at the last place
// Coupures_Permises gives that lets it fit, and inside a word only when the word alone is wider
// than a line (a job number or a name may have no place at all): nothing is lost, the lines
// joined with the spaces they were broken at give the text. With `raccourcit`,
// a text that goes on past the last line has that line end with "…".
Coupure Coupe_Mots(const std::string& texte, double largeur, const Style_Texte& style,
                   std::size_t max_lignes = SIZE_MAX, bool raccourcit = false);
// A line of a text by where it stands in it: from its first byte to past its last.
struct Place_Ligne {
  std::size_t debut = 0, fin = 0;
  bool operator==(const Place_Ligne&) const = default;
};
// The line's text.
inline std::string Texte_Ligne(const std::string& texte, Place_Ligne l) {
  return texte.substr(l.debut, l.fin - l.debut);
}
// Coupe_Mots's lines by their places in the text, none of them copied out, broken at each
// call, for a caller that tries a text at many widths and keeps what it asks itself; with
// `mots_entiers`, no further than the first word wider than a line, for a caller that takes no
// word broken (`dans_un_mot` then says so, the lines are incomplete).
struct Coupure_Places {
  std::vector<Place_Ligne> lignes;
  bool dans_un_mot = false;
};
Coupure_Places Coupe_Mots_Places(const std::string& texte, double largeur, const Style_Texte& style,
                                 bool mots_entiers = false);
// How many lines Coupe_Mots_Places breaks `texte` in, and whether one is broken inside a word,
// without their places: a search that asks only whether the lines can stand in a room asks this
// first. Counted no further than `au_plus` lines: a search that asks only whether they reach a
// count stops there, the rest of the text not broken (`entier` false, `lignes` then `au_plus`,
// `dans_un_mot` only of those lines).
struct Lignes_Comptees {
  std::size_t lignes = 0;
  bool dans_un_mot = false;
  bool entier = true;
};
Lignes_Comptees Compte_Lignes(const std::string& texte, double largeur, const Style_Texte& style,
                              bool mots_entiers = false, std::size_t au_plus = SIZE_MAX);
// The boxes of the lines Coupe_Mots_Places broke `texte` into, as Boite_Texte gives them at
// (0, 0): a long text's from its characters, measured once for each measurer, font and size,
// its lines' widths as stretches of it.
std::vector<Boite> Boites_Lignes(const std::string& texte, const std::vector<Place_Ligne>& lignes,
                                 const Style_Texte& style);
// The inks of the same lines, as the measurer's ink() gives each line alone: a long text's
// from its one shaping, as its lines' widths are.
std::vector<platform::TextMetrics::Ink> Encres_Lignes(const std::string& texte, const std::vector<Place_Ligne>& lignes,
                                                      const Style_Texte& style);

}  // namespace Placement
