#pragma once
// A smooth curve through the vertices in LPoints: the natural cubic spline with the vertex index
// as its parameter, sampled 40 times a segment and thinned into the polyline LocalPoints.
// Everything that shows or measures the curve uses LocalPoints; what is stored, transformed and
// written to the drawing file is the vertex list alone.
#include <span>
#include <vector>

#include "drawing/model/Objet_BasePolygon.h"

class Objet_Spline : public Objet_BasePolygon {
 public:
  Objet_Spline() = default;
  // A copy takes the vertices, not the outline: it computes its own at its first Min_Max.
  Objet_Spline(const Objet_Spline& autre) : Objet_BasePolygon(autre) {}
  Objet_Spline& operator=(const Objet_Spline& autre) {
    Objet_BasePolygon::operator=(autre);
    LocalPoints.clear();
    return *this;
  }

  // The computed outline, rebuilt in full by every CalculSpline; empty until the first.
  std::vector<Point> LocalPoints;

  // Rebuilds LocalPoints from LPoints. The argument does not change the outline.
  void CalculSpline(double echelle);
  // The outline of a vertex list: its first point is the first vertex and its last point the
  // last vertex, exactly; none for no vertex.
  static std::vector<Point> Evalue_Courbe(std::span<const Point> sommets);

  // Evaluates the outline again, then fills and strokes it as the polygon strokes its vertices.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
               double zoom) override;

 protected:
  bool DoClic_On(double x, double y, double tolerance) override;
  // The box of the outline evaluated again, which may reach beyond the vertices.
  void DoMin_Max() override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  // A spline offers no middle point.
  bool DoCentre_Near(double /*tolerance*/) override { return false; }
};
