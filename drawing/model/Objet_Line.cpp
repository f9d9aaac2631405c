/*
 * Draws, edits, hit-tests and records a straight segment held as two points in LPoints. Dessine
 * picks the colour and a pen width in device units, then has Dessine_Corps paint the body and
 * Dessine_Marques the end marks over it. Points stay in sheet units: drawing adds the offsets,
 * multiplies by zoom and rounds last. Scaling, mirroring and moving change the points first and
 * then refresh the box through Min_Max, while the rotation changes the points alone. The handle
 * test leaves the grabbed end in Modif and x_modif, which the snapping to ends reads later.
 */
#include "drawing/model/Objet_Line.h"

#include <cmath>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Commun.h"
#include "drawing/model/Trait_Style.h"
#include "drawing/model/Palette.h"
#include "drawing/model/WDModule1.h"
#include "platform/core/Graphics.h"

namespace {

using Geometrie::Pi;
// The step of the round ends: 9 degrees, twenty steps a half turn.
constexpr double PasCap = 0.15707963267948966;

// The drawing context takes whole device units.
double arrondi(double v) { return std::round(v); }

// Round ends belong to the sheet being drawn; without one the style's own setting, which every
// sheet copies when it opens, stands in for it.
bool roundPen() {
  return WDModule1::Activ_FDessin ? WDModule1::Activ_FDessin->RoundPen : WDModule1::G_RoundPen;
}

}  // namespace

// ---- Style ----------------------------------------------------------------------------------

void Objet_Line::DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) {
  Trait_Style::Pointille(IsPointille, SPointille, pointille, dl1, de1, dl2, de2);
}

// ---- Box, length, record --------------------------------------------------------------------

void Objet_Line::DoMin_Max() {
  // Seeded from the first end, so that a line lying at negative coordinates gets its own box.
  const Point& p0 = LPoints.at(0);
  Max_x = Min_x = p0.x;
  Max_y = Min_y = p0.y;
  // The box bounds the two ends only; neither the pen width nor the end marks widen it.
  const Point& p1 = LPoints.at(1);
  if (p1.x > Max_x) Max_x = p1.x;
  if (p1.y > Max_y) Max_y = p1.y;
  if (p1.x < Min_x) Min_x = p1.x;
  if (p1.y < Min_y) Min_y = p1.y;
}

double Objet_Line::DoLongueur_Objet(double zoom) {
  return Garde("Objet_Line:Longueur_Objet", [&] {
    return Objet_Commun::Longueur_Extremites(LPoints, zoom);
  });
}

// Writes the fields in a fixed order that a reader has to follow. The optional parts, dashes and
// end marks, are each preceded by a boolean, so a record without them is shorter, and the layer
// number closes it.
void Objet_Line::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Line:Fichier_Texte2", [&] {
    Trait_Style::EcritTete(flux, "1", Ep_Trait, CLine, *this);
    Trait_Style::EcritCoins(flux, *this);
    flux.Booleen(IsPointille);
    if (IsPointille) {
      // The flag and the pattern are separate members, so a set flag does not by itself prove
      // there is a pattern to dereference below.
      if (!SPointille) throw Error_Crash::NilObjectException("Objet_Line: dashed without a pattern");
      flux.Reel(SPointille->dl1);
      flux.Reel(SPointille->de1);
      flux.Reel(SPointille->dl2);
      flux.Reel(SPointille->de2);
    }
    Objet_Commun::Ecrit_Groupe(flux, *this);
    flux.Booleen(Fleche != nullptr);
    if (Fleche) {
      flux.Entier(Fleche->Type);
      flux.Reel(Fleche->Angle);
      flux.Entier(Fleche->Longueur);
      flux.Booleen(Fleche->A_gauche);
      flux.Booleen(Fleche->A_droite);
    }
    flux.Entier(Num_Layer);
  });
}

// ---- Drawing --------------------------------------------------------------------------------

void Objet_Line::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) {
  Garde("Objet_Line:Dessine", [&] {
    g.setForeColor(WDModule1::mColors.at(CLine));
    double w = Ep_Trait * zoom;
    if (!(w >= 1)) w = 1;  // a width that is not a number draws as the thinnest pen too
    Dessine_Corps(g, deltax, deltay, zoom, w);
    // Marks are laid out along the line's direction, which a line of no length lacks. Measuring at
    // zoom 1 keeps the test independent of the current view.
    if (Fleche && Longueur_Objet(1) > 0) Dessine_Marques(g, deltax, deltay, zoom, w);
  });
}

