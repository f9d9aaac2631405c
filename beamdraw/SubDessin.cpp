#include "beamdraw/SubDessin.h"

#include <cmath>

#include "beamdraw/Controle_Dessin.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Services.h"
#include "records/Module1.h"

namespace SubDessin {

namespace {
constexpr std::int64_t Noir = 7;
constexpr double Trait_Fin = 0.25;  // dimension lines, ticks, mark boxes, rectangle hatching

// The side a dimension value too wide for its ticks tries first, changed at each such value.
bool Cote_A_Droite = true;
}  // namespace

// The searches stop one step above 0.1 rather than at it: after nineteen subtractions of 0.1
// from 2 the scale is a hair above or below 0.1, and either way it is the last one to try.
double Echelle_Elevation(double longueur, double largeurDessin, double rex) {
  double ece = 2;
  while (ece > 0.15 && std::round(longueur * ece * rex) > largeurDessin - 30) ece -= 0.1;
  return ece;
}

double Echelle_Coupe(double hauteur, double rex) {
  double ecc = 5;
  while (ecc > 0.15 && hauteur * ecc * rex > 230) ecc -= 0.1;
  return ecc;
}

void Pose(WDessin& w, Placement::A_Poser a) {
  Attente.Ajoute(std::move(a));
  if (!Differe) Attente.Pose(w);
}

void Texte_Degage(WDessin& w, const std::string& t, double x, double y,
                  const std::vector<Point>& ecarts) {
  Placement::A_Poser a;
  a.texte = t;
  a.candidats.push_back({x, y});
  for (const Point& e : ecarts) a.candidats.push_back({x + e.x, y + e.y});
  Pose(w, std::move(a));
}

void Pose_Textes(WDessin& w) {
  Attente.Pose(w);
  Cote_A_Droite = true;
}

void Debut_Textes() {
  Attente = {};
  Cote_A_Droite = true;
}

void Numerote(WDessin& w, int n, double x, double y, bool glisse, Point attache) {
  Placement::A_Poser a;
  a.texte = Module1::rtoa(n, 0);
  a.cadre = n < 10 ? 14 : 21;
  for (double d : {0., 8., -8., 16., -16., 24., -24., 32., -32., 48., -48.})
    if (glisse || d == 0) a.candidats.push_back({x + d, y});
  const bool dessus = y < Yd, dessous = y > Yd + Hd;
  if (glisse && (dessus || dessous || std::isfinite(attache.x))) {
    if (!std::isfinite(attache.x)) attache = {x + 7, dessus ? y + 8 : y - 6};
    a.leve = a.candidats.size();
    a.attache = attache;
    for (double h : {14., 28., 42., 56.})
      for (double d : {0., 8., -8., 16., -16., 24., -24.})
        a.candidats.push_back({x + d, dessous ? y + h : y - h});
    // A mark beside the beam may also drop.
    if (!dessus && !dessous)
      for (double h : {14., 28., 42., 56.})
        for (double d : {0., 8., -8., 16., -16., 24., -24.}) a.candidats.push_back({x + d, y + h});
  }
  Pose(w, std::move(a));
}

void Cote_horizontal(WDessin& w, double x, double y, int decimales, int facteur, double longueur,
                     bool trait_gauche, bool trait_droit, bool valeur) {
  const double L = longueur * E;
  if (trait_gauche) w.Add_Line(x, y - 5, x, y + 5, Trait_Fin, Noir, false, false);
  if (trait_droit) w.Add_Line(x + L, y - 5, x + L, y + 5, Trait_Fin, Noir, false, false);
  w.Add_Line(x - 5, y, x + L + 5, y, Trait_Fin, Noir, false, false);
  if (!valeur) return;
  Placement::A_Poser a;
  a.texte = Module1::rtoa(longueur * facteur, decimales);
  const double l = Placement::Boite_Texte(a.texte, 0, 0, a.style).Largeur();
  const double m = x + std::min(L, 0.0), M = x + std::max(L, 0.0), milieu = (m + M) / 2;
  if (x + L / 2 - 5 >= m && x + L / 2 - 5 + l <= M) a.candidats.push_back({x + L / 2 - 5, y - 3});
  if (l + 2 <= M - m) a.candidats.push_back({milieu - l / 2, y - 3});
  // Beside the ticks, clear of the line's overrun, then further out.
  const Point droite{M + 7, y - 3}, gauche{m - 7 - l, y - 3};
  if (a.candidats.empty()) Cote_A_Droite = !Cote_A_Droite;
  for (double plus : {0., 14.}) {
    const Point d{droite.x + plus, droite.y}, g{gauche.x - plus, gauche.y};
    a.candidats.push_back(Cote_A_Droite ? d : g);
    a.candidats.push_back(Cote_A_Droite ? g : d);
  }
  // Lifted above the line, over its middle.
  a.leve = a.candidats.size();
  a.attache = {milieu, y - 1};
  for (double h : {14., 26.})
    for (double d : {0., l, -l}) a.candidats.push_back({milieu - l / 2 + d, y - 3 - h});
  Pose(w, std::move(a));
}

// Two points walk the rectangle's edges in step, P down the left edge then along the bottom,
// Q along the top then down the right edge; each pass joins them. A point that would land on
// the far edge exactly turns the corner (or stops), so the last pass moves neither and its
// line repeats the one before, as the drawings have always had it.
void Hachure(WDessin& w, double x1, double y1, double x2, double y2, double pas) {
  if (!(pas > 0) || !(x2 >= x1) || !(y2 >= y1)) return;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
      !std::isfinite(pas) || !Controle::Dans_Cadre(w, x1, y1) || !Controle::Dans_Cadre(w, x2, y2))
    return;
  double px = x1, py = y1, qx = x1, qy = y1;
  bool pEnBas = false, pFini = false, qADroite = false, qFini = false;
  do {
    if (pEnBas) {
      if (!pFini) {
        if (px + pas < x2) px += pas;
        else pFini = true;
      }
    } else if (py + pas < y2) {
      py += pas;
    } else {
      px += py + pas - y2;
      py = y2;
      pEnBas = true;
    }
    if (qADroite) {
      if (!qFini) {
        if (qy + pas < y2) qy += pas;
        else qFini = true;
      }
    } else if (qx + pas < x2) {
      qx += pas;
    } else {
      qy += qx + pas - x2;
      qx = x2;
      qADroite = true;
    }
    w.Add_Line(px, py, qx, qy, Trait_Fin, Noir, false, false);
    platform::services().processPendingEvents();
  } while (!(pFini && qFini));
}

}  // namespace SubDessin
