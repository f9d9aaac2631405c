#pragma once
// The straight line of a drawing sheet: a segment between LPoints[0] and LPoints[1], stroked
// with a pen width in a palette colour, optionally dashed and optionally ended by marks (arrow
// heads, dots, circles, oblique strokes). The beam drawings are mostly made of these.
#include <cstdint>
#include <memory>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/TFleche.h"
#include "drawing/model/TPointille.h"

class Objet_Line : public Objet_Dessin {
 public:
  // The bool and the colour share the base's last word: a run holds hundreds of thousands of
  // lines.
  bool IsPointille = false;                // drawn dashed (then SPointille is set)
  Entier_Objet CLine = 0;                  // palette index
  double Ep_Trait = 0;                     // pen width, points
  Part_Rare<TPointille> SPointille;        // kept once made, even when the dashes are off
  Part_Rare<TFleche> Fleche;               // end marks of both ends; none = no mark

  // Body in the line's colour, width and dashes, square or round ends as the active sheet
  // asks, then the end marks over it.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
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

 private:
  void Dessine_Corps(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom,
                     double w);
  void Dessine_Marques(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom,
                       double w);
};