// Paints the body in one of two ways: a plain line when the pen is under 2 device units, otherwise
// a filled four-cornered band with square or round ends. Here w is already in device units, while
// the points still need the offsets and the zoom.
void Objet_Line::Dessine_Corps(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                               double zoom, double w) {
  const Point p0 = LPoints.at(0);
  const Point p1 = LPoints.at(1);
  const double h = w / 2;

  const bool pointille = Trait_Style::Tirete(IsPointille, SPointille.get(), zoom);
  // The dashed drawing calls below take no pattern argument, so it is handed over here, before
  // either of them runs.
  if (pointille) Dessine_Pointille::Init_Dessin_Pointille(*SPointille);

  double sx = (p0.x + deltax) * zoom, sy = (p0.y + deltay) * zoom;
  double ex = (p1.x + deltax) * zoom, ey = (p1.y + deltay) * zoom;

  // Ends are not shaped for a thin pen. A width of 1 point at zoom 1.5 gives w = 1.5 and a plain
  // line; at zoom 2 it gives w = 2 and goes on to the band.
  if (w < 2) {
    if (pointille) {
      Dessine_Pointille::Dessine_Ligne_fine_Pointille_Old(g, sx, sy, ex, ey, zoom);
    } else {
      g.drawLine(arrondi(sx), arrondi(sy), arrondi(ex), arrondi(ey));
    }
    return;
  }

  // Square ends carry the band on by half its width past each end.
  if (!roundPen()) {
    const double l = std::hypot(p1.x - p0.x, p1.y - p0.y);
    // A line of no length keeps this default, which stretches it by h both ways in y and so gives
    // a square dot of side w. Otherwise the extension follows the line: from (0,0) to (30,40) at
    // zoom 1 with w = 10, h is 5 and l is 50, so the shift is (3,4) and the ends become (-3,-4)
    // and (33,44).
    double hux = 0, huy = h;
    if (l != 0) {
      hux = h * (p1.x - p0.x) / l;
      huy = h * (p1.y - p0.y) / l;
    }
    sx -= hux;
    sy -= huy;
    ex += hux;
    ey += huy;
  }

  // Taken after the ends have been moved, so that the band covers the square extensions too.
  const double dx = ex - sx, dy = ey - sy;
  const double beta = Geometrie::normaleBande(dx, dy);
  const auto [A, B] = Geometrie::coinsBande(sx, sy, beta, h);
  const double ax = A.x, ay = A.y, bx = B.x, by = B.y;

  if (pointille) {
    Dessine_Pointille::Dessine_Ligne_epaisse_Pointille_Old(g, ax, ay, bx, by, ax + dx, ay + dy, bx + dx,
                                                           by + dy, zoom, w);
  } else {
    // The corners run along one side and back along the other (A, A+d, B+d, B); any other order
    // would cross the edges and fill a bow tie.
    const double corps[8] = {arrondi(ax),      arrondi(ay),      arrondi(ax + dx), arrondi(ay + dy),
                             arrondi(bx + dx), arrondi(by + dy), arrondi(bx),      arrondi(by)};
    g.fillPolygon(corps);
  }

  if (roundPen()) {
    // Two half discs, solid even over dashes: 21 vertices each, from one side of the band
    // round the outer side of its end to the other.
    double cap[42];
    // The first and last vertices of a cap are the band's own corners, rounded the same way, so no
    // gap opens between cap and band. The 19 vertices between them split the half turn into 20
    // steps.
    cap[0] = arrondi(bx);
    cap[1] = arrondi(by);
    // Angles here are measured from the y axis, x taking the sine and y the cosine. This cap
    // starts on the B side, half a turn from beta; the one at the far end starts on the A side, at
    // beta itself. Both turn the same way, which puts each on the outer side of its end.
    double phi = beta - Pi;
    for (int k = 1; k <= 19; ++k) {
      phi -= PasCap;
      cap[2 * k] = arrondi(sx + h * std::sin(phi));
      cap[2 * k + 1] = arrondi(sy + h * std::cos(phi));
    }
    cap[40] = arrondi(ax);
    cap[41] = arrondi(ay);
    g.fillPolygon(cap);

    cap[0] = arrondi(ax + dx);
    cap[1] = arrondi(ay + dy);
    phi = beta;
    for (int k = 1; k <= 19; ++k) {
      phi -= PasCap;
      cap[2 * k] = arrondi(ex + h * std::sin(phi));
      cap[2 * k + 1] = arrondi(ey + h * std::cos(phi));
    }
    cap[40] = arrondi(bx + dx);
    cap[41] = arrondi(by + dy);
    g.fillPolygon(cap);
  }
}

