#pragma once
// An arc of a circle, or, filled, its pie slice. LPoints[0] is the centre; LPoints[1].x the
// radius and LPoints[1].y the start angle in degrees; LPoints[2].x the signed sweep in degrees
// (LPoints[2].y unused). Angles run from +x toward +y, clockwise on the page: the arc goes from
// the start angle to the start angle plus the sweep.
#include <cstdint>
#include <memory>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/TPointille.h"

class Objet_Arc : public Objet_Dessin {
 public:
  Objet_Arc() { LPoints.resize(3); }

  bool Rempli = false;                     // drawn as a pie filled in CFond
  bool IsPointille = false;                // outline dashed (then SPointille is set)
  double Ep_Trait = 0;                     // pen width, points
  std::int64_t CLine = 0;                  // palette index of the outline
  std::int64_t CFond = 0;                  // palette index of the pie
  Part_Rare<TPointille> SPointille;  // kept once made, even when the dashes are off
  std::int64_t Option1 = 0;                // carried, never read

  // The arc cut into chords within 0.1 device unit of the curve: the pie first when filled,
  // then the outline, thin or as a band, solid or dashed.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom, double fx,
               double fy, bool drapeau) override;
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoMin_Max() override;
  double DoLongueur_Objet(double zoom) override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  bool DoExtremite_Near(double tolerance) override;
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                 double zoom, bool redessine) override;
  bool DoClic_On_Poignees(double x, double y, double tolerance) override;
  bool DoClic_OnText(double x, double y) override;
  bool DoClic_On(double x, double y, double tolerance) override;
  bool DoCentre_Near(double tolerance) override;
};
