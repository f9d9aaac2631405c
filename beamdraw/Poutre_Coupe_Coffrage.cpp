// The formwork of a beam's cross-section: the concrete outline, the stubs of the slabs framing
// into it with their level dimensions, the precast planks, the wall starters, the facing bricks
// and, for a precast beam, the hatching of its own concrete.

#include "beamdraw/Poutre_Coupe.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "beamdraw/Controle_Dessin.h"
#include "beamdraw/SubDessin.h"
#include "beamdraw/Trace.h"
#include "calc/SubCalcul.h"
#include "drawing/sheet/WDessin.h"
#include "records/Module1.h"
#include "records/TPoutre.h"

namespace {

// Hatches a rectangle of the section as SubDessin::Hachure does, its lines stopping short of
// the texts already standing within it (a level or width value drawn over a facing brick).
void Hachure_Coupe(WDessin& w, double x1, double y1, double x2, double y2, double pas) {
  std::vector<Placement::Boite> textes = Placement::Occupation(w).Textes_Pres({x1, y1, x2, y2});
  for (Placement::Boite& b : textes) {
    b.x1 -= Placement::Ecart_Trait, b.y1 -= Placement::Ecart_Trait;
    b.x2 += Placement::Ecart_Trait, b.y2 += Placement::Ecart_Trait;
  }
  SubDessin::Hachure(w, x1, y1, x2, y2, pas, textes);
}

}  // namespace

