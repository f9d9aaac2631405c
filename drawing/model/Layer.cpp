#include "drawing/model/Layer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Garde.h"
#include "drawing/model/Champs.h"
#include "drawing/model/Palette.h"

namespace {

// The frame in palette entry 0, the inside in the layer's colour. A colour the palette does not
// hold leaves the inside in the frame's colour.
void Peint(ColorSwatch& v, std::int64_t couleur) {
  const platform::Color cadre = WDModule1::mColors.at(0);
  platform::Color dedans = cadre;
  if (couleur >= 0 && couleur < static_cast<std::int64_t>(WDModule1::mColors.size()))
    dedans = WDModule1::mColors[static_cast<std::size_t>(couleur)];
  v.Cadre = cadre;
  v.Dedans = dedans;
}

}  // namespace

void Layer::Init(std::int64_t, double echelle, const std::string& nom) {
  Garde("Layer:Init", [&] {
    Couleur = 7;
    Fl_Visible = true;
    Fl_Color = false;
    Fl_Actif = false;
    Scale = echelle;
    Name = nom;
    ColorPict = std::make_shared<ColorSwatch>();
    Peint(*ColorPict, Couleur);
  });
}

std::string Layer::Fichier_Texte() const {
  return Garde("Layer:Fichier_Texte", [&] {
    return Name + '\t' + Champs::Reel(Scale) + '\t' + std::to_string(Couleur) + '\t' +
           Champs::Booleen(Fl_Actif) + '\t' + Champs::Booleen(Fl_Visible) + '\t' +
           Champs::Booleen(Fl_Color);
  });
}

void Layer::Lit_Fichier(std::string_view ligne, double version) {
  Garde("Layer:Lit_Fichier", [&] {
    Name = std::string(Champs::Champ(ligne, 1));
    Scale = Champs::Nombre(Champs::Champ(ligne, 2));
    int premier = 4;
    if (version >= 2) {
      // The objects a layer colours keep their colour in 32 bits: a number past them is held
      // at their bound, as a number past 64 bits is, rather than cut when an object takes it.
      Couleur = std::clamp<std::int64_t>(Champs::Entier(Champs::Champ(ligne, 3)), std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max());
    } else {
      Couleur = 255;
      premier = 6;
    }
    Fl_Actif = Champs::Drapeau(Champs::Champ(ligne, premier));
    Fl_Visible = Champs::Drapeau(Champs::Champ(ligne, premier + 1));
    Fl_Color = Champs::Drapeau(Champs::Champ(ligne, premier + 2));
    if (!ColorPict) ColorPict = std::make_shared<ColorSwatch>();
    Peint(*ColorPict, Couleur);
  });
}
