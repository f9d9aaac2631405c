// The bar schedule's frame (header, cell texts, cell frames, footer) and the bar sketches of
// its cells, all drawn at the cursor xo, yo.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Error_Crash.h"
#include "beamdraw/SubDessin.h"
#include "drawing/sheet/Memoire_Mesures.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/PageSetup.h"
#include "platform/core/Services.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"

namespace SubDessin {

namespace {
constexpr std::int64_t Noir = 7;
constexpr double Trait_Cadre = 0.75;  // schedule frames and sketches
constexpr double Taille_Min = 8;      // the smallest size a fitted text is set at

void Texte(WDessin& w, const std::string& t, double x, double y, std::int64_t taille = 12,
           std::int64_t alignement = 0, bool gras = false) {
  w.Add_String(t, x, y, taille, alignement, gras, false, false, Noir, 0, "Helvetica", false, 0);
}
void Ligne(WDessin& w, double x1, double y1, double x2, double y2) {
  w.Add_Line(x1, y1, x2, y2, Trait_Cadre, Noir, false, false);
}
// A length in metres as whole centimetres.
std::string Cm(double m) { return Module1::rtoa(100 * m, 0); }

double Largeur(const std::string& t, double taille);

// Where the current cell's length text ends, a space after it, minus infinity while the cell
// has none: the texts of the sketch drawn in the cell keep right of it. Module state, as the
// cursor it belongs to is: a row writes its texts and draws its sketch in separate calls
// (Poutre_Nomenclature.cpp), and the sketches read it through Nomenclature_Cote. Nomenclature
// sets it; the cursor leaving the cell, or a new schedule, clears it.
double Fin_Longueur = -INFINITY;

// A text anchored at x (alignment 0 left, 2 right) whose ink must stay between x_min and x_max:
// where it is when it fits, else moved towards the room, set smaller (down to Taille_Min) when
// the room is narrower than the text, and centred in it when even that is too wide.
void Texte_Dans(WDessin& w, const std::string& t, double x, double y, std::int64_t taille,
                std::int64_t alignement, double x_min, double x_max) {
  const double decale = alignement == 2 ? 1 : alignement == 1 ? 0.5 : 0;
  double l = Largeur(t, double(taille));
  if (x - decale * l >= x_min && x - decale * l + l <= x_max) {
    Texte(w, t, x, y, taille, alignement);
    return;
  }
  while (l > x_max - x_min && taille > std::int64_t(Taille_Min)) l = Largeur(t, double(--taille));
  const double gauche = l > x_max - x_min ? (x_min + x_max - l) / 2 : std::clamp(x - decale * l, x_min, x_max - l);
  Texte(w, t, gauche + decale * l, y, taille, alignement);
}

// ---- The title block's cells -------------------------------------------------------------------
// The site and the job number identify the sheet and are never cut short: a text too wide for its
// cell takes more lines, and is set smaller, down to Taille_Min, before the cell grows taller than
// a few lines; a word wider than the cell breaks inside itself. Only a name of thousands of
// letters, which no page can hold, ends with "…" where the header's room on the page ends (a
// third of the page, fewer rows where the elevation needs them: Dessine_Entete). The title may
// be cut short too, the note holding it whole.
constexpr double Taille_Lisible = 10;
constexpr double Largeur_Case = 224;  // the text's room in a header cell
constexpr double Ecart_Numero = 6;    // between the site and the number on one line

double Largeur(const std::string& t, double taille) {
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont("Helvetica", taille, false);
  return m.width(t);
}

using Placement::Coupure;

// Lines of the title block's cells, at size `taille`: see Placement::Coupe_Mots.
Coupure Coupe(const std::string& texte, double largeur, double taille, std::size_t max_lignes,
              bool raccourcit) {
  return Placement::Coupe_Mots(texte, largeur, Placement::Style_Texte{taille}, max_lignes, raccourcit);
}

// A header cell's texts, each line on a row of the cell, at one size.
struct Ligne_Case {
  std::string texte;
  std::size_t rang = 0;
  bool a_droite = false;  // anchored at the cell's right end
};
struct Case_Entete {
  std::vector<Ligne_Case> lignes;
  double taille = 12;
  bool raccourcie = false;  // a text of it ends with "…"
  std::size_t Rangs() const {
    std::size_t n = 1;
    for (const Ligne_Case& l : lignes) n = std::max(n, l.rang + 1);
    return n;
  }
};

// The left cell at size `taille`: the site on up to `max_site` lines, the number at the right of
// its last line when it fits there, else on up to `max_numero` lines of its own under it. Nothing
// when either needs more lines, unless `raccourcit`.
std::optional<Case_Entete> Chantier_A(const std::string& site, const std::string& numero, double taille,
                                      std::size_t max_site, std::size_t max_numero, bool raccourcit) {
  const Coupure s = Coupe(site, Largeur_Case, taille, max_site, raccourcit);
  if (!s.entier && !raccourcit) return std::nullopt;
  Case_Entete c;
  c.taille = taille;
  c.raccourcie = !s.entier;
  for (std::size_t k = 0; k < s.lignes.size(); ++k) c.lignes.push_back({s.lignes[k], k, false});
  const std::size_t r = s.lignes.empty() ? 0 : s.lignes.size() - 1;
  const double libre = Largeur_Case - (s.lignes.empty() ? 0 : Largeur(s.lignes.back(), taille) + Ecart_Numero);
  if (Largeur(numero, taille) <= libre) {
    c.lignes.push_back({numero, r, true});
    return c;
  }
  const Coupure n = Coupe(numero, Largeur_Case, taille, max_numero, raccourcit);
  if (!n.entier && !raccourcit) return std::nullopt;
  c.raccourcie = c.raccourcie || !n.entier;
  for (std::size_t k = 0; k < n.lignes.size(); ++k) c.lignes.push_back({n.lignes[k], r + 1 + k, false});
  return c;
}

// The left cell in at most `rangs_page` rows, the most the page gives the header.
Case_Entete Case_Chantier(const std::string& site, const std::string& numero, std::size_t rangs_page) {
  struct Essai {
    std::size_t rangs;
    double taille_min;
  };
  // A readable size on a few rows first, then smaller on more rows.
  for (const Essai e : {Essai{1, 12}, {2, Taille_Lisible}, {3, Taille_Lisible}, {4, Taille_Lisible},
                        {2, Taille_Min}, {3, Taille_Min}, {4, Taille_Min}, {5, Taille_Min}, {6, Taille_Min}}) {
    if (e.rangs > rangs_page) break;
    const std::size_t max = std::max<std::size_t>(2, e.rangs);
    for (double s = 12; s >= e.taille_min; --s)
      if (auto c = Chantier_A(site, numero, s, max, max, false); c && c->Rangs() <= e.rangs) return *c;
  }
  // However long, whole at the least size, on as many rows as it takes.
  if (auto c = Chantier_A(site, numero, Taille_Min, SIZE_MAX, SIZE_MAX, false); c && c->Rangs() <= rangs_page)
    return *c;
  // More than the page holds: the number keeps up to half the rows, the site the others.
  const std::size_t rangs = std::max<std::size_t>(2, rangs_page);
  const std::size_t n = std::min(Coupe(numero, Largeur_Case, Taille_Min, SIZE_MAX, false).lignes.size(), rangs / 2);
  return *Chantier_A(site, numero, Taille_Min, rangs - std::max<std::size_t>(1, n), std::max<std::size_t>(1, n), true);
}

// The right cell: the title on one line, else on up to `rangs` lines, smaller down to
// Taille_Min, then cut short (the note holds it whole).
Case_Entete Case_Titre(const std::string& titre, std::size_t rangs) {
  if (Largeur(titre, 12) <= Largeur_Case) return {{{titre, 0, false}}, 12};
  auto en = [&](const Coupure& c, double taille) {
    Case_Entete r;
    r.taille = taille;
    for (std::size_t k = 0; k < c.lignes.size(); ++k) r.lignes.push_back({c.lignes[k], k, false});
    return r;
  };
  for (double min : {Taille_Lisible, Taille_Min})
    for (double s = 12; s >= min; --s)
      if (const Coupure c = Coupe(titre, Largeur_Case, s, rangs, false); c.entier) return en(c, s);
  return en(Coupe(titre, Largeur_Case, Taille_Min, rangs, true), Taille_Min);
}

// The rows' baselines: one row on the header's usual line, several from the top of the cell.
double Ligne_De_Base(const Case_Entete& c, std::size_t rang, double haut, double une_ligne) {
  if (c.Rangs() == 1) return une_ligne;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont("Helvetica", c.taille, false);
  return haut + 4 + m.ascent() + double(rang) * m.lineHeight();
}

double Hauteur_Case(const Case_Entete& c) {
  if (c.Rangs() == 1) return 20;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont("Helvetica", c.taille, false);
  return std::max(20.0, std::ceil(6 + double(c.Rangs()) * m.lineHeight()));
}
// The most rows at Taille_Min the header may take: a third of the page's height within its
// margins, so that the schedule and the drawings still have the rest. No bound on a sheet of no
// size.
std::size_t Rangs_Page(const WDessin& w) {
  const double hauteur = (double(w.Hauteur_Dessin) - 2 * std::abs(double(w.MyPSetup->pageTop()))) / 3;
  if (!(hauteur > 0)) return SIZE_MAX;
  platform::TextMetrics& m = platform::textMetrics();
  m.setFont("Helvetica", Taille_Min, false);
  const double ligne = m.lineHeight();
  if (!(ligne > 0)) return SIZE_MAX;
  return std::max<std::size_t>(2, static_cast<std::size_t>(std::max(0.0, std::floor((hauteur - 6) / ligne))));
}
// The header's two cells, within `rangs` rows and the page's share.
std::pair<Case_Entete, Case_Entete> Cases_Entete(const WDessin& w, const std::string& chantier,
                                                 const std::string& numero, const std::string& titre,
                                                 std::size_t rangs) {
  const std::size_t max = std::min(Rangs_Page(w), std::max<std::size_t>(2, rangs));
  // The project's texts are the same on every beam's sheet, and the rows the page gives them
  // take a few values: each layout is found once for its measurer, texts and rows, however
  // many beams and row counts ask for it; a few projects and pages in turn.
  constexpr std::size_t Connues_Max = 16;
  thread_local Placement::Memoire_Mesures<std::pair<Case_Entete, Case_Entete>, 1, 3> connues(Connues_Max);
  const decltype(connues)::Vue cle{{max}, {chantier, numero, titre}};
  if (const auto c = connues.Trouve(cle)) return *c;
  Case_Entete gauche = Case_Chantier("Chantier : " + chantier, "N° : " + numero, max);
  Case_Entete droite = Case_Titre(titre, std::max<std::size_t>(2, gauche.Rangs()));
  return *connues.Garde(cle, {std::move(gauche), std::move(droite)}, 1);
}
}  // namespace

Mesure_Entete Mesure_Nomenclature_Entete(const WDessin& w, const std::string& chantier,
                                         const std::string& numero, const std::string& titre,
                                         std::size_t rangs) {
  const auto [gauche, droite] = Cases_Entete(w, chantier, numero, titre, rangs);
  return {std::max(Hauteur_Case(gauche), Hauteur_Case(droite)), gauche.Rangs(), !gauche.raccourcie};
}

void Nomenclature_Entete(WDessin& w, const std::string& chantier, const std::string& numero,
                         const std::string& titre, std::size_t rangs) {
  if (!w.MyPSetup) throw Error_Crash::NilObjectException("MyPSetup");
  dx = 232;
  dy = 20;
  xo = std::abs(w.MyPSetup->pageLeft()) + Retrait_Feuille;
  yo = std::abs(w.MyPSetup->pageTop()) + 42;
  Fin_Longueur = -INFINITY;
  const double t = std::trunc(yo - 40);
  const auto [gauche, droite] = Cases_Entete(w, chantier, numero, titre, rangs);
  const double h = std::max(Hauteur_Case(gauche), Hauteur_Case(droite));
  for (const auto& [c, gauche_case, droite_case] :
       {std::tuple{&gauche, xo + 6, xo + 230}, std::tuple{&droite, xo + 236, xo + 460}})
    for (const Ligne_Case& l : c->lignes)
      Texte(w, l.texte, l.a_droite ? droite_case : gauche_case, Ligne_De_Base(*c, l.rang, t, yo - 24),
            std::int64_t(c->taille), l.a_droite ? 2 : 0);
  w.Add_Rect(xo, t, xo + 464, t + h, Trait_Cadre, Noir, 0, false);
  const double m = std::trunc(xo + 232);
  Ligne(w, m, t, m, t + h);
  yo += h - 40;
}

// What keeps a bar's diameter from running into the steel's name before it ("HA112").
constexpr double Ecart_Diametre = 0.5;

void Nomenclature(WDessin& w, const std::string& nombre, const std::string& diametre,
                  const std::string& longueur, int type) {
  const double y = std::trunc(yo + 15);
  const std::string acier = type == 1 ? "HA" : "Adx";
  Texte(w, acier, xo + 54, y);
  // A count of more digits than the column was drawn for keeps clear of its line; a diameter of
  // three digits, which a failed design drawn at "Dessiner" may ask, clear of the steel's name.
  Texte_Dans(w, nombre, xo + 50, y, 12, 2, xo + 25, xo + 51);
  Texte_Dans(w, diametre, xo + 90, y, 12, 2, xo + 54 + Largeur(acier, 12) + Ecart_Diametre, xo + 90);
  Texte(w, "x", xo + 94, y);
  Texte(w, longueur, xo + 103, y);
  Fin_Longueur = xo + 103 + Largeur(longueur, 12) + 4;
}

void Nomenclature_DesRect(WDessin& w) {
  Texte(w, Module1::rtoa(nbb, 0), xo + 3, yo + 15, 12, 0, true);
  ++nbb;
  Fin_Longueur = -INFINITY;
  if (Ligne_Ouverte(nbb)) {
    // The left cell just closed: frame the whole line once, its right cell still empty.
    w.Add_Rect(xo, yo, xo + 2 * dx, yo + dy, Trait_Cadre, Noir, 0, false);
    Ligne(w, xo + 24, yo, xo + 24, yo + dy);
    Ligne(w, xo + dx, yo, xo + dx, yo + dy);
    Ligne(w, xo + dx + 24, yo, xo + dx + 24, yo + dy);
    xo += dx;
  } else {
    xo -= dx;
    yo += dy;
  }
}

Pied_Nomenclature Dispose_PoidsVolume(int vides, double x_colonne, double y_colonne) {
  Pied_Nomenclature p;
  p.x_colonne = x_colonne;
  p.vides = vides < 0 ? (Ligne_Ouverte(nbb) ? 3 : 4) : vides;
  // The cursor goes down a line each time a right cell closes, as Nomenclature_DesRect moves it.
  double y = yo;
  for (int i = 0, n = nbb; i < p.vides; ++i)
    if (!Ligne_Ouverte(++n)) y += dy;
  p.bas_lignes = y;
  if (std::isfinite(x_colonne)) {
    p.poids = y_colonne;
    p.echelles = y_colonne + 2 * Pas_Colonne_Pied;
    return p;
  }
  p.poids = y + 15;
  p.echelles = p.poids + dy;
  return p;
}

void Nomenclature_PoidsVolume(WDessin& w, double acier, double volume, double retombee,
                              double coffrage, double ece, double ecc, int vides, double x_colonne,
                              double y_colonne) {
  const Pied_Nomenclature pied = Dispose_PoidsVolume(vides, x_colonne, y_colonne);
  const bool colonne = std::isfinite(x_colonne);
  for (int i = 0; i < pied.vides; ++i) {
    Nomenclature_DesRect(w);
    platform::services().processPendingEvents();
  }
  if (colonne) xo = x_colonne;
  yo = pied.poids;
  // A span of no length or width has no concrete: its ratio is written 0, not divided by it.
  double ratio = volume > 0 ? acier / volume : 0;
  if (!std::isfinite(ratio)) ratio = 0;
  // Each of the two footer texts fitted to its half of the schedule.
  const Placement::Ajuste p = Placement::Ajuste_Largeur(
      "Poids des aciers " + Module1::rtoa(acier, 2) + " kg (= " + Module1::rtoa(ratio, 2) + " kg/m3)",
      234, {}, Taille_Min);
  Texte(w, p.texte, xo, yo, std::int64_t(p.taille));
  Texte(w, "Retombée = " + Module1::rtoa(retombee, 2) + " t ( " + Module1::rtoa(coffrage, 2) +
               " m2)",
        colonne ? xo : xo + 240, colonne ? yo + Pas_Colonne_Pied : yo);
  yo = pied.echelles;
  // The scales step by 0.1 cm/m from 2 and 5: written as drawn, with their tenth when they have
  // one (a whole scale read 1 under a view drawn at 1.3 misleads whoever measures the sheet).
  auto echelle = [](double e) {
    const double dixiemes = std::round(10 * e);
    return Module1::rtoa(dixiemes / 10, std::fmod(dixiemes, 10) == 0 ? 0 : 1);
  };
  if (ece > 0) {
    Texte(w, "Ech. longueur élévation:  " + echelle(ece) + " cm/m", xo, yo);
    if (colonne) yo += Pas_Colonne_Pied;
    else xo += 240;
  }
  Texte(w, "Ech. coupe: " + echelle(ecc) + " cm/m", xo, yo);
  if (colonne) {
    // The cursor back under the rows, where the footer's other lines go on; the caller moves it
    // back from the second column as usual.
    xo = std::abs(w.MyPSetup->pageLeft()) + Retrait_Feuille + 240;
    yo = pied.bas_lignes;
  }
}

void Nomenclature_Cote1(WDessin& w, const std::string& texte1, const std::string& texte2, int dx1,
                        int dy1, int dx2, int dy2) {
  if (!texte1.empty()) Texte(w, texte1, xo + dx1, yo + dy1, 10);
  if (!texte2.empty()) Texte(w, texte2, xo + dx2, yo + dy2, 10);
}

void Nomenclature_Cote(WDessin& w, const std::string& texte, double dx, double dy, double dx_min,
                       double dx_max) {
  if (texte.empty()) return;
  const double x_min = std::max(xo + dx_min, Fin_Longueur);
  Texte_Dans(w, texte, xo + dx, yo + dy, 10, 0, x_min, xo + dx_max);
}

void Nomenclature_DessinAcier(WDessin& w, double a, double b, bool crochet1, bool crochet2) {
  if (!crochet1 && !crochet2) {
    Nomenclature_Cote1(w, "Droites", "", 160, 15, 0, 0);
    return;
  }
  // The length 2 points over the bar, clear of it whatever its digits ink under their baseline.
  // Between the hooks' tops, and past the right hook up to the cell's end.
  Nomenclature_Cote(w, Module1::rtoa(a, 0), 165, 11, 157, 197);
  Nomenclature_Cote(w, Module1::rtoa(b, 0), 210, 15, 207, 231);
  const double X = std::trunc(xo + 205), Y = std::trunc(yo + 13);
  Ligne(w, xo + 150, Y, X, Y);
  // A bar hooked at one end only is shown with its hook on the right, whichever end it is.
  Ligne(w, X, Y, xo + 198, yo + 6);
  if (crochet1 && crochet2) Ligne(w, xo + 150, Y, xo + 156, yo + 6);
}

void Nomenclature_DessinUV(WDessin& w, double a, double b, bool branche_gauche, bool crochets) {
  Nomenclature_Cote(w, Cm(a), 165, 15, 157, 193);
  Nomenclature_Cote(w, Cm(b), 200, 15, 196, 231);
  const double X = std::trunc(xo + 156), Y = std::trunc(yo + 3);
  Ligne(w, X, Y + 14, X + 38, Y + 14);
  Ligne(w, X + 38, Y, X + 38, Y + 14);
  if (crochets) Ligne(w, X + 34, Y + 4, X + 38, Y);
  if (branche_gauche) {
    Ligne(w, X, Y, X, Y + 14);
    if (crochets) Ligne(w, X, Y, X + 4, Y + 4);
  }
}

void Nomenclature_DessinUH(WDessin& w, double a, double b, bool branche_basse) {
  // The height left of the back, the legs' length between them.
  Nomenclature_Cote(w, Cm(a), 141, 15, 0, 155);
  Nomenclature_Cote(w, Cm(b), 165, 15, 157, 193);
  const double X = std::trunc(xo + 156), Y = std::trunc(yo + 3);
  Ligne(w, X, Y, xo + 194, Y);
  Ligne(w, X, Y, xo + 156, yo + 17);
  if (branche_basse) Ligne(w, X, yo + 17, xo + 194, yo + 17);
}

void Nomenclature_Cadre(WDessin& w, double a, double b) {
  Nomenclature_Cote(w, Cm(std::max(a, b)), 165, 15, 157, 193);
  Nomenclature_Cote(w, Cm(std::min(a, b)), 200, 15, 196, 231);
  const double X = std::trunc(xo + 156), Y = std::trunc(yo + 3);
  Ligne(w, xo + 160, yo + 7, X, Y);
  w.Add_Rect(X, Y, X + 38, Y + 14, Trait_Cadre, Noir, 0, false);
}

void Nomenclature_Epingle(WDessin& w, int n) {
  // Between the pin's slanted ends.
  Nomenclature_Cote(w, Module1::rtoa(n, 0), 165, 15, 156, 184);
  const double xg = std::trunc(xo + 151), xd = std::trunc(xo + 189);
  const double yh = std::trunc(yo + 13), yb = std::trunc(yo + 17);
  Ligne(w, xo + 155, yh, xg, yb);
  Ligne(w, xg, yb, xd, yb);
  Ligne(w, xd, yb, xo + 185, yh);
}

void Nomenclature_Etrier(WDessin& w, int n) {
  // Over the stirrup, not on its upper side.
  Nomenclature_Cote(w, Module1::rtoa(n, 0), 165, 11, 0, 193);
  const double X = std::trunc(xo + 160), Y = std::trunc(yo + 13);
  w.Add_RRect(X, Y, std::trunc(xo + 198), std::trunc(yo + 18), 2, 2, Trait_Cadre, Noir, 0, false);
  Ligne(w, X + 37, Y, X + 34, Y - 3);
  Ligne(w, X + 37, Y + 4, X + 34, Y + 1);
}

void Nomenclature_Levage(WDessin& w, double a, double b) {
  Nomenclature_Cote(w, Cm(a), 180, 13, 178, 196);
  Nomenclature_Cote(w, Cm(b), 200, 16, 200, 231);
  const double X = std::trunc(xo + 170), Y = std::trunc(yo + 3);
  Ligne(w, X, Y, X + 7, Y);
  Ligne(w, X, Y, X, Y + 15);
  Ligne(w, X + 7, Y, X + 7, Y + 13);
  Ligne(w, X, Y + 15, X + 30, Y + 15);
  Ligne(w, X + 7, Y + 14, X - 23, Y + 14);
}

}  // namespace SubDessin
