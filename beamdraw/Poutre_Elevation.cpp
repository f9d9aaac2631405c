// The elevation of a span: placement and scale, outline, then what is drawn into it.
#include "beamdraw/Poutre_Elevation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/Dessin_Poutre.h"
#include "beamdraw/Nomenclature_Barres.h"
#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/Poutre_Elevation_Barres.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {
constexpr std::int64_t Noir = 7;
constexpr double Hd_Min = 45;          // the least height an elevation is drawn at to make room,
constexpr double Hd_Min_Feuille = 30;  // and to stay on the sheet
// Tall starter bars shorten with the height down to this one, which keeps room inside the beam
// for its marks, its next-span numbers and its ends' dimensions; past it they are drawn broken,
// rising no less than Attentes_Min, so that the break stands over the top bars' dimension
// lines (72 points, in Dessus).
constexpr double Hd_Min_Attentes = 60;
constexpr double Attentes_Min = 90;

// How far above its top face the elevation draws right of x, points, at the height's scale V
// (points per metre) and the length's E: the top bars' dimension lines and marks, the secondary
// beams' dimension lines (Poutre_Elevation_Trans.cpp), the starter bars and the mark over their
// spacing line (Poutre_Elevation_Attentes.cpp), the lifting hooks' loops. Xd must be set.
double Dessus(const TPoutre& t, double V, double E, double x) {
  double d = 72;
  // Each secondary beam's place is dimensioned on a line of its own, 15 points above the last.
  for (int i = 1; i <= 10; ++i)
    if (t.Ch[i][4] > 0) d = std::max(d, 15.0 + 15 * i + 16);
  for (const TAttentes& a : t.Attentes) {
    // A group's spacing line and the mark that slides along it reach 60 points past its end.
    const double fin = SubDessin::Xd + (SubCalcul::Apg + a.xd + a.Nb_ex * a.ex) * E + 60;
    const double h = std::min(a.Lh * V, SubDessin::Attentes_Max);
    if (a.Diam > 0 && fin > x) d = std::max({d, h + 6, 2.0 / 3.0 * h + 23 + 6 + 6});
  }
  if (t.Fl_Prefa) {
    const TEntet& e = Nomenclature::Entete();
    const double gauche = t.Don[5] > 0 ? t.Don[5] + t.Don[9] : 0;
    const double droite = t.Don[6] > 0 ? t.Don[6] + t.Don[10] : 0;
    d = std::max(d, (e.Enr_vertical + 0.07 - std::min(gauche, droite)) * V + 0.05 * E + 6);
  }
  return d;
}
}  // namespace

