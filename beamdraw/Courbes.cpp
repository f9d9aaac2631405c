// The moment envelope and the shear curves of one span.

#include "beamdraw/Courbes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/Error_Crash.h"
#include "records/Module1.h"
#include "records/SubDessin.h"
#include "records/TPoutre.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "beamdraw/Textes_Charges.h"

namespace {

using namespace SubCalcul;
using NoteCalcul::Force;

constexpr std::int64_t Gris = 251;  // the full shear

// A line of the curves, kept until the span's scale and place are known.
struct Segment {
  double x1, y1, x2, y2;
  std::int64_t couleur;
};

// The curves are traced about an axis at ordinate 0 and drawn once their extent is known.
struct Trace {
  std::vector<Segment>& s;
  double gx, hM, hT, e;
  void Ligne(double x1, double y1, double x2, double y2, std::int64_t couleur = 7) const {
    s.push_back({x1, y1, x2, y2, couleur});
  }
  double X(double a) const { return (L + a) * gx; }  // abscissa a along the span
};

// The row being drawn: its axis, and the top of the band its curves keep within. Below holds
// the lowest ink of the page so far, the bottom texts apart, so that a row that fits under
// the last one is drawn there rather than on a new page.
double Axe_Rangee = 0, Haut_Rangee = 0, Bas_Page = 0;
// The fraction of the scales chosen that the row's spans are drawn at: one for the whole row,
// so that the curves of two spans meet over their common support.
double Reduction_Rangee = 1;

// Room kept between the page's edges, the bottom texts and the curves, points.
constexpr double Haut_Feuille = 10, Sous_Courbes = 60, Entre_Rangees = 14;
// The scale along the spans, 2 cm a metre, as its denominator.
constexpr double Echelle_Normale = 50;
// The smallest fraction of the vertical scales chosen that curves are drawn at: far below what
// the domain's data need (some 5e-8 for its largest loads over 100 m at 1000 mm = 100 kNm).
// Curves that need less come of data past the domain: left at the scales chosen, they are
// taken off by the drawing's check, which names the data.
constexpr double Reduction_Min = 1e-9;
// A text keeps this clear of the curves and the axis, points.
constexpr double Ecart_Courbes = 3;
// How far past its span's curves a block may start and still read as beside them, points: two
// ems of the texts.
constexpr double A_Cote = 20;
// Between a block run on past its span's curves and the next span's curves, points: two ems of
// the texts, so that the next span's block, at the same height, reads apart from it.
constexpr double Apres_Bloc = 20;
// A span's block of texts is tried from its first place down, a row of 6 points at a time, and
// along, 12 at a time, so that a free place is found between blocks and curves that leave one.
constexpr double Pas_Bloc_Bas = 6, Pas_Bloc_Le_Long = 12;
// The first baseline of a row's texts under the row's top, points: the texts' ascent (size 10)
// clear of what stands over the row.
constexpr double Sous_Haut_Rangee = 10;
// The page's foot lines, points over its bottom edge: the Caquot coefficient, then the title.
constexpr double Pied_Caquot = 30, Pied_Titre = 45;

void Cede() { platform::services().processPendingEvents(); }

// The span's texts, each with the gap to the text before it.
struct Ligne_Texte {
  std::string texte;
  int avant;
};

// A vertical scale in the words of the scales' dialog, a space before the unit as in the sheet's
// scales, its number within half a percent of the scale drawn: one under a millimetre is turned
// about.
std::string Echelle_Verticale(double mm, const char* unite) {
  using Module1::rtoa;
  if (mm > 0 && mm < 0.995) return "1 mm = " + rtoa(100 / mm, 0) + " " + unite;
  return rtoa(mm, mm < 9.95 ? 2 : 1) + " mm = 100 " + unite;
}

// The smallest of the usual scales past 1:50 at which `longueur` m along the span fit in
// `largeur` points, as its denominator; 1:50 when none does (nothing to draw on).
double Echelle_Longueurs(double longueur, double largeur) {
  if (!(largeur > 0) || !(longueur > 0) || !(WDModule1::rex > 0)) return Echelle_Normale;
  static const double serie[] = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 7.5};
  for (double decade = 10; decade < 1e12; decade *= 10)
    for (const double s : serie)
      if (const double n = s * decade; n > Echelle_Normale && longueur * 100 * WDModule1::rex / n <= largeur) return n;
  return Echelle_Normale;
}

