#pragma once
// An axis-parallel rectangle on the two-corner box: outlined thin, thick (mitred corners) or
// dashed, optionally filled; record "2" of the drawing file.
#include <cstdint>
#include <memory>

#include "base/Part_Rare.h"
#include "drawing/model/Objet_4Poignees.h"
#include "drawing/model/TPointille.h"

class Objet_Rect : public Objet_4Poignees {
 public:
  Objet_Rect() = default;

  bool Rempli = false;      // filled with CFond
  bool IsPointille = false;
  double Ep_Trait = 0;      // line width, points
  Entier_Objet CLine = 0;   // outline colour, palette index
  Entier_Objet CFond = 0;   // fill colour, palette index
  // Kept when the dashes are switched off, so that switching them on reuses it.
  Part_Rare<TPointille> SPointille;

  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  std::shared_ptr<TPointille> DoRSPointille() override { return SPointille.partage(); }
  bool DoRIsPointille() override { return IsPointille; }
  void DoAISPointille(bool pointille, double dl1, double de1, double dl2, double de2) override;
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  void DoFichier_Texte2(FluxTexte& flux) override;
  // The corners in the handle order, the one being dragged left out.
  bool DoExtremite_Near(double capture) override;
  // On the outline within t of a side (strictly), anywhere in the grown box when filled.
  bool DoClic_On(double x, double y, double tolerance) override;
};