void Dessine_Elevation(TPoutre& t, WDessin& w, bool final) {
  using namespace SubDessin;
  SubCalcul::Porte = t.Don[0];
  SubCalcul::Apg = t.Don[3];
  SubCalcul::Apd = t.Don[4];
  if (!final) {
    // The preview's vertical scale is Hd / Ht: take this span's own height and width, not
    // what another span or the last section preview left.
    SubCalcul::Ht = t.Don[2];
    SubCalcul::B0 = t.Don[1];
    Ece = 2;
  } else if (!(Ece > 0) || !std::isfinite(Ece)) {
    // The title block chooses the scale; a sheet drawn without it still gets a finite one.
    Ece = Echelle_Elevation(SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd,
                            double(w.Largeur_Dessin), WDModule1::rex);
  }
  E = (final ? Ece : 2) * WDModule1::rex;
  Attentes_Max = INFINITY;
  Ld = (SubCalcul::Porte + SubCalcul::Apg + SubCalcul::Apd) * E;
  if (final) {
    const double H = double(w.Hauteur_Dessin);
    Xd = (double(w.Largeur_Dessin) - Ld) / 2;
    // Top bars over the left support run on over the previous span, left of the beam, with
    // their dimension line 5 points further: the elevation moves right, as far as its own
    // right end allows, so that they stay on the sheet.
    double debord = 0;
    for (int n = 0; n < SubCalcul::Nlg; ++n) debord = std::max(debord, std::abs(SubCalcul::AG(n, 2)) * E + 5);
    constexpr double bord = 4;
    if (Xd - debord < bord) Xd = std::max(Xd, std::min(bord + debord, double(w.Largeur_Dessin) - bord - Ld));

    // What the elevation must stay under: the schedule, and the section where the two share
    // the sheet's width.
    const double tableau = Bas_Entete;
    Bas_Entete = 0;
    const double coupe = t.FlCoupe ? Bas_Coupe(t, Ecc, Xd - debord - 10, Xd + Ld + 40) + 4 : -INFINITY;
    const double ht = SubCalcul::Ht;
    const double hd = Nomenclature::Entete().FlHauteur_Fixe ? 90 : ht * E;
    // The highest the top face may stand at a height h: what rises above it clear of the
    // schedule, and of the section above what stands under the section.
    auto haut = [&](double h) {
      const double v = ht > 0 ? h / ht : 0;
      return std::max(tableau + Dessus(t, v, E, -INFINITY), coupe + Dessus(t, v, E, 530));
    };
    // Starter bars and lifting hooks rise above the top face at the height's scale: when they
    // would push the elevation further down than the schedule and the section alone do, and
    // past the sheet's foot, the height is drawn smaller, which shortens them with it (tall
    // starter bars are then drawn broken before the beam gets too low to hold its own texts);
    // half the usual height at least, and then only as much less as keeps it on the sheet. The
    // foot is the band of the beam's name and the program's, at the bottom corners, unless the
    // elevation stands clear of both.
    const double O = (w.MyPSetup ? std::fabs(double(w.MyPSetup->pageLeft())) : 0) + 6;
    const double W = double(w.Largeur_Dessin);
    const bool coins = Xd - debord - 10 < O + 60 || Xd + Ld + 40 > W - O - 130;
    // Under a long schedule too: the beam's name is right under the lowest dimension line's end.
    const double bas = coins ? H - 76 : std::max(H - 10, std::max(tableau, coupe) + 72 + hd + 128);
    auto retrecit = [&](double plancher, double limite) {
      while (Hd > plancher && haut(Hd) + Hd + 128 > limite) Hd = std::max(plancher, 0.95 * Hd);
    };
    Hd = hd;
    double plus_haute = 0;  // the tallest starter bar, m
    for (const TAttentes& a : t.Attentes)
      if (a.Diam > 0) plus_haute = std::max(plus_haute, a.Lh);
    if (plus_haute > 0 && ht > 0) {
      retrecit(Hd_Min_Attentes, bas);
      // Their length is written in the schedule and dimensioned nowhere on the elevation: a
      // break there hides nothing the sheet says.
      for (double r = plus_haute * Hd / ht; r > Attentes_Min && haut(Hd) + Hd + 128 > bas;) {
        r = std::max(Attentes_Min, r - 2);
        Attentes_Max = r;
      }
    }
    retrecit(Hd_Min, bas);
    retrecit(Hd_Min_Feuille, H - 10);
    // Raised for a deep beam, so that its lowest dimension line (128 points below it) passes
    // over the beam's name at the bottom of the sheet; lowered under a long schedule, with room
    // for what is drawn above the beam.
    Yd = std::max(std::min(0.556 * H, H - 76 - 128 - Hd), haut(Hd));
    w.Echelle = 100 / Ece;
  } else {
    Yd = 80;
    Xd = 20;
    Hd = 50;
    w.Echelle = 50;
  }
  Debut_Textes();
  Differe = final;
  DesPoutreElevation(t, w);
  if (!final) {
    DessineCharges(t, w);
    if (t.Fl_Prefa && SubCalcul::Ht > 0) {
      t.Calcul_Aciers_Levage();
      Elevation_Aciers_Levage(t, w, false);
    }
  } else {
    // The families in the order of the schedule's rows, each taking its marks from nbb.
    Elevation_AcierInf(t, w);
    if (t.RChargauche) Elevation_Uappui_Gauche(t, w);
    if (t.RChardroite) Elevation_Uappui_Droit(t, w);
    if (SubCalcul::Apg > 0 && SubCalcul::Apd > 0) Elevation_AcierSup(t, w);
    Elevation_Chapeaux(t, w);
    if (SubCalcul::A_015M0(1, 0) > 0) Elevation_Aciers_015M0_Gauche(t, w);
    if (SubCalcul::A_015M0(2, 0) > 0) Elevation_Aciers_015M0_Droit(t, w);
    Elevation_ATrans(t, w);
    Elevation_Acier_Peau(t, w);
    Elevation_Barres_bielles(t, w);
    Elevation_Barres_bateau(t, w);
    Elevation_A_Attentes(t, w, true);
    if (t.Fl_Prefa) Elevation_Aciers_Levage(t, w, true);
  }
  CotationElevation(t, w, final);

  // The neighbouring spans' numbers, each over its arrow, at the ends: the pair moved towards
  // mid-span, up or down, off the bars and lines that run there.
  const double ym = Yd + Hd / 2;
  auto fleche = [&](const std::string& n, const std::string& f, double x, double xf,
                    std::int64_t alignement) {
    Placement::A_Poser a;
    a.texte = n;
    a.style.gras = true;
    a.style.alignement = alignement;
    // The arrow 10 under the number, or lower when its ink would reach the number's.
    const double sous = std::max(10.0, 1 - Placement::Boite_Texte(f, 0, 0, a.style).y1);
    a.suites.push_back({f, {xf - x, sous}});
    const double sens = alignement == 2 ? -1 : 1;
    // Rows 2 points apart: between skin bars a pair has hardly more room than its height. Where
    // it has none, the arrow stands beside the number, on the side of the span it points to.
    // Not on a dimension line where its values are read: beside a chain's end "<- 1" reads
    // as a length of the chain.
    const double l = Placement::Boite_Texte(n + " " + f, 0, 0, a.style).Largeur();
    auto rangs = [&] {
      for (const bool libre : {true, false}) {
        const std::size_t avant = a.candidats.size();
        for (int k = 0; k <= 20; ++k) {
          const double dy = (k % 2 == 0 ? 1 : -1) * double((k + 1) / 2) * 2;
          for (double d : {0., 6., 12., 18., 24., 36., 48.}) {
            const double xc = x + sens * d;
            if (!libre || !Sur_Ligne_De_Cote(xc - l, xc + l, ym + dy)) a.candidats.push_back({xc, ym + dy});
          }
        }
        if (a.candidats.size() > avant) break;
      }
    };
    rangs();
    a.autrement = a.candidats.size();
    const double cote = Placement::Boite_Texte(" " + f, 0, 0, a.style).Largeur();
    a.decalages_autrement.push_back({-sens * cote, 0});
    rangs();
    // Skin bars closer than a line of text leave no row inside the beam: over its top face.
    for (double d : {0., 12., 24., 36., 48.}) a.candidats.push_back({x + sens * d, Yd - 4});
    Pose(w, std::move(a));
  };
  if (t.Num[1] != 0) fleche(Module1::rtoa(t.Num[1], 0), "<-", Xd + 10, Xd + 10, 0);
  if (t.Num[2] != 0) {
    const std::string n = Module1::rtoa(t.Num[2], 0);
    const Placement::Style_Texte gras{12, 0, true};
    fleche(n, "->", Xd + Ld - 15 + Placement::Boite_Texte(n, 0, 0, gras).Largeur(),
           Xd + Ld - 20 + Placement::Boite_Texte("->", 0, 0, gras).Largeur(), 2);
  }
  if (final) Pose_Textes(w);
  Differe = false;
}