// `echelle`: the denominator of the scale along the span; `reduction`: the fraction of the
// vertical scales chosen that the curves are drawn at.
std::vector<Ligne_Texte> Textes(const TPoutre& p, double reduction, double echelle) {
  using Module1::rtoa;
  std::vector<Ligne_Texte> r;
  int avant = 0;
  auto texte = [&](const std::string& t, int apres) {
    r.push_back({t, avant});
    avant = apres;
  };
  texte("Travée n°: " + rtoa(p.Num[0], 0), 17);
  texte("Portée = " + rtoa(Porte, 2) + "     Hauteur = " + rtoa(Ht, 2), 17);
  texte("G = " + Force(p.G) + "    Q = " + Force(p.Q), 17);
  for (int j = 1; j <= 10; ++j) {
    if (!NoteCalcul::Charge_Listee(p, j)) continue;
    texte(NoteCalcul::Texte_Charge_Ponctuelle(p, j), 15);
    Cede();
  }
  if (p.ChTrapeze[1].x2 != 0 || p.ChTrapeze[2].x2 != 0) texte("Charges trapézoïdales :", 15);
  for (std::size_t k = 1; k <= 2; ++k) {
    if (p.ChTrapeze[k].x2 == 0) continue;
    texte(NoteCalcul::Texte_Charge_Trapeze(p.ChTrapeze[k]), 15);
    Cede();
  }
  texte("Moment maxi. = " + Force(MMax), 17);
  texte("Moments maxi. sur appuis :", 17);
  texte(Force(MGCC) + "    " + Force(MDCC), 17);
  texte("Tranchant maxi. gauche et droit : E.L.U.", 17);
  texte(Force(TGC) + "       " + Force(TDC), 17);
  texte("Tranchant réduit gauche et droit : E.L.U.", 17);
  texte(Force(TGC_R) + "       " + Force(TDC_R), 17);
  // Curves drawn smaller than the scales chosen, so that they stay on the page: the scales
  // they are drawn at.
  const bool longueurs = echelle != Echelle_Normale;
  if (longueurs) texte("Échelle réduite : longueurs 1/" + rtoa(echelle, 0), 17);
  if (reduction < 1) {
    texte(std::string(longueurs ? "moment " : "Échelle réduite : moment ") +
              Echelle_Verticale(SubDessin::EchM * reduction, "kNm"),
          longueurs ? 15 : 17);
    texte("tranchant " + Echelle_Verticale(SubDessin::EchT * reduction, "kN"), 15);
  }
  return r;
}

// A block of texts: each line at its offset below the first baseline.
struct Bloc {
  std::vector<std::pair<std::string, double>> lignes;
  double largeur = 0, hauteur = 0;
};

// The texts wrapped to `largeur`, the lines of one text 12 apart.
Bloc Mise_En_Page(const std::vector<Ligne_Texte>& textes, double largeur) {
  const Placement::Style_Texte s{10};
  Bloc b;
  double y = 0;
  for (const Ligne_Texte& t : textes) {
    y += t.avant;
    const auto lignes = Placement::Coupe_Lignes(t.texte, largeur, s);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      if (i > 0) y += 12;
      b.lignes.push_back({lignes[i], y});
      b.largeur = std::max(b.largeur, Placement::Boite_Texte(lignes[i], 0, 0, s).Largeur());
    }
  }
  b.hauteur = y;
  return b;
}

// The ink of a block whose first baseline starts at (x, y). A reader reads a block as one: a
// curve between two of its lines, or past the end of a short one, crosses it all the same.
Placement::Boite Boite_Bloc(const Bloc& b, double x, double y) {
  const Placement::Style_Texte s{10};
  Placement::Boite r{x, y, x, y};
  bool premiere = true;
  for (const auto& [t, dy] : b.lignes) {
    const Placement::Boite l = Placement::Boite_Texte(t, x, y + dy, s);
    r = premiere ? l : Geometrie::Union(r, l);
    premiere = false;
  }
  return r;
}

