#pragma once
// What a hatching or a texture fill leaves: independent straight segments, all drawn with one
// pen width, one colour and one optional dash pattern. Segment k runs from (Tabx[2k], Taby[2k])
// to (Tabx[2k+1], Taby[2k+1]); the two arrays always have the same, even, length.
//
// LPoints[0] and LPoints[1] carry no geometry of their own: they are the corners of the box,
// so that code treating every object alike sees the texture through them.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/TPointille.h"

class Objet_Texture : public Objet_Dessin {
 public:
  // Colour 7 (black) and the style's hatch pen width.
  Objet_Texture();

  bool IsPointille = false;
  std::int64_t CLine = 7;   // palette index
  double Ep_Trait = 0;      // pen width, points
  Part_Rare<TPointille> SPointille;
  std::vector<double> Tabx;  // x of the segment ends, points
  std::vector<double> Taby;  // y of the segment ends, points

  // Below 2 device units a segment is a line; from 2 on, a filled band lengthened by half its
  // width at both ends, or ending in half-discs when the sheet draws round pen ends.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  void DoFichier_Texte2(FluxTexte& flux) override;
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
               double fx, double fy, bool drapeau) override;
  // Turns every end; the box and the two points wait for the caller's Min_Max.
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoMin_Max() override;
  // Shifts the ends, the two points and the box.
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                 std::int64_t deltay, double zoom, bool redessine) override;
  // Strictly within t of a segment's line, and not more than t beyond both ends along x or y.
  bool DoClic_On(double x, double y, double tolerance) override;
  bool DoClic_OnText(double x, double y) override;
  bool DoCentre_Near(double capture) override;
};