void Objet_Line::Dessine_Marques(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                                 double zoom, double w) {
  const TFleche& f = *Fleche;
  const double h = w / 2;
  g.setPenHeight(arrondi(w));
  g.setPenWidth(arrondi(w));

  const Point p0 = LPoints.at(0);
  const Point p1 = LPoints.at(1);
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  double alpha;
  // The arctangent only covers -90 to 90 degrees, so half a turn is added when the line runs
  // towards smaller x. With dx = -1 and dy = 1 it gives -45 degrees, corrected to 135. A vertical
  // line is set apart to avoid dividing by zero.
  if (dx != 0) {
    alpha = std::atan(dy / dx);
  } else {
    alpha = dy >= 0 ? Pi / 2 : -Pi / 2;
  }
  if (dx < 0) alpha += Pi;
  // Angle is in degrees and is measured from the line to one barb, so 30 opens an arrow head of 60
  // degrees in all.
  const double H = f.Angle * Pi / 180;
  const auto lg = static_cast<double>(f.Longueur);

  // Device point of a point given in points with the offsets in, shifted by half the pen.
  const auto qx = [&](double x) { return arrondi(x * zoom - h); };
  const auto qy = [&](double y) { return arrondi(y * zoom - h); };

  // Draws one mark at the end (ex, ey), given in points with the offsets in. The sign s turns the
  // barbs towards the inside of the line: 1 from the first end, -1 from the second. An unlisted
  // Type draws nothing.
  const auto marque = [&](double s, double ex, double ey) {
    switch (f.Type) {
      case 1:
      case 11: {
        // Longueur is the radius, and the circle is centred on the end. With ex = 10, Longueur = 3
        // and zoom = 2, the left edge is 14 and the side 12, which spans 14 to 26 around 20.
        const double gauche = arrondi((ex - lg) * zoom), haut = arrondi((ey - lg) * zoom);
        const double cote = arrondi(static_cast<double>(2 * f.Longueur) * zoom);
        if (f.Type == 11) {
          g.setForeColor(WDModule1::mColors.at(CLine));
          g.fillOval(gauche, haut, cote, cote);
        }
        g.drawOval(gauche, haut, cote, cote);
        break;
      }
      case 2:
        g.drawLine(qx(ex), qy(ey), qx(ex + s * lg * std::cos(alpha + H)), qy(ey + s * lg * std::sin(alpha + H)));
        g.drawLine(qx(ex), qy(ey), qx(ex + s * lg * std::cos(alpha - H)), qy(ey + s * lg * std::sin(alpha - H)));
        break;
      case 3:
        // The same stroke at both ends, whatever the end: the two strokes are parallel.
        g.drawLine(qx(ex), qy(ey), qx(ex - lg * std::cos(alpha + H)), qy(ey - lg * std::sin(alpha + H)));
        g.drawLine(qx(ex), qy(ey), qx(ex + lg * std::cos(alpha + H)), qy(ey + lg * std::sin(alpha + H)));
        break;
      case 12: {
        const double tete[8] = {qx(ex),
                                qy(ey),
                                qx(ex + s * lg * std::cos(alpha + H)),
                                qy(ey + s * lg * std::sin(alpha + H)),
                                qx(ex + s * lg * std::cos(alpha - H)),
                                qy(ey + s * lg * std::sin(alpha - H)),
                                qx(ex),
                                qy(ey)};
        // The outline goes over the fill with the wide pen set above, so the head grows by the
        // pen's thickness.
        g.fillPolygon(tete);
        g.drawPolygon(tete);
        break;
      }
      default:
        break;
    }
  };

  // Left and right mean the first and second point, whichever of them lies further left on the
  // sheet.
  if (f.A_gauche) marque(1, p0.x + deltax, p0.y + deltay);
  if (f.A_droite) marque(-1, p1.x + deltax, p1.y + deltay);
  // Thin bodies are drawn without setting a pen size, so a wide pen left here would thicken the
  // lines that follow.
  g.setPenHeight(1);
  g.setPenWidth(1);
}