// Where the span's texts stand, as one block, clear of the curves and texts of the page (the
// span's curves among them), from `haut` down: at the top of the span's column, moved along it,
// then lower; a block too tall for a narrow column may run on towards the sheet's right edge,
// starting over the span's own curves, and the next span then starts after it. Empty when
// nothing is free.
struct Place_Textes {
  Bloc b;
  double x = 0, y = 0;
  bool large = false;
};
std::optional<Place_Textes> Cherche_Textes(const Placement::Occupation& o, const WDessin& w,
                                           const std::vector<Ligne_Texte>& textes, double f,
                                           double colonne, double courbes, double haut,
                                           bool large_permis = true) {
  const double droite = static_cast<double>(w.Largeur_Dessin);
  // Down to the page's margin: the texts at its bottom are in the occupation.
  const double bas = static_cast<double>(w.Hauteur_Dessin) - Haut_Feuille;
  auto libre = [&](const Bloc& b, double x, double y) {
    return o.Gene(Boite_Bloc(b, x, y), Placement::Marge, Ecart_Courbes) == 0;
  };
  // A block starts over its span's curves (`courbes` wide) or beside them, within A_Cote past
  // them: one set further would read as another span's, or as no span's.
  const double debut = f + courbes + A_Cote;
  auto cherche = [&](const Bloc& b, double limite, double& x, double& y) {
    for (y = haut; y + b.hauteur <= bas; y += Pas_Bloc_Bas)
      for (x = f + Placement::Marge; x + b.largeur <= limite && x <= debut; x += Pas_Bloc_Le_Long)
        if (libre(b, x, y)) return true;
    return false;
  };
  Place_Textes p;
  p.b = Mise_En_Page(textes, colonne - 2 * Placement::Marge);
  if (cherche(p.b, f + colonne, p.x, p.y)) return p;
  if (!large_permis) return std::nullopt;
  p.b = Mise_En_Page(textes, droite - f - 2 * Placement::Marge);
  p.large = true;
  if (cherche(p.b, droite, p.x, p.y)) return p;
  return std::nullopt;
}