void DesPoutreElevation(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg, Apd = SubCalcul::Apd;
  const double xR = Xd + Ld, yB = Yd + Hd;
  const double xAg = Xd + Apg * E, xAd = Xd - E * Apd + Ld;
  auto ligne = [&](double x1, double y1, double x2, double y2) {
    w.Add_Line(x1, y1, x2, y2, 0.75, Noir, false, false);
  };
  ligne(Xd, Yd, xR, Yd);
  if (t.Num[1] == 0) ligne(Xd, Yd, Xd, yB);
  if (Apg != 0) ligne(Xd, yB, Xd, yB + 31);
  if (t.Num[2] == 0) ligne(xR, Yd, xR, yB);
  if (Apd != 0) ligne(xR, yB, xR, yB + 31);
  ligne(xAg, yB, xAd, yB);
  if (Apg > 0) ligne(xAg, yB, xAg, yB + 31);
  if (Apd > 0) ligne(xAd, yB, xAd, yB + 31);

  // A name of one blank is what the entry stores for "no name"; an empty one is still written.
  // Each within its support when it fits there, else beside it, outside the beam first. A name
  // too long for the room outside the beam is broken in lines there rather than set over the
  // span's marks.
  auto nom = [&](const std::string& texte, bool gauche) {
    Placement::A_Poser a;
    a.texte = texte;
    const double l = Placement::Boite_Texte(texte, 0, 0, a.style).Largeur();
    constexpr double bord = 2;
    // Broken in lines no wider than `place`, smaller down to 8 points when a word alone is
    // wider, and set from x (to its left for the left support) at the baselines y + dy.
    auto en_lignes = [&](double place, double x, double y, std::initializer_list<double> dys) {
      for (Placement::Style_Texte s = a.style; l > place && place > 0 && s.taille >= 8; s.taille -= 1) {
        const auto lignes = Placement::Coupe_Lignes(texte, place, s);
        bool entieres = lignes.size() > 1;
        for (const std::string& m : lignes)
          entieres = entieres && Placement::Boite_Texte(m, 0, 0, s).Largeur() <= place &&
                     texte.find(m) != std::string::npos;
        if (!entieres) continue;
        a.style = s;
        a.texte = lignes[0];
        for (std::size_t k = 1; k < lignes.size(); ++k)
          a.suites.push_back({lignes[k], {0, (s.taille + 1) * double(k)}});
        a.style.alignement = gauche ? 2 : 0;
        for (double dy : dys) a.candidats.push_back({x, y + dy});
        Pose(w, std::move(a));
        return true;
      }
      return false;
    };
    if (en_lignes(gauche ? Xd - 3 - bord : double(w.Largeur_Dessin) - bord - xR - 3,
                  gauche ? Xd - 3 : xR + 3, yB + 15, {0., 8., 16., -8.}))
      return;
    const double xs[3] = {gauche ? xAg - 2 - l : xAd + 2, gauche ? Xd - 3 - l : xR + 3,
                          gauche ? xAg + 3 : xAd - 3 - l};
    for (double dy : {0., 8.})
      for (double x : xs) a.candidats.push_back({x, yB + 15 + dy});
    // Else from the support's outer face under the lowest dimension line, rather than inside
    // the span among its marks.
    for (double dy : {0., 8., 16.}) a.candidats.push_back({gauche ? Xd : xR - l, yB + 138 + dy});
    Pose(w, std::move(a));
  };
  if (t.AppuiG != " ") nom(t.AppuiG, true);
  if (t.AppuiD != " ") nom(t.AppuiD, false);

  // The precast level is at the vertical scale Hd / Ht, which a span without a height lacks.
  if (!t.Fl_Prefa || !(SubCalcul::Ht > 0)) return;
  const double a = Nomenclature::Entete().Apprefa / 100 * E;
  const double xh1 = xAg - a, xh2 = xAd + a;
  const double dalles = (t.Don[5] > 0 ? t.Don[5] + t.Don[9] : 0) +
                        (t.Don[6] > 0 ? t.Don[6] + t.Don[10] : 0);
  const double yH = Yd + (Hd / SubCalcul::Ht) * dalles / 2;
  const double contour[4][4] = {
      {xh1, yB, xh2, yB}, {xh2, yB, xh2, yH}, {xh2, yH, xh1, yH}, {xh1, yH, xh1, yB}};
  for (const auto& c : contour) {
    w.Add_Line(c[0], c[1], c[2], c[3], 0.25, Noir, false, false);
    w.Selectionne_Objet();
  }
  if (Controle::Selection_Dans_Cadre(w)) w.DoHachure(0.7853981633974483, 10, 0, false);
}

