#include "drawing/model/TTexture.h"

#include <exception>

#include "base/Error_Crash.h"
#include "base/FluxTexte.h"

void TTexture::New_Line(double x1, double y1, double x2, double y2) {
  try {
    TLine& l = TabLines.emplace_back();
    l.Affecte(x1, y1, x2, y2);
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "TTexture:New_Line");
  }
}

void TTexture::Fichier_Texte(FluxTexte& flux) const {
  try {
    flux.Entier(static_cast<long long>(TabLines.size()) - 1);
    flux.Reel(Pasdeduplication.x);
    flux.Reel(Pasdeduplication.y);
    for (const TLine& l : TabLines) {
      flux.Reel(l.Pt1.x);
      flux.Reel(l.Pt1.y);
      flux.Reel(l.Pt2.x);
      flux.Reel(l.Pt2.y);
    }
  } catch (const std::exception& e) {
    Error_Crash::Crash(e, "TTexture:Fichier_Texte");
  }
}
