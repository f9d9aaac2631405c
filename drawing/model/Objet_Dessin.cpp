/*
 * Answers questions from the stored bounding box, aligns an object by turning the wanted position
 * into a shift, draws a thick segment, and passes the other operations to the class's hooks. Each
 * alignment reads the box, then goes through Deplace to DoDeplace, so the box must already match
 * the points, and the moving hook has to renew it for the next reader.
 */
#include "drawing/model/Objet_Dessin.h"

#include <cmath>

#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "platform/core/Graphics.h"

// ---- Operations with their own body ---------------------------------------------------------

bool Objet_Dessin::Test_PtInObjet(double x, double y, double tolerance) const {
  return Garde("Objet_Dessin:Test_PtInObjet", [&] {
    return Min_x - tolerance <= x && x <= Max_x + tolerance && Min_y - tolerance <= y &&
           y <= Max_y + tolerance;
  });
}

bool Objet_Dessin::ObjetADessiner(std::int64_t deltax, std::int64_t deltay, double right,
                                  double bottom) const {
  return Garde("Objet_Dessin:ObjetADessiner", [&] {
    // The offsets are negated as integers, then compared as reals.
    const auto gauche = static_cast<double>(-deltax);
    const auto haut = static_cast<double>(-deltay);
    // With deltax -100 the visible left edge is 100: a box ending at x 99 is skipped, one ending
    // at 100 is kept. A NaN bound makes its comparison false and so does not rule the object out.
    return !(Max_x < gauche || Max_y < haut || Min_x > right || Min_y > bottom);
  });
}

bool Objet_Dessin::Taille_Nulle() const {
  return Garde("Objet_Dessin:Taille_Nulle", [&] {
    // The equality is exact, and a new object, whose bounds are all 0, answers true until its box
    // is computed.
    return Max_x == Min_x && Max_y == Min_y;
  });
}

