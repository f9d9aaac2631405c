#pragma once
// The base of the objects defined by an ordered list of vertices in LPoints: the polygon and
// the spline. It holds the outline style both share, answers the style operations, the
// transforms, the vertex snaps and the handles for both, and offers the pieces the two leaf
// classes draw, bound, hit-test and write with: they differ only in the point list they hand
// over (the polygon its vertices, the spline the outline it computes from them).
#include <cstdint>
#include <memory>
#include <string_view>
#include <span>
#include <vector>

#include "drawing/model/Geometrie_Polygone_Objets.h"
#include "base/Part_Rare.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/geometry/Point.h"
#include "drawing/model/TPointille.h"

class Objet_BasePolygon : public Objet_Dessin {
 public:
  // ---- Style: every field starts at 0, False or none until the creator sets it --------------
  bool Rempli = false;          // the inside is filled with CFond before the outline is drawn
  bool IsPointille = false;     // the outline is dashed with SPointille
  double Ep_Trait = 0;          // outline pen width, points
  std::int64_t CLine = 0;       // outline colour, palette index
  std::int64_t CFond = 0;       // fill colour, palette index
  // The dash pattern: made by the first AISPointille that switches dashing on, then changed in
  // place, never dropped; always present while IsPointille is True.
  Part_Rare<TPointille> SPointille;

  // Drops each vertex equal (within 1e-7 on both axes) to the one before it, walking from the
  // end, so a run of repeats shrinks to its first member. The box is left as it is.
  virtual void Test_Points();

 protected:
  Objet_BasePolygon() = default;
  // A copy owns a dash pattern of its own: changing the copy's dashes must not change the
  // original's.
  Objet_BasePolygon(const Objet_BasePolygon& autre);
  Objet_BasePolygon& operator=(const Objet_BasePolygon& autre);

  // ---- Style answers (no redraw, no new box) --------------------------------------------------
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }

  // ---- Transforms of the vertices (the box follows through Min_Max, except after Rotate) -----
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
               double fx, double fy, bool drapeau) override;
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                 std::int64_t deltay, double zoom, bool redessine) override;

  // ---- Snaps and handles, on the vertices --------------------------------------------------
  bool DoExtremite_Near(double tolerance) override;
  bool DoClic_On_Poignees(double x, double y, double tolerance) override;
  bool DoClic_OnText(double /*x*/, double /*y*/) override { return false; }

  // ---- Shared by the leaf classes -----------------------------------------------------------
  // The box of the points, from a maximum of 0 and a minimum of 1e8, strict comparisons.
  void Boite_Des(std::span<const Point> points);
  // The drawing-file record with the given code ("7" polygon, "9" spline); the points written
  // are always the vertices LPoints.
  void Ecrit_Enregistrement(FluxTexte& flux, std::string_view code) const;
  // Fills (when Rempli) and strokes the outline through the points, thin or thick, solid or
  // dashed. Draws nothing with fewer than two points.
  void Dessine_Contour(platform::Graphics& g, std::span<const Point> points,
                       std::int64_t deltax, std::int64_t deltay, double zoom) const;
  // The outline of pen width w (device units, 2 or more) as one filled piece an edge, mitred at
  // the joints, with square caps when it is open.
  void Dessine_Trait_Epais(platform::Graphics& g, std::span<const Point> points,
                           std::int64_t deltax, std::int64_t deltay, double zoom, double w,
                           bool pointille) const;
  // The edge test of a hit: -1 when (x, y) lies outside the box grown by tol (nothing read),
  // else the number k of the first edge, from point k - 1 to point k, within tol of it, or 0.
  // No edge closes the list. A hit edge is written into the active sheet, when there is one.
  std::int64_t Arete_Touchee(std::span<const Point> points, double x, double y,
                             double tol) const;
  // The hit test of both leaf classes over their point list: an edge within tol, else, when
  // filled, the inside as `dedans` finds it on the edge table it builds for this object; the
  // table is emptied afterwards. The containment tests need a point to start from.
  template <class Dedans>
  bool Touche_Ou_Dedans(std::span<const Point> points, double x, double y, double tol,
                        Dedans dedans) const {
    const std::int64_t arete = Arete_Touchee(points, x, y, tol);
    if (arete != 0) return arete > 0;
    if (!Rempli || points.empty()) return false;
    const bool reponse = dedans();
    Geometrie::Tab_EquaDroite.clear();
    return reponse;
  }
};