// Writes the texts where they were found, or where nothing was free at the top of the column:
// that is left only to curves (or texts) too large for the page, which the drawing's check
// takes off. Returns the baseline of their last line.
double Ecrit_Textes(WDessin& w, const std::vector<Ligne_Texte>& textes, double f, double colonne,
                    double haut, const std::optional<Place_Textes>& place) {
  Place_Textes p;
  if (place) {
    p = *place;
  } else {
    p.b = Mise_En_Page(textes, colonne - 2 * Placement::Marge);
    p.x = f + Placement::Marge;
    p.y = haut;
  }
  // The ink of the spans' texts set on the page so far, in the page's record: a span whose
  // curves would run through one of them starts a new row.
  w.Registre().Entre(Placement::Sorte::Bloc_Page, Boite_Bloc(p.b, p.x, p.y));
  for (const auto& [t, dy] : p.b.lignes)
    w.Add_String(t, p.x, p.y + dy, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  return p.y + p.b.hauteur;
}

// The first baseline of a span's texts at the top of a page.
constexpr double Haut_Texte = 20;

// The axis and the fraction of the scales chosen that draw the curves (reaching `dessus` above
// their axis and `dessous` below it at those scales) in the band between the span's texts, set
// `largeur` wide at the top of the page, and `bas`; none when they would shrink past
// Reduction_Min.
std::optional<std::pair<double, double>> Sous_Textes(const TPoutre& p, double echelle, double largeur, double dessus,
                                                     double dessous, double bas) {
  double r = 1;
  // Drawn smaller, the curves add their scale to the texts, which lowers the band again: a
  // few passes settle it.
  for (int k = 0; k < 4 && r >= Reduction_Min; ++k) {
    const double haut =
        Boite_Bloc(Mise_En_Page(Textes(p, r, echelle), largeur), 0, Haut_Texte).y2 + Ecart_Courbes + 1;
    const double tient = dessus + dessous > 0 ? std::min(1.0, std::max(bas - haut, 0.0) / (dessus + dessous)) : 1;
    if (tient >= r) return std::pair{haut + dessus * r, r};
    r = tient;
  }
  return std::nullopt;
}

// Where the shear curves end: AMax, found to 2 cm, which on a span shorter than that may lie
// off it; a curve that ran there in hundredths of the span would never end.
double Fin_Tranchant() { return std::clamp(AMax, std::min(0.0, Porte), std::max(0.0, Porte)); }

// Samples of one curve: 100 steps of a hundredth of the span, its three break points,
// and a margin for the rounding of the steps.
constexpr int kEchantillons = 110;

// The envelope of the three load cases of a continuous beam; a stretch on the axis adds no line.
void Enveloppe(const Trace& t, const TPoutre& p, double pas) {
  const bool deux_appuis = Apg != 0 && Apd != 0;
  double xa = 0, yl = t.e + MGCC * t.hM, yu = t.e;
  for (int k = 0; xa < Porte && k < kEchantillons; ++k) {
    const double x = std::min(xa + pas, Porte);
    Coef_G = 1.35;
    Coef_Q = 1.5;
    const double mc = p.Moment(RGC, x);
    Coef_G = 1.35;
    Coef_Q = 0;
    const double md = p.Moment(RGD, x);
    double a = mc, b = mc, c = md;
    if (deux_appuis) {
      a = mc + MGCC + (MDCC - MGCC) * x / Porte;
      b = mc + MGDC + (MDCD - MGDC) * x / Porte;
      c = md + MGCD + (MDDC - MGCD) * x / Porte;
    }
    const double lo = std::min({a, b, c, 0.0});
    const double hi = std::max({a, b, c, 0.0});
    if (!(yl == t.e && lo == 0)) {
      t.Ligne(t.X(xa), yl, t.X(x), t.e + lo * t.hM);
      yl = t.e + lo * t.hM;
    }
    if (!(yu == t.e && hi == 0)) {
      t.Ligne(t.X(xa), yu, t.X(x), t.e + hi * t.hM);
      yu = t.e + hi * t.hM;
    }
    xa = x;
    Cede();
  }
}

// The full shear of one side, from its support (sens +1 from the left, -1 from the right)
// towards AMax, as long as it differs from the reduced shear at the sample just drawn.
void Tranchant(const Trace& t, const TPoutre& p, double pas, double sens, double c) {
  Coef_G = 1.35;
  Coef_Q = 1.5;
  const double appui = sens > 0 ? 0 : Porte;
  const double fin = Fin_Tranchant();
  double xa = appui, ya = t.e, x = appui - sens * pas;
  for (int k = 0; sens * (fin - x) > 0 && k < kEchantillons; ++k) {
    x += sens * pas;
    if (sens * (x - fin) > 0) x = fin;
    const double y = t.e + (p.Tranch(RGC, x) - c) * t.hT;
    t.Ligne(t.X(xa), ya, t.X(x), y, Gris);
    xa = x;
    ya = y;
    Cede();
    if (1000 * std::abs(p.Tranch(RGC, x) - p.Tranch_Reduit(RGC, RGC_R, RDC_R, x)) < 0.1) break;
  }
}

// The reduced shear of one side; its samples also fall where the reduction of the loads
// changes, Ht / 2, 5 Ht / 6 and 1.5 Ht from the support.
void Tranchant_Reduit(const Trace& t, const TPoutre& p, double pas, double sens, double c) {
  Coef_G = 1.35;
  Coef_Q = 1.5;
  const double appui = sens > 0 ? 0 : Porte;
  const double ruptures[3] = {appui + sens * Ht / 2, appui + sens * 5 * Ht / 6, appui + sens * 1.5 * Ht};
  int arme = 0;  // the break point armed next, 3 once all are passed
  const double fin = Fin_Tranchant();
  double xa = appui, ya = t.e, x = appui - sens * pas;
  for (int k = 0; sens * (fin - x) > 0 && k < kEchantillons; ++k) {
    x += sens * pas;
    while (arme < 3 && sens * (x - ruptures[arme]) > 0) x = ruptures[arme++];
    if (sens * (x - fin) > 0) x = fin;
    const double y = t.e + (p.Tranch_Reduit(RGC, RGC_R, RDC_R, x) - c) * t.hT;
    t.Ligne(t.X(xa), ya, t.X(x), y);
    xa = x;
    ya = y;
    Cede();
  }
}

}  // namespace

namespace {

// A span's curves traced about an axis at 0 at the scales chosen, and what the search for their
// place on the page needs of them.
struct Courbes_Travee {
  TPoutre& poutre;
  WDessin& w;
  double echelle, f, colonne, courbes, bas;
  std::vector<Segment> traces;
  double dessus = 0, dessous = 0;  // how far the curves reach above and below their axis