void Objet_Dessin::AlignLeft(double position, platform::Graphics* g, std::int64_t deltax,
                             std::int64_t deltay, double zoom) {
  // For a left edge at 20 and a position of 5 the shift is -15. The redraw flag is set, yet g may
  // be null: a hook such as the polygon's then moves without drawing.
  Deplace(position - Min_x, 0, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::AlignRight(double position, platform::Graphics* g, std::int64_t deltax,
                              std::int64_t deltay, double zoom) {
  Deplace(position - Max_x, 0, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::AlignHcenter(double position, platform::Graphics* g, std::int64_t deltax,
                                std::int64_t deltay, double zoom) {
  // The middle of a box from 10 to 30 is 20, so a position of 50 shifts the object by 30.
  Deplace(position - (Max_x + Min_x) / 2, 0, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::AlignTop(double position, platform::Graphics* g, std::int64_t deltax,
                            std::int64_t deltay, double zoom) {
  Deplace(0, position - Min_y, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::AlignBottom(double position, platform::Graphics* g, std::int64_t deltax,
                               std::int64_t deltay, double zoom) {
  Deplace(0, position - Max_y, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::AlignVcenter(double position, platform::Graphics* g, std::int64_t deltax,
                                std::int64_t deltay, double zoom) {
  Deplace(0, position - (Min_y + Max_y) / 2, g, deltax, deltay, zoom, true);
}

void Objet_Dessin::Dessine(platform::Graphics&, std::int64_t, std::int64_t, double) {}

void Objet_Dessin::Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                bool capDebut, bool capFin) {
  Garde("Objet_Dessin: Dessine_Line", [&] {
    const double w = g.penWidth();
    const double h = g.penHeight();
    // Half the band's thickness, from the mean of the pen's two sides: a 4 by 4 pen gives 2, and
    // so does a 2 by 6 pen.
    const double r = (w + h) / 4;

    double sx = x1, sy = y1, ex = x2, ey = y2;
    if (capDebut || capFin) {
      const double l = std::hypot(x2 - x1, y2 - y1);
      // A capped segment of no length has no direction of its own: its caps make a square
      // about the point, as a square pen end would.
      double ux = 1, uy = 0;
      if (l > 0) {
        ux = (x2 - x1) / l;
        uy = (y2 - y1) / l;
      }
      // With r 2, the segment (0, 0)-(10, 0) capped at both ends runs from x -2 to 12.
      if (capDebut) {
        sx -= r * ux;
        sy -= r * uy;
      }
      if (capFin) {
        ex += r * ux;
        ey += r * uy;
      }
    }
    const double dx = ex - sx;
    const double dy = ey - sy;

    const auto [A, B] = Geometrie::coinsBande(sx, sy, Geometrie::normaleBande(dx, dy), r);
    const double ax = A.x, ay = A.y, bx = B.x, by = B.y;

    // Ring order: both corners at the start, then the same two carried along the segment in
    // reverse, so the outline does not cross itself.
    const double coins[8] = {bx, by, ax, ay, ax + dx, ay + dy, bx + dx, by + dy};
    double xy[8];
    // This check comes before the pen is changed, so leaving early hands the context back with its
    // pen as it was.
    for (int i = 0; i < 8; ++i) {
      // A segment with a coordinate that is not finite has no band to draw.
      if (!std::isfinite(coins[i])) return;
      xy[i] = std::trunc(coins[i]);
    }
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.fillPolygon(xy);
    // The pen size read on entry is put back, since the next segment takes its thickness from it.
    g.setPenWidth(w);
    g.setPenHeight(h);
  });
}

// ---- Operations that hand over to the class's hook --------------------------------------------

void Objet_Dessin::Efface(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                          double zoom) {
  DoEfface(g, deltax, deltay, zoom);
}

bool Objet_Dessin::Centre_Near(double tolerance) { return DoCentre_Near(tolerance); }

bool Objet_Dessin::Clic_On(double x, double y, double tolerance) {
  return DoClic_On(x, y, tolerance);
}

bool Objet_Dessin::Clic_OnText(double x, double y) { return DoClic_OnText(x, y); }

// More than a question: the polygon's hook rewrites Modif, x_modif and y_modif and may add a
// vertex, so asking twice for one click can add two.
bool Objet_Dessin::Clic_On_Poignees(double x, double y, double tolerance) {
  return DoClic_On_Poignees(x, y, tolerance);
}

void Objet_Dessin::Deplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                           std::int64_t deltay, double zoom, bool redessine) {
  DoDeplace(dx, dy, g, deltax, deltay, zoom, redessine);
}

void Objet_Dessin::Efface_Poignees(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                                   double zoom) {
  DoEfface_Poignees(g, deltax, deltay, zoom);
}

// A hook that answers true may have moved Geometrie::M_x and M_y onto its point, so the next
// object asked measures from there.
bool Objet_Dessin::Extremite_Near(double tolerance) { return DoExtremite_Near(tolerance); }

void Objet_Dessin::Fichier_Texte2(FluxTexte& flux) { DoFichier_Texte2(flux); }

double Objet_Dessin::Longueur_Objet(double zoom) { return DoLongueur_Objet(zoom); }

// Needed after LPoints is changed directly, because culling, hit tests and alignments read the
// stored box, not the points.
void Objet_Dessin::Min_Max() { DoMin_Max(); }

void Objet_Dessin::MirrorH(double x) { DoMirrorH(x); }

void Objet_Dessin::MirrorV(double y) { DoMirrorV(y); }

void Objet_Dessin::Rotate(double cx, double cy, double angle) { DoRotate(cx, cy, angle); }

void Objet_Dessin::Scale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
                         double fx, double fy, bool drapeau) {
  DoScale(g, deltax, deltay, zoom, fx, fy, drapeau);
}

void Objet_Dessin::AEp_Trait(double epaisseur) { DoAEp_Trait(epaisseur); }

void Objet_Dessin::AFont(const std::string& police) { DoAFont(police); }

void Objet_Dessin::AOption1(std::int64_t valeur) { DoAOption1(valeur); }

void Objet_Dessin::AOption2(std::int64_t valeur) { DoAOption2(valeur); }

void Objet_Dessin::ACLine(std::int64_t couleur) { DoACLine(couleur); }

void Objet_Dessin::ACFond(std::int64_t couleur) { DoACFond(couleur); }

void Objet_Dessin::ARempli(bool rempli) { DoARempli(rempli); }

void Objet_Dessin::AISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  DoAISPointille(pointille, dl1, de1, dl2, de2);
}

bool Objet_Dessin::RIsPointille() { return DoRIsPointille(); }

// Changing the pattern through the returned pointer changes this object's own dashes.
std::shared_ptr<TPointille> Objet_Dessin::RSPointille() { return DoRSPointille(); }
