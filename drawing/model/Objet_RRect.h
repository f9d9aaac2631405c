#pragma once
// A box with rounded corners: two opposite corners as the four-handle objects keep them, and
// the horizontal and vertical diameters of the corner ellipses. Drawn as four edges and four
// flattened quarter ellipses (thin, thick or dashed, optionally filled); record "4".
//
// It keeps the two-corner box without deriving from Objet_4Poignees, and adds a fifth handle,
// (2, 2), at the centre of the top-left corner ellipse: (Min_x + Diam1/2, Min_y + Diam2/2).
#include <cstdint>
#include <memory>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/TPointille.h"

class Objet_RRect : public Objet_Dessin {
 public:
  Objet_RRect() = default;

  bool Rempli = false;      // filled with CFond
  bool IsPointille = false;
  double Ep_Trait = 0;      // pen width, points
  double Diam2 = 0;         // vertical diameter of the corner ellipses, points
  double Diam1 = 0;         // horizontal diameter, points
  std::int64_t CLine = 0;   // outline colour, palette index
  std::int64_t CFond = 0;   // fill colour, palette index
  // Kept when the dashes are switched off, so that switching them on reuses it.
  Part_Rare<TPointille> SPointille;

  // Reads the box, never the points: the box must be current.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  // Scales the corners about the origin and the diameters with them, then redraws.
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
               double fx, double fy, bool drapeau) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoMin_Max() override;
  double DoLongueur_Objet(double facteur) override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  bool DoExtremite_Near(double capture) override;
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                 std::int64_t deltay, double zoom, bool redessine) override;
  bool DoClic_On_Poignees(double x, double y, double tolerance) override;
  bool DoClic_OnText(double x, double y) override;
  // Filled: anywhere in the grown box. Unfilled: strictly within t of an edge, or of a corner
  // as drawn.
  bool DoClic_On(double x, double y, double tolerance) override;
  bool DoCentre_Near(double capture) override;
};
