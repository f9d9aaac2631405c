#pragma once
// What the outlined objects (rectangle, oval, rounded rectangle, texture) share of their line
// style: the palette lookup, the dash pattern they own, and the head and tail of their file
// record (the picture's record ends the same way).
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Part_Rare.h"
#include "drawing/model/TPointille.h"
#include "platform/core/Graphics.h"

class FluxTexte;
class Objet_Dessin;

namespace Trait_Style {

// The palette entry of an index; an index outside the palette is a run-time failure
// (std::out_of_range), which the drawing handler reports.
platform::Color Couleur(std::int64_t index);

// Switching dashes off keeps the pattern, so that switching them on again reuses it.
void Pointille(bool& isPointille, Part_Rare<TPointille>& motif, bool pointille, double dl1,
               double de1, double dl2, double de2);

// Whether the outline is drawn dashed at this zoom: dashed, and one gap at least a device unit
// long. A dashed object without a pattern is a run-time failure.
bool Tirete(bool isPointille, const TPointille* motif, double zoom);

// Takes the outline colour and, when the outline is drawn dashed at this zoom, loads the
// pattern; whether it is drawn dashed.
bool Contour(platform::Graphics& g, std::int64_t cLine, bool isPointille,
             const TPointille* motif, double zoom);

// The pen width on the device: never thinner than one unit.
double Largeur(double epTrait, double zoom);

// The object's box on the device, each value rounded: left, top, width, height.
struct BoiteEcran {
  double x, y, largeur, hauteur;
};
BoiteEcran SurEcran(const Objet_Dessin& objet, std::int64_t deltax, std::int64_t deltay,
                    double zoom);

// The record's code, the pen width, the object's scale and the outline colour, as the records
// of the outlined objects begin.
void EcritTete(FluxTexte& flux, std::string_view code, double epTrait, std::int64_t cLine,
               const Objet_Dessin& objet);
// The two corners as the points hold them.
void EcritCoins(FluxTexte& flux, const Objet_Dessin& objet);
// A box record up to its own fields: the head, the corners, the fill colour and the fill flag.
void EcritBoite(FluxTexte& flux, std::string_view code, double epTrait, std::int64_t cLine,
                std::int64_t cFond, bool rempli, const Objet_Dessin& objet);

// The dash block, the group block, "0" and the layer, as every object record ends.
void EcritFin(FluxTexte& flux, bool isPointille, const TPointille* motif,
              const Objet_Dessin& objet);

}  // namespace Trait_Style
