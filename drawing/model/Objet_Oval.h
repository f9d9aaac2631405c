#pragma once
// The ellipse inscribed in the two-corner box: flattened into chords (thin) or quadrilaterals
// (thick) fine enough to stay within 0.1 device unit of the curve, optionally dashed and
// filled; record "3" of the drawing file.
#include <cstdint>
#include <memory>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_4Poignees.h"
#include "drawing/model/TPointille.h"

class Objet_Oval : public Objet_4Poignees {
 public:
  Objet_Oval() = default;

  bool Rempli = false;      // filled with CFond
  bool IsPointille = false;
  double Ep_Trait = 0;      // line width, points
  Entier_Objet CLine = 0;   // outline colour, palette index
  Entier_Objet CFond = 0;   // fill colour, palette index
  // Kept when the dashes are switched off, so that switching them on reuses it.
  Part_Rare<TPointille> SPointille;

  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

  // The angular step of the flattening for semi-axes of ra and rb device units: the chord
  // whose middle departs 0.1 unit from the curve along the semi-axis that needs the finer step;
  // 0.132 rad when a semi-axis is under 0.05 unit.
  static double PasAngulaire(double ra, double rb);

 protected:
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  // Turns the two corners; the caller runs Min_Max afterwards.
  void DoRotate(double cx, double cy, double angle) override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  // The ends of the two axes: top, bottom, left, right.
  bool DoExtremite_Near(double capture) override;
  bool DoClic_On(double x, double y, double tolerance) override;
};
