// The moment envelope and the shear curves of one span.

#include "beamdraw/Courbes.h"

#include <algorithm>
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

struct Trace {
  WDessin& w;
  double gx, hM, hT, e;
  void Ligne(double x1, double y1, double x2, double y2, std::int64_t couleur = 7) const {
    w.Add_Line(x1, y1, x2, y2, 1.0, couleur, false, false);
  }
  double X(double a) const { return (L + a) * gx; }  // abscissa a along the span
};

// Right end, points, of the texts of the row's spans so far: a span whose column they reach
// starts a new row, so that its curves do not run through them.
double Fin_Textes = 0;

Layer& Calque(WDessin& w, std::int64_t n) {
  const auto& c = w.Tab_Layers.at(static_cast<std::size_t>(n));
  if (!c) throw Error_Crash::NilObjectException("Tab_Layers");
  return *c;
}

void Cede() { platform::services().processPendingEvents(); }

// The span's texts, each with the gap to the text before it.
struct Ligne_Texte {
  std::string texte;
  int avant;
};

std::vector<Ligne_Texte> Textes(const TPoutre& p) {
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

// Sets the span's texts, drawn after its curves, where every line of them stands clear of the
// curves and texts of the row: at the top of the span's column, moved along it, then lower; a
// block too tall for a narrow column may run on to the sheet's right edge, the next span then
// starting a new row. Where nothing is free they keep the top of the column.
void Pose_Textes(WDessin& w, const TPoutre& p, double f, double colonne) {
  const Placement::Style_Texte s{10};
  const Placement::Occupation o(w);
  const auto textes = Textes(p);
  const double droite = static_cast<double>(w.Largeur_Dessin);
  const double haut = 20, bas = static_cast<double>(w.Hauteur_Dessin) - 45 - 12;
  auto libre = [&](const Bloc& b, double x, double y) {
    for (const auto& [t, dy] : b.lignes)
      if (!o.Libre(Placement::Boite_Texte(t, x, y + dy, s))) return false;
    return true;
  };
  auto cherche = [&](const Bloc& b, double limite, double& x, double& y) {
    for (y = haut; y + b.hauteur <= bas; y += 6)
      for (x = f; x + b.largeur <= limite; x += 12)
        if (libre(b, x, y)) return true;
    return false;
  };
  const Bloc dans = Mise_En_Page(textes, colonne - 4);
  double x = f, y = haut;
  Bloc b = dans;
  if (!cherche(dans, f + colonne, x, y)) {
    const Bloc large = Mise_En_Page(textes, droite - f - 4);
    if (cherche(large, droite, x, y)) {
      b = large;
      Fin_Textes = std::max(Fin_Textes, x + b.largeur + Placement::Marge);
    } else {
      x = f, y = haut;
    }
  }
  for (const auto& [t, dy] : b.lignes)
    w.Add_String(t, x, y + dy, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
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

bool Dessine_Courbe(TPoutre& poutre, bool last) {
  WDessin* w = Module1::FDessinCourbe.get();
  if (!w) throw Error_Crash::NilObjectException("Module1.FDessinCourbe");
  const double gx = 2 * WDModule1::rex;
  if (!(gx > 0)) throw std::logic_error("WDModule1.rex");

  // A span that does not fit after the previous ones starts a new row.
  if (L + Porte + Apd > static_cast<double>(w->Largeur_Dessin) / gx || L * gx < Fin_Textes) L = 0;
  if (L == 0) {
    Fin_Textes = 0;
    WDModule1::Activ_FDessin = w;
    if (w->Dim_Liste >= 1) {
      w->New_Layer();
      Calque(*w, w->Actif_Layer).Fl_Actif = false;
      ++w->Actif_Layer;
      Calque(*w, w->Actif_Layer).Fl_Actif = true;
    }
    if (!Module1::Entet) throw Error_Crash::NilObjectException("Module1.Entet");
    const double bas = static_cast<double>(w->Hauteur_Dessin);
    w->Add_String("Caquot : " + Module1::rtoa(SubCalcul::Caquot(), 2), 0, bas - 30, 10, 0, false, false, false, 7, 0,
                  "Helvetica", false, 0);
    w->Add_String(Module1::Entet->Intchan, 0, bas - 45, 10, 0, false, false, false, 7, 0, "Helvetica", false, 0);
  }

  const double colonne =
      std::min(Porte + Apd, static_cast<double>(w->Largeur_Dessin) / gx - L) * gx;
  const Trace t{*w, gx, SubDessin::EchM * WDModule1::rex, SubDessin::EchT * WDModule1::rex,
                static_cast<double>(w->Hauteur_Dessin) / 2};
  const double f = L * gx;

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
  Pose_Textes(*w, poutre, f, colonne);
  L += Porte + Apd;
  if (poutre.Num[2] == 0 || last) {
    L = 0;
    return true;
  }
  return false;
}
