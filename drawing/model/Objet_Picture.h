#pragma once
// A raster picture placed in the two-corner box, drawn stretched to fill it; record "6" of the
// drawing file carries it as PNG data in Base64 lines between "String_Picture" and "The_End".
#include <cstdint>
#include <memory>
#include <string>

#include "drawing/model/Objet_4Poignees.h"
#include "platform/core/Image.h"

class Objet_Picture : public Objet_4Poignees {
 public:
  Objet_Picture() = default;

  // The picture, shared with whoever made it and never copied here; set by the sheet.
  std::shared_ptr<const platform::Image> MPict;
  // Kept with the object; neither drawn nor written.
  std::string Texte;

  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  void DoFichier_Texte2(FluxTexte& flux) override;
  // The corners, as the rectangle snaps to them.
  bool DoExtremite_Near(double capture) override;
  // Anywhere in the box grown by the tolerance, whatever the picture shows.
  bool DoClic_On(double x, double y, double tolerance) override;
};
