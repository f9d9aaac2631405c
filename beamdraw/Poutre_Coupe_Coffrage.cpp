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
  std::vector<Placement::Boite> textes = Placement::Registre_Lu(w).Textes_Pres({x1, y1, x2, y2});
  for (Placement::Boite& b : textes) {
    b.x1 -= Placement::Ecart_Trait, b.y1 -= Placement::Ecart_Trait;
    b.x2 += Placement::Ecart_Trait, b.y2 += Placement::Ecart_Trait;
  }
  SubDessin::Hachure(w, x1, y1, x2, y2, pas, textes);
}

// The section's corners, in the sheet's units.
struct Coins {
  double x0;  // bottom-left corner
  double xL;  // top-left corner
  double xR;  // top-right corner
  double yG;  // underside of the left slab
  double yD;  // underside of the right slab
  double yB;  // bottom face
};

// A precast beam's outline is selected line by line as it is drawn, then hatched.
void Selectionne(const TPoutre& t, WDessin& w) {
  if (t.Fl_Prefa) w.Selectionne_Objet();
}

void Hachure_Prefa(WDessin& w) {
  if (Controle::Selection_Dans_Cadre(w)) w.DoHachure(std::numbers::pi / 4, 10, 0, false);
}

// Top face, broken by a concrete wall starter, which stays open at its top.
void Face_Dessus(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  if (t.E_amorce_beton > 0) {
    const double a = c.x0 + (t.Dg_amorce_beton / 1000.0 - t.Fruit_g) * E;
    const double b = a + t.E_amorce_beton / 1000.0 * E;
    Trait(w, c.xL, Y, a, Y, Plume_Contour);
    Trait(w, a, Y, a, Y - 30, Plume_Contour);
    Trait(w, b, Y, b, Y - 30, Plume_Contour);
    Trait(w, b, Y, c.xR, Y, Plume_Contour);
  } else {
    Trait(w, c.xL, Y, c.xR, Y, Plume_Contour);
  }
}

// No slab: the three other faces.
void Faces_Sans_Dalle(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  Trait(w, c.xR, Y, c.x0 + Lc, c.yB, Plume_Contour);
  Selectionne(t, w);
  Trait(w, c.x0, c.yB, c.x0 + Lc, c.yB, Plume_Contour);
  Selectionne(t, w);
  Trait(w, c.x0, c.yB, c.xL, Y, Plume_Contour);
  if (t.Fl_Prefa) {
    w.Selectionne_Objet();
    Hachure_Prefa(w);
  }
}

// Each slab and the face beside it: a cast-in slab meets a vertical face above it; a separate
// slab stands 1 point clear with an end face of its own. Then the bottom face between them.
void Faces_Et_Dalles(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  if (t.Don[5] > 0) {
    Trait(w, Xg, Y + DYg, c.xL, Y + DYg, Plume_Contour);
    Trait(w, c.xL, Y + DYg, c.xL, Y, Plume_Contour);
    Trait(w, Xg, c.yG, c.xL, c.yG, Plume_Contour);
    Trait(w, c.xL, c.yG, c.x0, c.yB, Plume_Contour);
  } else if (t.Don[5] < 0) {
    Trait(w, c.xL - 1, Y + DYg, c.xL - 1, c.yG, Plume_Contour);
    Trait(w, Xg, Y + DYg, c.xL - 1, Y + DYg, Plume_Contour);
    Trait(w, Xg, c.yG, c.xL - 1, c.yG, Plume_Contour);
    Trait(w, c.xL, Y, c.x0, c.yB, Plume_Contour);
  } else {
    Trait(w, c.xL, Y, c.x0, c.yB, Plume_Contour);
  }
  Selectionne(t, w);

  Trait(w, c.x0, c.yB, c.x0 + Lc, c.yB, Plume_Contour);
  Selectionne(t, w);

  if (t.Don[6] > 0) {
    Trait(w, c.xR, Y, c.xR, Y + DYd, Plume_Contour);
    Trait(w, c.xR, Y + DYd, Xd, Y + DYd, Plume_Contour);
    Trait(w, c.xR, c.yD, Xd, c.yD, Plume_Contour);
    Trait(w, c.x0 + Lc, c.yB, c.xR, c.yD, Plume_Contour);
  } else if (t.Don[6] < 0) {
    Trait(w, c.xR + 1, Y + DYd, c.xR + 1, c.yD, Plume_Contour);
    Trait(w, c.xR + 1, Y + DYd, Xd, Y + DYd, Plume_Contour);
    Trait(w, c.xR + 1, c.yD, Xd, c.yD, Plume_Contour);
    Trait(w, c.x0 + Lc, c.yB, c.xR, Y, Plume_Contour);
  } else {
    Trait(w, c.x0 + Lc, c.yB, c.xR, Y, Plume_Contour);
  }
}