void CoupeCoffrage(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double x0 = X + Face_Ame;             // bottom-left corner
  const double xL = x0 - t.Fruit_g * E;       // top-left corner
  const double xR = x0 + Lc + t.Fruit_d * E;  // top-right corner
  const double yG = Y + DYg + Yg;             // underside of the left slab
  const double yD = Y + DYd + Yd;             // underside of the right slab
  const double yB = Y + Hc;                   // bottom face
  // A precast beam's outline is selected line by line as it is drawn, then hatched.
  auto selectionne = [&] {
    if (t.Fl_Prefa) w.Selectionne_Objet();
  };
  auto hachure = [&] {
    if (Controle::Selection_Dans_Cadre(w)) w.DoHachure(std::numbers::pi / 4, 10, 0, false);
  };

  // Top face, broken by a concrete wall starter, which stays open at its top.
  if (t.E_amorce_beton > 0) {
    const double a = x0 + (t.Dg_amorce_beton / 1000.0 - t.Fruit_g) * E;
    const double b = a + t.E_amorce_beton / 1000.0 * E;
    Trait(w, xL, Y, a, Y, Plume_Contour);
    Trait(w, a, Y, a, Y - 30, Plume_Contour);
    Trait(w, b, Y, b, Y - 30, Plume_Contour);
    Trait(w, b, Y, xR, Y, Plume_Contour);
  } else {
    Trait(w, xL, Y, xR, Y, Plume_Contour);
  }

  if (Yg == 0 && Yd == 0) {
    // No slab: the three other faces.
    Trait(w, xR, Y, x0 + Lc, yB, Plume_Contour);
    selectionne();
    Trait(w, x0, yB, x0 + Lc, yB, Plume_Contour);
    selectionne();
    Trait(w, x0, yB, xL, Y, Plume_Contour);
    if (t.Fl_Prefa) {
      w.Selectionne_Objet();
      hachure();
    }
  } else {
    // Level dimensions: the left slab's, then the right one's unless it is the same. The
    // stubs end short of their chains, past the batters and facing bricks.
    const Cotes_Coupe cotes = Dispose_Cotes_Coupe(t, X, Y, E);
    Xg = Yg != 0 ? cotes.xg : X + Face_Ame;
    // Each slab's level dimensions, as Dispose_Cotes_Coupe lays them out.
    if (cotes.a_gauche) Cotes_Verticales::Dessine(w, cotes.gauche);
    if (cotes.a_droite) Cotes_Verticales::Dessine(w, cotes.droite);
    // Where the right slab's stub ends.
    Xd = Yd != 0 ? cotes.xd : X + Face_Ame + Lc;

    // Left slab and left face: a cast-in slab meets a vertical face above it; a separate
    // slab stands 1 point clear with an end face of its own.
    if (t.Don[5] > 0) {
      Trait(w, Xg, Y + DYg, xL, Y + DYg, Plume_Contour);
      Trait(w, xL, Y + DYg, xL, Y, Plume_Contour);
      Trait(w, Xg, yG, xL, yG, Plume_Contour);
      Trait(w, xL, yG, x0, yB, Plume_Contour);
    } else if (t.Don[5] < 0) {
      Trait(w, xL - 1, Y + DYg, xL - 1, yG, Plume_Contour);
      Trait(w, Xg, Y + DYg, xL - 1, Y + DYg, Plume_Contour);
      Trait(w, Xg, yG, xL - 1, yG, Plume_Contour);
      Trait(w, xL, Y, x0, yB, Plume_Contour);
    } else {
      Trait(w, xL, Y, x0, yB, Plume_Contour);
    }
    selectionne();

    // Bottom face.
    Trait(w, x0, yB, x0 + Lc, yB, Plume_Contour);
    selectionne();

    // Right slab and right face.
    if (t.Don[6] > 0) {
      Trait(w, xR, Y, xR, Y + DYd, Plume_Contour);
      Trait(w, xR, Y + DYd, Xd, Y + DYd, Plume_Contour);
      Trait(w, xR, yD, Xd, yD, Plume_Contour);
      Trait(w, x0 + Lc, yB, xR, yD, Plume_Contour);
    } else if (t.Don[6] < 0) {
      Trait(w, xR + 1, Y + DYd, xR + 1, yD, Plume_Contour);
      Trait(w, xR + 1, Y + DYd, Xd, Y + DYd, Plume_Contour);
      Trait(w, xR + 1, yD, Xd, yD, Plume_Contour);
      Trait(w, x0 + Lc, yB, xR, Y, Plume_Contour);
    } else {
      Trait(w, x0 + Lc, yB, xR, Y, Plume_Contour);
    }

    // A precast beam stops under the slabs cast against it; where no slab is cast in, it
    // rises to the top face a little inside the other side.
    if (t.Fl_Prefa) {
      w.Selectionne_Objet();
      auto joint = [&](double xa, double ya, double xb, double yb) {
        Trait(w, xa, ya, xb, yb, Plume_Cote);
        w.Selectionne_Objet();
      };
      if (t.Don[5] > 0 && t.Don[6] > 0) {
        if (yG != yD) {
          joint(xL, yG, x0 + 3 * Lc / 8, yG);
          joint(x0 + 3 * Lc / 8, yG, x0 + 5 * Lc / 8, yD);
          joint(x0 + 5 * Lc / 8, yD, xR, yD);
        } else {
          joint(xL, yG, xR, yD);
        }
      } else if (t.Don[6] > 0) {
        joint(xL, Y, x0 + 0.08 * E, Y);
        joint(x0 + 0.08 * E, Y, x0 + 0.1 * E, yD);
        joint(x0 + 0.1 * E, yD, xR, yD);
      } else if (t.Don[5] > 0) {
        joint(xL, yG, x0 + Lc - 0.1 * E, yG);
        joint(x0 + Lc - 0.1 * E, yG, x0 + Lc - 0.08 * E, Y);
        joint(x0 + Lc - 0.08 * E, Y, xR, Y);
      }
      hachure();
    }

    // Precast planks: the bottom of the slab, into the beam when the slab is cast
    // against it, 1 point short of the face when it is separate.
    if (Pg > 0 && t.Don[5] != 0) {
      const double e = t.Don[5] > 0 ? xL + 2 : xL - 1;
      Hachure_Coupe(w, Xg, yG - Pg, e, yG, 4);
      Trait(w, Xg, yG - Pg, e, yG - Pg, Plume_Contour);
      Trait(w, e, yG - Pg, e, yG, Plume_Contour);
      Trait(w, e, yG, xL, yG, Plume_Contour);
    }
    if (Pd > 0 && t.Don[6] != 0) {
      const double e = t.Don[6] > 0 ? xR - 2 : xR + 1;
      Hachure_Coupe(w, e, yD - Pd, Xd, yD, 4);
      Trait(w, xR, yD, e, yD, Plume_Contour);
      Trait(w, e, yD, e, yD - Pd, Plume_Contour);
      Trait(w, e, yD - Pd, Xd, yD - Pd, Plume_Contour);
    }
  }

  // Block-wall starter on the top face.
  if (t.E_amorce_parpaings > 0) {
    const double a = x0 + (t.Dg_amorce_parpaings / 1000.0 - t.Fruit_g) * E;
    const double b = x0 + (t.Dg_amorce_parpaings / 1000.0 + t.E_amorce_parpaings / 1000.0 - t.Fruit_g) * E;
    Hachure_Coupe(w, a, Y - 30, b, Y, 8);
    Trait(w, a, Y - 30, a, Y, Plume_Contour);
    Trait(w, b, Y - 30, b, Y, Plume_Contour);
    // A wall passing an edge of the top face (flush with a facing brick, wider than the web)
    // shows its underside there; over the top face, the top face is that line.
    if (a < xL) Trait(w, a, Y, xL, Y, Plume_Contour);
    if (b > xR) Trait(w, xR, Y, b, Y, Plume_Contour);
  }

  // Facing bricks: the side ones against the bottom corners from the slab's underside
  // down, the bottom one across both side thicknesses.
  const double p0 = t.Planelles[0] / 100.0 * E;
  const double p1 = t.Planelles[1] / 100.0 * E;
  const double p2 = t.Planelles[2] / 100.0 * E;
  if (t.Planelles[0] > 0) {
    Hachure_Coupe(w, x0 - p0, Y + DYg + Yg, x0, yB, 8);
    Trait(w, x0 - p0, Y + DYg + Yg, x0 - p0, yB, Plume_Contour);
    Trait(w, x0 - p0, yB, x0, yB, Plume_Contour);
  }
  if (t.Planelles[1] > 0) {
    Hachure_Coupe(w, x0 - p0, yB, x0 + Lc + p2, yB + p1, 8);
    Trait(w, x0 - p0, yB, x0 - p0, yB + p1, Plume_Contour);
    Trait(w, x0 - p0, yB + p1, x0 + Lc + p2, yB + p1, Plume_Contour);
    Trait(w, x0 + Lc + p2, yB, x0 + Lc + p2, yB + p1, Plume_Contour);
  }
  if (t.Planelles[2] > 0) {
    Hachure_Coupe(w, x0 + Lc, Y + DYd + Yd, x0 + Lc + p2, yB, 8);
    Trait(w, x0 + Lc + p2, Y + DYd + Yd, x0 + Lc + p2, yB, Plume_Contour);
    Trait(w, x0 + Lc + p2, yB, x0 + Lc, yB, Plume_Contour);
  }
}