// ---- Editing --------------------------------------------------------------------------------

void Objet_Line::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
                         double fx, double fy, bool /*drapeau*/) {
  Garde("Objet_Line:Scale", [&] {
    // Scales about the sheet's origin, not the line's own centre: (10,20) with factors 2 and 0.5
    // becomes (20,10). Pen width, dashes and mark length keep their values.
    for (int i = 0; i < 2; ++i) {
      LPoints.at(i).x *= fx;
      LPoints.at(i).y *= fy;
    }
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_Line::DoRotate(double cx, double cy, double angle) {
  Garde("Objet_Line:DoRotate", [&] {
    for (int i = 0; i < 2; ++i) {
      Point& p = LPoints.at(i);
      // The result comes back through CX1 and CY1, shared by all calls, so it must be copied out
      // before the next point is turned.
      Geometrie::Rotate_Point(cx, cy, p.x, p.y, angle);
      p.x = Geometrie::CX1;
      p.y = Geometrie::CY1;
    }
  });
}

void Objet_Line::DoMirrorV(double y) {
  Garde("Objet_Line:MirrorV", [&] {
    // Reflects across the horizontal at y: with y = 10, an end at 4 goes to 16. The ends may swap
    // as highest and lowest, hence the new box.
    for (int i = 0; i < 2; ++i) LPoints.at(i).y = y + (y - LPoints.at(i).y);
    Min_Max();
  });
}

void Objet_Line::DoMirrorH(double x) {
  Garde("Objet_Line:MirrorH", [&] {
    for (int i = 0; i < 2; ++i) LPoints.at(i).x = x + (x - LPoints.at(i).x);
    Min_Max();
  });
}

void Objet_Line::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                           std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_Line:Deplace", [&] {
    Objet_Commun::Deplace_Points(LPoints, 2, dx, dy);
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_Line::DoClic_On_Poignees(double x, double y, double tolerance) {
  return Garde("Objet_Line:Clic_on_Poignees", [&] {
    // Cleared first, so that a miss also forgets the end grabbed earlier. On a hit both indices
    // name the same end, and the first end wins where the two handles overlap.
    Modif = false;
    x_modif = -1;
    y_modif = -1;
    for (int i = 0; i < 2; ++i) {
      const Point& p = LPoints.at(i);
      if (Geometrie::Test_PtInRect(x, y, p.x - tolerance, p.y - tolerance, p.x + tolerance,
                                   p.y + tolerance)) {
        Modif = true;
        x_modif = i;
        y_modif = i;
        return true;
      }
    }
    return false;
  });
}

bool Objet_Line::DoClic_OnText(double, double) { return false; }

bool Objet_Line::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_Line:Clic_on", [&] {
    // The distance computed below is to the endless line through both ends, so this test has to
    // come first to reject points far beyond them.
    if (!Test_PtInObjet(x, y, tolerance)) return false;
    const Point& p0 = LPoints.at(0);
    const Point& p1 = LPoints.at(1);
    // A vertical line has no slope, so the test above decides alone.
    if (p0.x == p1.x) return true;
    const double m = (p1.y - p0.y) / (p1.x - p0.x);
    const double b = p0.y - p0.x * m;
    // Perpendicular distance to y = mx + b. For a line from (0,0) to (4,3), m is 0.75, and the
    // point (0,1) lies 1 / 1.25 = 0.8 away.
    const double d = std::fabs(y - m * x - b) / std::sqrt(m * m + 1);
    return d < tolerance;
  });
}

bool Objet_Line::DoExtremite_Near(double tolerance) {
  return Garde("Objet_Line:Extremite_Near", [&] {
    for (int i = 0; i < 2; ++i) {
      if (Modif && x_modif == i) continue;  // the end being dragged does not snap to itself
      if (Objet_Commun::Attire(LPoints.at(i).x, LPoints.at(i).y, tolerance)) return true;
    }
    return false;
  });
}

bool Objet_Line::DoCentre_Near(double tolerance) {
  return Garde("Objet_Line:Centre_Near", [&] {
    const double mx = (LPoints.at(0).x + LPoints.at(1).x) / 2;
    const double my = (LPoints.at(0).y + LPoints.at(1).y) / 2;
    return Objet_Commun::Attire(mx, my, tolerance);
  });
}
