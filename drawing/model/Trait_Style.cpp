/*
 * Gathers what drawing objects share for their outlines and their text records. For drawing,
 * Contour sets the colour and readies the dashes, and its result tells the caller whether to draw
 * dashed. For a record, EcritTete writes the opening values and EcritFin the closing ones, with
 * the object's own values in between.
 */
#include "drawing/model/Trait_Style.h"

#include <cmath>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "drawing/model/Dessine_Pointille.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/model/Palette.h"

namespace Trait_Style {

platform::Color Couleur(std::int64_t index) {
  // Tested before the cast, which would turn -1 into a huge index.
  if (index < 0) throw std::out_of_range("palette index below 0");
  return WDModule1::mColors.at(static_cast<std::size_t>(index));
}

void Pointille(bool& isPointille, Part_Rare<TPointille>& motif, bool pointille, double dl1,
               double de1, double dl2, double de2) {
  // Turning dashes off clears only the flag; the pattern keeps its values.
  if (!pointille) {
    isPointille = false;
    return;
  }
  if (!motif) motif = std::make_shared<TPointille>();
  motif->Affecte(dl1, de1, dl2, de2);
  isPointille = true;
}

bool Tirete(bool isPointille, const TPointille* motif, double zoom) {
  if (!isPointille) return false;
  if (!motif) throw Error_Crash::NilObjectException("dashed object without a dash pattern");
  // With gaps of 3 and 2, a zoom of 0.25 gives 0.75 and 0.5, so the line is solid; at 0.4 the
  // first gap reaches 1.2 and the dashes stay.
  return !motif->TropPetit(zoom);
}

bool Contour(platform::Graphics& g, std::int64_t cLine, bool isPointille,
             const TPointille* motif, double zoom) {
  g.setForeColor(Couleur(cLine));
  const bool tirete = Tirete(isPointille, motif, zoom);
  if (tirete) Dessine_Pointille::Init_Dessin_Pointille(*motif);
  return tirete;
}

double Largeur(double epTrait, double zoom) {
  const double w = zoom * epTrait;
  // The width never falls below one unit, so a thin pen still shows when zoomed far out.
  return w < 1 ? 1 : w;
}

BoiteEcran SurEcran(const Objet_Dessin& o, std::int64_t deltax, std::int64_t deltay,
                    double zoom) {
  const double ox = static_cast<double>(deltax), oy = static_cast<double>(deltay);
  // The size is rounded from the unshifted extent, not from the rounded corners, so it stays the
  // same wherever the sheet is scrolled. At zoom 1, an extent from 0.4 to 1.6 starts at 0 and is 1
  // wide.
  return {std::round((o.Min_x + ox) * zoom), std::round((o.Min_y + oy) * zoom),
          std::round(zoom * (o.Max_x - o.Min_x)), std::round(zoom * (o.Max_y - o.Min_y))};
}

void EcritTete(FluxTexte& flux, std::string_view code, double epTrait, std::int64_t cLine,
               const Objet_Dessin& objet) {
  flux.Ligne(code);
  flux.Reel(epTrait);
  flux.Reel(objet.Ech_Obj);
  flux.Entier(cLine);
}

void EcritCoins(FluxTexte& flux, const Objet_Dessin& objet) {
  flux.Reel(objet.LPoints.at(0).x);
  flux.Reel(objet.LPoints.at(0).y);
  flux.Reel(objet.LPoints.at(1).x);
  flux.Reel(objet.LPoints.at(1).y);
}

void EcritBoite(FluxTexte& flux, std::string_view code, double epTrait, std::int64_t cLine,
                std::int64_t cFond, bool rempli, const Objet_Dessin& objet) {
  EcritTete(flux, code, epTrait, cLine, objet);
  EcritCoins(flux, objet);
  flux.Entier(cFond);
  flux.Booleen(rempli);
}

void EcritFin(FluxTexte& flux, bool isPointille, const TPointille* motif,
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
  // Only the first entry of Num_Group is written, and an ungrouped object has no group line after
  // its "0".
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
