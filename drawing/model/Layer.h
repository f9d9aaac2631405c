#pragma once
// A layer of a drawing sheet: a name, a scale, a colour of the standard palette with a small
// swatch of it, and three flags. A layer's number is its index in the sheet's Tab_Layers.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Graphics.h"

// A 12 x 12 picture of a layer's colour: a frame in palette entry 0 around the colour. Its
// pixels are the frame's colour or the inside's, so it keeps those two alone: a run makes
// thousands of layers, and a picture of 144 colours each was 4 % of its memory.
struct ColorSwatch {
  static constexpr int Largeur = 12;
  static constexpr int Hauteur = 12;
  platform::Color Cadre{};
  platform::Color Dedans{};
  // Throws std::out_of_range outside the picture.
  platform::Color Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Largeur || y >= Hauteur)
      throw std::out_of_range("ColorSwatch::Pixel");
    const bool bord = x == 0 || y == 0 || x == Largeur - 1 || y == Hauteur - 1;
    return bord ? Cadre : Dedans;
  }
};

struct Layer {
  std::string Name;
  bool Fl_Actif = false;    // the sheet's active layer, which receives new objects
  bool Fl_Visible = false;  // off: the sheet neither draws nor prints the layer's objects
  double Scale = 0;         // the sheet's scale when the layer was made
  std::int64_t Couleur = 0; // palette index
  std::shared_ptr<ColorSwatch> ColorPict;  // none until Init or Lit_Fichier
  bool Fl_Color = false;    // objects added to the layer take Couleur as their pen colour

  // Defaults (colour 7, visible), the scale and the name, and a new swatch. The index is the
  // layer's own in the sheet; the layer keeps nothing of it.
  void Init(std::int64_t index, double echelle, const std::string& nom);
  // Name, Scale, Couleur, Fl_Actif, Fl_Visible, Fl_Color separated by TABs.
  std::string Fichier_Texte() const;
  // Sets the layer from a layer line of a file of the given format version. Lines below
  // version 2 hold no colour: the layer gets 255 and its flags from fields 6 to 8.
  void Lit_Fichier(std::string_view ligne, double version);
};