  // The scale, at most the one chosen, at which the curves stay between `haut` and the bottom
  // texts about an axis at e: 0 when the axis leaves them no room on one side.
  double tient(double e, double haut) const {
    double r = 1;
    if (dessus > 0) r = std::min(r, std::max(e - haut, 0.0) / dessus);
    if (dessous > 0) r = std::min(r, std::max(bas - e, 0.0) / dessous);
    return r;
  }
  // The same on a page of its own; the scale chosen past Reduction_Min.
  double reduction(double e, double haut) const {
    const double r = tient(e, haut);
    return r >= Reduction_Min ? r : 1;
  }
  std::vector<Segment> place(double e, double r) const {
    std::vector<Segment> v = traces;
    for (Segment& g : v) g.y1 = e + r * g.y1, g.y2 = e + r * g.y2;
    return v;
  }
  // Where the span's texts stand clear of all the page holds, the span's curves drawn about an
  // axis at e at the fraction r of the scales chosen.
  // The page's record read on, the curves entered by hand until its next reading.
  std::optional<Place_Textes> cherche(double e, double r, double haut, bool large_permis = true) const {
    Placement::Occupation& o = Placement::Registre_Lu(w);
    for (const Segment& g : place(e, r)) o.Ajoute_Trait({g.x1, g.y1}, {g.x2, g.y2});
    return Cherche_Textes(o, w, Textes(poutre, r, echelle), f, colonne, courbes, haut, large_permis);
  }
  std::optional<std::pair<double, double>> sous_textes(double largeur) const {
    return Sous_Textes(poutre, echelle, largeur, dessus, dessous, bas);
  }
};

// The span's envelope and shear curves, its axis and its supports' ends, at gx points a metre.
void Trace_Travee(Courbes_Travee& c, double gx) {
  TPoutre& poutre = c.poutre;
  const Trace t{c.traces, gx, SubDessin::EchM * WDModule1::rex, SubDessin::EchT * WDModule1::rex, 0};
  const double f = c.f;
  t.Ligne(f, t.e, f + (poutre.Num[2] == 0 ? Porte : Porte + Apd) * gx, t.e);
  t.Ligne(f, t.e, f, t.e + MGCC * t.hM);
  // A span of no length (one the analysis refused) has no curve to sample.
  if (Porte > 0) {
    const double pas = Porte / 100;
    Enveloppe(t, poutre, pas);
    const bool deux_appuis = Apg != 0 && Apd != 0;
    const double cL = deux_appuis ? (MDCD - MGCC) / Porte : 0;
    const double cR = deux_appuis ? (MDCC - MGDC) / Porte : 0;
    Tranchant(t, poutre, pas, 1, cL);
    Tranchant(t, poutre, pas, -1, cR);
    if (deux_appuis) {
      Tranchant_Reduit(t, poutre, pas, 1, cL);
      Tranchant_Reduit(t, poutre, pas, -1, cR);
    }
  }
  Coef_G = 1.35;
  Coef_Q = 1.5;
  if (poutre.Num[2] > 0) {
    const double xr = (L + Porte) * gx;
    const double ym = t.e + MDCC * t.hM;
    t.Ligne(xr, t.e, xr, ym);
    t.Ligne(xr, ym, xr + Apd * gx, ym);
  }
  for (const Segment& g : c.traces) {
    if (!std::isfinite(g.y1) || !std::isfinite(g.y2)) continue;
    c.dessus = std::max({c.dessus, -g.y1, -g.y2});
    c.dessous = std::max({c.dessous, g.y1, g.y2});
  }
}

// A span starting a row: under the last row, when its curves fit there at the scales chosen and
// its texts find room beside or above them. The row's axis kept, and where its texts go.
std::optional<Place_Textes> Sous_Rangee(const Courbes_Travee& c, bool last) {
  if (c.w.Dim_Liste < 1 || !(Bas_Page > 0)) return std::nullopt;
  const double haut = Bas_Page + Entre_Rangees;
  const auto textes = Textes(c.poutre, 1, c.echelle);
  // The texts over the curves in the span's column, as on a page of their own; else beside.
  const double colonne_textes = Mise_En_Page(textes, c.colonne - 2 * Placement::Marge).hauteur;
  for (const double e : {haut + Sous_Haut_Rangee + colonne_textes + 2 * Ecart_Courbes + c.dessus, haut + Ecart_Courbes + c.dessus}) {
    if (e + c.dessous > c.bas) continue;
    std::optional<Place_Textes> trouve = c.cherche(e, 1, haut + Sous_Haut_Rangee);
    // Texts run on past the span's column would likely push its next span to yet another
    // row, leaving this one alone under the last.
    if (trouve && trouve->large && c.poutre.Num[2] != 0 && !last) trouve.reset();
    if (trouve) {
      Axe_Rangee = e;
      Haut_Rangee = haut;
      return trouve;
    }
  }
  return std::nullopt;
}

// A new page for a span: its layer, the Caquot coefficient and the title line, the page's rows
// and blocks started afresh.
void Nouvelle_Page(WDessin& w, double H) {
  if (w.Dim_Liste >= 1) {
    w.New_Layer();
    w.Active_Dernier_Calque();
  }
  if (!Module1::Entet) throw Error_Crash::NilObjectException("Module1.Entet");
  w.Add_String("Caquot : " + Module1::rtoa(SubCalcul::Caquot(), 2), 0, H - Pied_Caquot, 10, 0, false, false, false, 7, 0,
               "Helvetica", false, 0);
  // The title line as the page holds it: the note gives it whole.
  Placement::Style_Texte titre_style;
  titre_style.taille = 10;
  const Placement::Ajuste titre =
      Placement::Ajuste_Largeur(Module1::Entet->Intchan, static_cast<double>(w.Largeur_Dessin) - 2, titre_style, 10);
  w.Add_String(titre.texte, 0, H - Pied_Titre, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  Haut_Rangee = Haut_Feuille;
  Bas_Page = 0;
  w.Registre().Efface(Placement::Sorte::Bloc_Page);
}

// A span on a page of its own, its axis about the middle of the page, its texts beside or above
// its curves where they find room; r the curves' scale, as found.
std::optional<Place_Textes> Sur_Page_Neuve(const Courbes_Travee& c, bool last, double W, double H, double& r) {
  Axe_Rangee = H / 2;
  r = c.reduction(Axe_Rangee, Haut_Rangee);
  std::optional<Place_Textes> trouve;
  const double dans = c.colonne - 2 * Placement::Marge;
  // Texts run on past the span's column would move its next span after them: where a next
  // span follows, the texts over the span's own curves come first, the curves lowered under
  // them when that keeps their scale.
  if (c.poutre.Num[2] != 0 && !last) {
    trouve = c.cherche(Axe_Rangee, r, Haut_Texte, false);
    if (!trouve)
      if (const auto s = c.sous_textes(dans); s && s->second >= r)
        if ((trouve = c.cherche(s->first, s->second, Haut_Texte, false))) Axe_Rangee = s->first, r = s->second;
  }
  if (!trouve) trouve = c.cherche(Axe_Rangee, r, Haut_Texte);
  if (trouve) return trouve;
  // Else the texts at the top of the page and the curves in the band under them, as large as
  // it holds: in the span's column, or run on to the sheet's edge where the column's tall
  // block would leave the curves less than half the height.
  auto dans_colonne = c.sous_textes(dans);
  const auto large = c.sous_textes(W - c.f - 2 * Placement::Marge);
  if (dans_colonne && large && dans_colonne->second < large->second / 2) dans_colonne.reset();
  for (const auto& s : {dans_colonne, large}) {
    if (!s) continue;
    trouve = c.cherche(s->first, s->second, Haut_Texte);
    if (trouve) {
      Axe_Rangee = s->first;
      r = s->second;
      break;
    }
  }
  return trouve;
}

// A span after others in the row, at the row's scale r: none where it must be drawn smaller
// than the spans before it, where its curves would run through the texts before it, or where
// its texts find no room beside or above its curves in the row.
std::optional<Place_Textes> Dans_La_Rangee(const Courbes_Travee& c, double& r) {
  // Curves that the row's axis leaves no room under (or over) start a row of their own, never
  // drawn at the scale chosen past the page's foot.
  r = c.tient(Axe_Rangee, Haut_Rangee);
  if (r > Reduction_Rangee) r = Reduction_Rangee;
  const std::vector<Placement::Boite>& blocs = c.w.Registre().Entrees(Placement::Sorte::Bloc_Page);
  auto traverse = [&](const Segment& g) {
    return std::any_of(blocs.begin(), blocs.end(), [&](const Placement::Boite& b) {
      return b.Coupe({g.x1, g.y1}, {g.x2, g.y2}, -Ecart_Courbes);
    });
  };
  const std::vector<Segment> essai = c.place(Axe_Rangee, r);
  if (r == Reduction_Rangee && std::none_of(essai.begin(), essai.end(), traverse))
    return c.cherche(Axe_Rangee, r, Haut_Rangee == Haut_Feuille ? Haut_Texte : Haut_Rangee + Sous_Haut_Rangee);
  return std::nullopt;
}

}  // namespace

bool Dessine_Courbe(TPoutre& poutre, bool last) {
  WDessin* w = Module1::FDessinCourbe.get();
  if (!w) throw Error_Crash::NilObjectException("Module1.FDessinCourbe");
  const double gx_normal = 2 * WDModule1::rex;
  if (!(gx_normal > 0)) throw std::logic_error("WDModule1.rex");
  const double H = static_cast<double>(w->Hauteur_Dessin);
  const double W = static_cast<double>(w->Largeur_Dessin);

  // A span starts after the texts of its row that ran on past their spans' curves, never under
  // them; the blocks of the row are those under its top, the earlier rows' all above it.
  if (L > 0) {
    double droite_textes = 0;
    for (const Placement::Boite& b : w->Registre().Entrees(Placement::Sorte::Bloc_Page))
      if (b.y1 >= Haut_Rangee) droite_textes = std::max(droite_textes, b.x2);
    if (droite_textes > L * gx_normal) L = (droite_textes + Apres_Bloc) / gx_normal;
  }
  // A span that does not fit after the previous ones starts a new row.
  if (L + Porte + Apd > W / gx_normal) L = 0;
  // One wider than the page even so is drawn alone in its row, along a smaller scale that
  // holds it; the next span of its beam starts a row of its own.
  const double echelle = L == 0 && Porte + Apd > W / gx_normal ? Echelle_Longueurs(Porte + Apd, W) : Echelle_Normale;
  const double gx = echelle == Echelle_Normale ? gx_normal : 100 * WDModule1::rex / echelle;
  const double colonne = std::min(Porte + Apd, W / gx - L) * gx;
  // The width of the span's curves: its axis runs on over the right support to the next span.
  const double courbes = std::min(colonne, (poutre.Num[2] == 0 ? Porte : Porte + Apd) * gx);
  Courbes_Travee c{poutre, *w, echelle, L * gx, colonne, courbes, H - Sous_Courbes, {}};
  Trace_Travee(c, gx);

  std::optional<Place_Textes> trouve;
  double r = 1;
  if (L == 0) {
    WDModule1::Activ_FDessin = w;
    trouve = Sous_Rangee(c, last);
    if (!trouve) {
      Nouvelle_Page(*w, H);
      trouve = Sur_Page_Neuve(c, last, W, H, r);
    }
  } else {
    trouve = Dans_La_Rangee(c, r);
    if (!trouve) {
      L = 0;
      return Dessine_Courbe(poutre, last);
    }
  }
  if (L == 0) Reduction_Rangee = r;
  for (const Segment& g : c.place(Axe_Rangee, r)) {
    w->Add_Line(g.x1, g.y1, g.x2, g.y2, 1.0, g.couleur, false, false);
    if (std::isfinite(g.y1) && std::isfinite(g.y2)) Bas_Page = std::max({Bas_Page, g.y1, g.y2});
  }
  const auto textes = Textes(poutre, r, echelle);
  const double haut_textes = Haut_Rangee == Haut_Feuille ? Haut_Texte : Haut_Rangee + Sous_Haut_Rangee;
  Bas_Page = std::max(Bas_Page, Ecrit_Textes(*w, textes, c.f, colonne, haut_textes, trouve) + 3);

  L += Porte + Apd;
  if (poutre.Num[2] == 0 || last) {
    L = 0;
    return true;
  }
  return false;
}
