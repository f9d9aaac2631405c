#include "drawing/model/Trait_Style.h"

#include "app/records/Error_Crash.h"
#include "app/records/FluxTexte.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/Palette.h"

namespace Trait_Style {

platform::Color Couleur(std::int64_t index) {
  if (index < 0) throw std::out_of_range("palette index below 0");
  return WDModule1::mColors.at(static_cast<std::size_t>(index));
}

void Pointille(bool& isPointille, std::shared_ptr<TPointille>& motif, bool pointille, double dl1,
               double de1, double dl2, double de2) {
  if (!pointille) {
    isPointille = false;
    return;
  }
  if (!motif) motif = std::make_shared<TPointille>();
  motif->Affecte(dl1, de1, dl2, de2);
  isPointille = true;
}

bool Tirete(bool isPointille, const std::shared_ptr<TPointille>& motif, double zoom) {
  if (!isPointille) return false;
  if (!motif) throw Error_Crash::NilObjectException("dashed object without a dash pattern");
  return !motif->TropPetit(zoom);
}

void EcritFin(FluxTexte& flux, bool isPointille, const std::shared_ptr<TPointille>& motif,
              const Objet_Dessin& objet) {
  if (isPointille) {
    if (!motif) throw Error_Crash::NilObjectException("dashed object without a dash pattern");
    flux.Ligne("1");
    flux.Reel(motif->dl1);
    flux.Reel(motif->de1);
    flux.Reel(motif->dl2);
    flux.Reel(motif->de2);
  } else {
    flux.Ligne("0");
  }
  if (objet.IsGrouped) {
    flux.Ligne("1");
    flux.Entier(objet.Num_Group.at(0));
  } else {
    flux.Ligne("0");
  }
  flux.Ligne("0");
  flux.Entier(objet.Num_Layer);
}

}  // namespace Trait_Style