// A precast beam stops under the slabs cast against it; where no slab is cast in, it rises to
// the top face a little inside the other side.
void Joints_Prefa(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  w.Selectionne_Objet();
  auto joint = [&](double xa, double ya, double xb, double yb) {
    Trait(w, xa, ya, xb, yb, Plume_Cote);
    w.Selectionne_Objet();
  };
  const double x0 = c.x0;
  if (t.Don[5] > 0 && t.Don[6] > 0) {
    if (c.yG != c.yD) {
      joint(c.xL, c.yG, x0 + 3 * Lc / 8, c.yG);
      joint(x0 + 3 * Lc / 8, c.yG, x0 + 5 * Lc / 8, c.yD);
      joint(x0 + 5 * Lc / 8, c.yD, c.xR, c.yD);
    } else {
      joint(c.xL, c.yG, c.xR, c.yD);
    }
  } else if (t.Don[6] > 0) {
    joint(c.xL, Y, x0 + 0.08 * E, Y);
    joint(x0 + 0.08 * E, Y, x0 + 0.1 * E, c.yD);
    joint(x0 + 0.1 * E, c.yD, c.xR, c.yD);
  } else if (t.Don[5] > 0) {
    joint(c.xL, c.yG, x0 + Lc - 0.1 * E, c.yG);
    joint(x0 + Lc - 0.1 * E, c.yG, x0 + Lc - 0.08 * E, Y);
    joint(x0 + Lc - 0.08 * E, Y, c.xR, Y);
  }
  Hachure_Prefa(w);
}

// Precast planks: the bottom of the slab, into the beam when the slab is cast against it, 1
// point short of the face when it is separate.
void Predalles(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  if (Pg > 0 && t.Don[5] != 0) {
    const double e = t.Don[5] > 0 ? c.xL + 2 : c.xL - 1;
    Hachure_Coupe(w, Xg, c.yG - Pg, e, c.yG, 4);
    Trait(w, Xg, c.yG - Pg, e, c.yG - Pg, Plume_Contour);
    Trait(w, e, c.yG - Pg, e, c.yG, Plume_Contour);
    Trait(w, e, c.yG, c.xL, c.yG, Plume_Contour);
  }
  if (Pd > 0 && t.Don[6] != 0) {
    const double e = t.Don[6] > 0 ? c.xR - 2 : c.xR + 1;
    Hachure_Coupe(w, e, c.yD - Pd, Xd, c.yD, 4);
    Trait(w, c.xR, c.yD, e, c.yD, Plume_Contour);
    Trait(w, e, c.yD, e, c.yD - Pd, Plume_Contour);
    Trait(w, e, c.yD - Pd, Xd, c.yD - Pd, Plume_Contour);
  }
}

// Block-wall starter on the top face.
void Amorce_Parpaings(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  const double a = c.x0 + (t.Dg_amorce_parpaings / 1000.0 - t.Fruit_g) * E;
  const double b = c.x0 + (t.Dg_amorce_parpaings / 1000.0 + t.E_amorce_parpaings / 1000.0 - t.Fruit_g) * E;
  Hachure_Coupe(w, a, Y - 30, b, Y, 8);
  Trait(w, a, Y - 30, a, Y, Plume_Contour);
  Trait(w, b, Y - 30, b, Y, Plume_Contour);
  // A wall passing an edge of the top face (flush with a facing brick, wider than the web)
  // shows its underside there; over the top face, the top face is that line.
  if (a < c.xL) Trait(w, a, Y, c.xL, Y, Plume_Contour);
  if (b > c.xR) Trait(w, c.xR, Y, b, Y, Plume_Contour);
}

// Facing bricks: the side ones against the bottom corners from the slab's underside down, the
// bottom one across both side thicknesses.
void Planelles(const TPoutre& t, WDessin& w, const Coins& c) {
  using namespace SubDessin;
  const double x0 = c.x0, yB = c.yB;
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

}  // namespace

void CoupeCoffrage(const TPoutre& t, WDessin& w) {
  using namespace SubDessin;
  const double x0 = X + Face_Ame;
  const Coins c{x0, x0 - t.Fruit_g * E, x0 + Lc + t.Fruit_d * E, Y + DYg + Yg, Y + DYd + Yd, Y + Hc};
  Face_Dessus(t, w, c);
  if (Yg == 0 && Yd == 0) {
    Faces_Sans_Dalle(t, w, c);
  } else {
    // Level dimensions: the left slab's, then the right one's unless it is the same. The
    // stubs end short of their chains, past the batters and facing bricks.
    const Cotes_Coupe cotes = Dispose_Cotes_Coupe(t, X, Y, E);
    Xg = Yg != 0 ? cotes.xg : X + Face_Ame;
    if (cotes.a_gauche) Cotes_Verticales::Dessine(w, cotes.gauche);
    if (cotes.a_droite) Cotes_Verticales::Dessine(w, cotes.droite);
    // Where the right slab's stub ends.
    Xd = Yd != 0 ? cotes.xd : X + Face_Ame + Lc;
    Faces_Et_Dalles(t, w, c);
    if (t.Fl_Prefa) Joints_Prefa(t, w, c);
    Predalles(t, w, c);
  }
  if (t.E_amorce_parpaings > 0) Amorce_Parpaings(t, w, c);
  Planelles(t, w, c);
}
