#include "drawing/model/Dessine_Pointille.h"

#include "base/Error_Crash.h"
#include "drawing/model/TPointille.h"

namespace Dessine_Pointille {

void Init_Dessin_Pointille(const TPointille& motif) {
  LPointilleDP_de1 = motif.de1;
  LPointilleDP_de2 = motif.de2;
  LPointilleDP_dl1 = motif.dl1;
  LPointilleDP_dl2 = motif.dl2;
  Pas = motif.dl1 + motif.de1 + motif.dl2 + motif.de2;
  encours = 0;
  L_Des = 0;
}

void Init_Dessin_Pointille(const std::shared_ptr<TPointille>& motif) {
  // An object without a pattern is a fault of its caller, whose handler reports it.
  if (!motif) throw Error_Crash::NilObjectException("Init_Dessin_Pointille: no dash pattern");
  Init_Dessin_Pointille(*motif);
}

}  // namespace Dessine_Pointille
