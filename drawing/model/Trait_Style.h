#pragma once
// What the outlined objects (rectangle, oval, rounded rectangle, texture) share of their line
// style: the palette lookup, the dash pattern they own, and the tail of their file record.
#include <cstdint>
#include <memory>

#include "drawing/model/TPointille.h"
#include "platform/core/Graphics.h"

class FluxTexte;
class Objet_Dessin;

namespace Trait_Style {

// The palette entry of an index; an index outside the palette is a run-time failure
// (std::out_of_range), which the drawing handler reports.
platform::Color Couleur(std::int64_t index);

// Switching dashes off keeps the pattern, so that switching them on again reuses it.
void Pointille(bool& isPointille, std::shared_ptr<TPointille>& motif, bool pointille, double dl1,
               double de1, double dl2, double de2);

// Whether the outline is drawn dashed at this zoom: dashed, and one gap at least a device unit
// long. A dashed object without a pattern is a run-time failure.
bool Tirete(bool isPointille, const std::shared_ptr<TPointille>& motif, double zoom);

// The dash block, the group block, "0" and the layer, as every object record ends.
void EcritFin(FluxTexte& flux, bool isPointille, const std::shared_ptr<TPointille>& motif,
              const Objet_Dessin& objet);

}  // namespace Trait_Style
