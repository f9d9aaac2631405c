/*
 * Appends segments to a texture cell and writes the cell out in that same order.
 */
#include "drawing/model/TTexture.h"

#include "base/FluxTexte.h"
#include "base/Garde.h"

void TTexture::New_Line(double x1, double y1, double x2, double y2) {
  Garde("TTexture:New_Line", [&] {
    TLine& l = TabLines.emplace_back();
    l.Affecte(x1, y1, x2, y2);
  });
}

void TTexture::Fichier_Texte(FluxTexte& flux) const {
  Garde("TTexture:Fichier_Texte", [&] {
    // The size is made signed before the subtraction, so that an empty cell gives -1 and not a
    // wrapped unsigned value.
    flux.Entier(static_cast<long long>(TabLines.size()) - 1);
    flux.Reel(Pasdeduplication.x);
    flux.Reel(Pasdeduplication.y);
    for (const TLine& l : TabLines) {
      flux.Reel(l.Pt1.x);
      flux.Reel(l.Pt1.y);
      flux.Reel(l.Pt2.x);
      flux.Reel(l.Pt2.y);
    }
  });
}