void DessineCharges(TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double Apg = SubCalcul::Apg;
  // Whole points: an abscissa of the span (m from the left support's inner face).
  auto X = [&](double a) { return std::trunc(Xd + std::round((a + Apg) * E)); };
  auto ligne = [&](double x1, double y1, double x2, double y2) {
    w.Add_Line(x1, y1, x2, y2, 1, Noir, false, false);
  };
  const double yd = std::trunc(Yd), yu = std::trunc(Yd + Hd);

  if (t.G + t.Q > 0) {
    const double x1 = X(0), x2 = std::trunc(Xd + Ld - std::round(SubCalcul::Apd * E));
    const double yb = std::trunc(Yd - 10);
    ligne(x1, yd, x1, yb);
    ligne(x1, yb, x2, yb);
    ligne(x2, yb, x2, yd);
  }
  // Rows 11 to 30 are the trapezoidal loads cut up for the calculation: drawn as outlines below.
  for (int i = 1; i <= 10; ++i) {
    if (t.Ch[i][1] + t.Ch[i][2] > 0) {
      const double y0 = (t.Ch[i][4] > 0.01 || t.Ch[i][5] > 0.01) ? yu : yd;
      const double x = X(t.Ch[i][3]);
      ligne(x, y0, x, y0 - 20);
      ligne(x, y0, x - 5, y0 - 5);
      ligne(x, y0, x + 5, y0 - 5);
    }
    platform::services().processPendingEvents();
  }
  for (int j = 1; j <= 2; ++j) {
    const TTrapeze& z = t.ChTrapeze.at(std::size_t(j));
    if (z.x2 > 0) {
      const double d = X(z.x1), l = std::round(z.x2 * E);
      const double yB = std::trunc(Yd - 30);
      const double s = z.G1 + z.Q1, e = z.G2 + z.Q2;
      ligne(d + l, yB, d, yB);
      double b = yB;
      if (s > 0) {
        b = std::trunc((e > s || e == 0) ? Yd - 50 : Yd - 70);
        ligne(d, yB, d, b);
      }
      const double pente = e > s ? -20 : (e < s ? 20 : 0);
      if (e > 0) {
        ligne(d, b, d + l, b + pente);
        ligne(d + l, b + pente, d + l, yB);
      } else {
        ligne(d, b, d + l, yB);
      }
    }
    platform::services().processPendingEvents();
  }
}
