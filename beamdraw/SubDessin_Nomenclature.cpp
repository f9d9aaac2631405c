// The bar schedule's frame (header, cell texts, cell frames, footer) and the bar sketches of
// its cells, all drawn at the cursor xo, yo.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Error_Crash.h"
#include "beamdraw/SubDessin.h"
#include "drawing/sheet/Placement_Texte.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/PageSetup.h"
#include "platform/core/Services.h"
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
}  // namespace

void Nomenclature_Entete(WDessin& w, const std::string& chantier, const std::string& numero,
                         const std::string& titre) {
  if (!w.MyPSetup) throw Error_Crash::NilObjectException("MyPSetup");
  dx = 232;
  dy = 20;
  xo = std::abs(w.MyPSetup->pageLeft()) + 6;
  yo = std::abs(w.MyPSetup->pageTop()) + 42;
  // Each text is fitted to its cell: the site and its number share the left one, the number
  // taking at most half of it; the title has the right one.
  const Placement::Style_Texte normal;
  const Placement::Ajuste n = Placement::Ajuste_Largeur("N° : " + numero, 110, normal, Taille_Min);
  const double ln = Placement::Boite_Texte(n.texte, 0, 0, {n.taille}).Largeur();
  const Placement::Ajuste c =
      Placement::Ajuste_Largeur("Chantier : " + chantier, 224 - ln - 6, normal, Taille_Min);
  const Placement::Ajuste i = Placement::Ajuste_Largeur(titre, 224, normal, Taille_Min);
  Texte(w, c.texte, xo + 6, yo - 24, std::int64_t(c.taille));
  Texte(w, n.texte, xo + 230, yo - 24, std::int64_t(n.taille), 2);
  Texte(w, i.texte, xo + 236, yo - 24, std::int64_t(i.taille));
  const double t = std::trunc(yo - 40);
  w.Add_Rect(xo, t, xo + 464, t + 20, Trait_Cadre, Noir, 0, false);
  const double m = std::trunc(xo + 232);
  Ligne(w, m, t, m, t + 20);
  yo -= 20;
}

void Nomenclature(WDessin& w, const std::string& nombre, const std::string& diametre,
                  const std::string& longueur, int type) {
  const double y = std::trunc(yo + 15);
  Texte(w, type == 1 ? "HA" : "Adx", xo + 54, y);
  Texte(w, nombre, xo + 50, y, 12, 2);
  Texte(w, diametre, xo + 90, y, 12, 2);
  Texte(w, "x", xo + 94, y);
  Texte(w, longueur, xo + 103, y);
}

void Nomenclature_DesRect(WDessin& w) {
  Texte(w, Module1::rtoa(nbb, 0), xo + 3, yo + 15, 12, 0, true);
  ++nbb;
  if (nbb % 2 == 0) {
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

void Nomenclature_PoidsVolume(WDessin& w, double acier, double volume, double retombee,
                              double coffrage, double ece, double ecc) {
  const int vides = nbb % 2 == 0 ? 3 : 4;
  for (int i = 0; i < vides; ++i) {
    Nomenclature_DesRect(w);
    platform::services().processPendingEvents();
  }
  yo += 15;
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
        xo + 240, yo);
  yo += dy;
  if (ece > 0) {
    Texte(w, "Ech. longueur élévation:  " + Module1::rtoa(ece, 0) + " cm/m", xo, yo);
    xo += 240;
  }
  Texte(w, "Ech. coupe: " + Module1::rtoa(ecc, 0) + " cm/m", xo, yo);
}

void Nomenclature_Cote1(WDessin& w, const std::string& texte1, const std::string& texte2, int dx1,
                        int dy1, int dx2, int dy2) {
  if (!texte1.empty()) Texte(w, texte1, xo + dx1, yo + dy1, 10);
  if (!texte2.empty()) Texte(w, texte2, xo + dx2, yo + dy2, 10);
}

void Nomenclature_DessinAcier(WDessin& w, double a, double b, bool crochet1, bool crochet2) {
  if (!crochet1 && !crochet2) {
    Nomenclature_Cote1(w, "Droites", "", 160, 15, 0, 0);
    return;
  }
  Nomenclature_Cote1(w, Module1::rtoa(a, 0), Module1::rtoa(b, 0), 165, 12, 210, 15);
  const double X = std::trunc(xo + 205), Y = std::trunc(yo + 13);
  Ligne(w, xo + 150, Y, X, Y);
  // A bar hooked at one end only is shown with its hook on the right, whichever end it is.
  Ligne(w, X, Y, xo + 198, yo + 6);
  if (crochet1 && crochet2) Ligne(w, xo + 150, Y, xo + 156, yo + 6);
}

void Nomenclature_DessinUV(WDessin& w, double a, double b, bool branche_gauche, bool crochets) {
  Nomenclature_Cote1(w, Cm(a), Cm(b), 165, 15, 200, 15);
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
  Nomenclature_Cote1(w, Cm(a), Cm(b), 141, 15, 165, 15);
  const double X = std::trunc(xo + 156), Y = std::trunc(yo + 3);
  Ligne(w, X, Y, xo + 194, Y);
  Ligne(w, X, Y, xo + 156, yo + 17);
  if (branche_basse) Ligne(w, X, yo + 17, xo + 194, yo + 17);
}

void Nomenclature_Cadre(WDessin& w, double a, double b) {
  Nomenclature_Cote1(w, Cm(std::max(a, b)), Cm(std::min(a, b)), 165, 15, 200, 15);
  const double X = std::trunc(xo + 156), Y = std::trunc(yo + 3);
  Ligne(w, xo + 160, yo + 7, X, Y);
  w.Add_Rect(X, Y, X + 38, Y + 14, Trait_Cadre, Noir, 0, false);
}

void Nomenclature_Epingle(WDessin& w, int n) {
  Nomenclature_Cote1(w, Module1::rtoa(n, 0), "", 165, 15, 0, 0);
  const double xg = std::trunc(xo + 151), xd = std::trunc(xo + 189);
  const double yh = std::trunc(yo + 13), yb = std::trunc(yo + 17);
  Ligne(w, xo + 155, yh, xg, yb);
  Ligne(w, xg, yb, xd, yb);
  Ligne(w, xd, yb, xo + 185, yh);
}

void Nomenclature_Etrier(WDessin& w, int n) {
  Nomenclature_Cote1(w, Module1::rtoa(n, 0), "", 165, 13, 0, 0);
  const double X = std::trunc(xo + 160), Y = std::trunc(yo + 13);
  w.Add_RRect(X, Y, std::trunc(xo + 198), std::trunc(yo + 18), 2, 2, Trait_Cadre, Noir, 0, false);
  Ligne(w, X + 37, Y, X + 34, Y - 3);
  Ligne(w, X + 37, Y + 4, X + 34, Y + 1);
}

void Nomenclature_Levage(WDessin& w, double a, double b) {
  Nomenclature_Cote1(w, Cm(a), Cm(b), 180, 13, 200, 16);
  const double X = std::trunc(xo + 170), Y = std::trunc(yo + 3);
  Ligne(w, X, Y, X + 7, Y);
  Ligne(w, X, Y, X, Y + 15);
  Ligne(w, X + 7, Y, X + 7, Y + 13);
  Ligne(w, X, Y + 15, X + 30, Y + 15);
  Ligne(w, X + 7, Y + 14, X - 23, Y + 14);
}

}  // namespace SubDessin
