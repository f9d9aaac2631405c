#pragma once
// The sheet at another size (and zoom) for as long as a view is laid out or printed at it: a
// preview's window, a printer's resolution. Its page's size and zoom come back when the scope
// ends, however it ends, so that an exception leaves no sheet at a window's or printer's size.
#include <cstdint>
#include <optional>

#include "drawing/sheet/WDessin.h"

class Format_Provisoire {
 public:
  // The sheet `largeur` x `hauteur`, and at `zoom` where one is given (else its zoom untouched).
  Format_Provisoire(WDessin& f, std::int64_t largeur, std::int64_t hauteur, std::optional<double> zoom = std::nullopt)
      : f_(f), largeur_(f.Largeur_Dessin), hauteur_(f.Hauteur_Dessin), zoom_(f.Coef_Zoom), avec_zoom_(zoom.has_value()) {
    f.Largeur_Dessin = largeur;
    f.Hauteur_Dessin = hauteur;
    if (zoom) f.Coef_Zoom = *zoom;
  }
  ~Format_Provisoire() {
    if (avec_zoom_) f_.Coef_Zoom = zoom_;
    f_.Largeur_Dessin = largeur_;
    f_.Hauteur_Dessin = hauteur_;
  }
  Format_Provisoire(const Format_Provisoire&) = delete;
  Format_Provisoire& operator=(const Format_Provisoire&) = delete;

 private:
  WDessin& f_;
  std::int64_t largeur_, hauteur_;
  double zoom_;
  bool avec_zoom_;
};
