/*
 * Draws, hit-tests and records a picture stretched over a two-corner box. Drawing and recording
 * both go through Image, which turns an absent picture into an exception instead of a null
 * dereference.
 */
#include "drawing/model/Objet_Picture.h"

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/Trait_Style.h"
#include "platform/core/Base64.h"
#include "platform/core/Graphics.h"

namespace {
const platform::Image& Image(const std::shared_ptr<const platform::Image>& p) {
  if (!p) throw Error_Crash::NilObjectException("picture object without a picture");
  return *p;
}
}  // namespace

void Objet_Picture::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay,
                            double zoom) {
  Garde("Objet_Picture:Dessine", [&] {
    const platform::Image& image = Image(MPict);
    const Point& p0 = LPoints.at(0);
    // The position comes from the first corner and the size from the box. The whole image is used,
    // whatever its pixel size, so its proportions follow the box.
    g.drawPicture(image, (p0.x + static_cast<double>(deltax)) * zoom,
                  (p0.y + static_cast<double>(deltay)) * zoom, zoom * (Max_x - Min_x),
                  zoom * (Max_y - Min_y), 0, 0, image.width(), image.height());
  });
}

void Objet_Picture::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_Picture:Fichier_Texte2", [&] {
    // Fetched before the first line is written, so an absent picture throws without leaving half a
    // record.
    const platform::Image& image = Image(MPict);
    flux.Ligne("6");
    flux.Ligne("1");  // where a rectangle writes its line width
    flux.Reel(Ech_Obj);
    flux.Ligne("1");  // where a rectangle writes its outline colour
    Trait_Style::EcritCoins(flux, *this);
    // The encoded PNG takes a varying number of lines, so it is bracketed by two marker lines.
    flux.Ligne("String_Picture");
    flux.Ligne(platform::encodeBase64(image.toPng(), 76, "\n"));
    flux.Ligne("The_End");
    Trait_Style::EcritFin(flux, false, nullptr, *this);  // never dashed
  });
}

bool Objet_Picture::DoExtremite_Near(double capture) {
  return Garde("Objet_Picture:Extremite_Near", [&] {
    return Boite_Deux_Coins::Coins(*this, capture);
  });
}

bool Objet_Picture::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_Picture:Clic_on", [&] {
    // The whole box counts, transparent parts of the picture included.
    return Test_PtInObjet(x, y, tolerance);
  });
}
