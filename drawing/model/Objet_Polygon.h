#pragma once
// A polygon: its vertices joined by straight edges, in LPoints order. It keeps no closed flag:
// an outline whose last vertex repeats its first is drawn closed by its own last edge.
#include "drawing/model/Objet_BasePolygon.h"

class Objet_Polygon : public Objet_BasePolygon {
 public:
  Objet_Polygon() = default;
  Objet_Polygon(const Objet_Polygon&) = default;
  Objet_Polygon& operator=(const Objet_Polygon&) = default;

  // Fills and strokes the vertices, each vertex equal to the one before it left out.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
               double zoom) override;

 protected:
  void DoMin_Max() override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  bool DoClic_On(double x, double y, double tolerance) override;
  // Snaps to the first edge midpoint within the squared tolerance of the snap point.
  bool DoCentre_Near(double tolerance) override;
};
