#pragma once
// Paints a sheet as the program shows and prints it, for a person to look at: a PNG at twice
// the size and a one-page PDF, both in $CORVANE_RENDU (else the temporary folder).
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "tests/ui/DossierRendu.h"
#include "platform/QPainterGraphics.h"

namespace rendu {

inline std::filesystem::path Dossier() { return testui::Dossier_Rendu(); }

// Returns the PNG's path; the image holds something else than white when anything was drawn.
inline std::filesystem::path Peint(WDessin& w, const std::string& nom, QImage* image = nullptr) {
  WDModule1::Activ_FDessin = &w;
  w.deltax = w.deltay = 0;
  w.Coef_Zoom = 2;
  QImage img(int(w.Largeur_Dessin * 2), int(w.Hauteur_Dessin * 2), QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    platform::QPainterGraphics g(&img);
    w.Dessine_All(g);
  }
  const auto png = Dossier() / (nom + ".png");
  img.save(QString::fromStdString(png.string()));
  if (image) *image = img;

  QPdfWriter pdf(QString::fromStdString((Dossier() / (nom + ".pdf")).string()));
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                w.Largeur_Dessin > w.Hauteur_Dessin ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
  pdf.setResolution(72);
  w.Coef_Zoom = 1;
  {
    platform::QPainterGraphics g(&pdf);
    w.Dessine_All(g);
  }
  return png;
}

// Each layer of the sheet as a page of its own, painted as `prefixe` and its number from 1;
// true when every page's picture was written.
inline bool Peint_Pages(WDessin& w, const std::string& prefixe) {
  bool ecrites = true;
  for (std::size_t c = 0; c < w.Tab_Layers.size(); ++c) {
    for (std::size_t k = 0; k < w.Tab_Layers.size(); ++k) w.Tab_Layers[k]->Fl_Visible = k == c;
    ecrites = std::filesystem::exists(Peint(w, prefixe + std::to_string(c + 1))) && ecrites;
  }
  for (auto& l : w.Tab_Layers) l->Fl_Visible = true;
  return ecrites;
}

// A part of the sheet, from (x, y) and `largeur` x `hauteur` points, enlarged `zoom` times.
inline std::filesystem::path Loupe(WDessin& w, const std::string& nom, double x, double y,
                                   double largeur, double hauteur, double zoom) {
  WDModule1::Activ_FDessin = &w;
  w.deltax = std::int64_t(-x);
  w.deltay = std::int64_t(-y);
  w.Coef_Zoom = zoom;
  QImage img(int(largeur * zoom), int(hauteur * zoom), QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    platform::QPainterGraphics g(&img);
    w.Dessine_All(g);
  }
  w.deltax = w.deltay = 0;
  const auto png = Dossier() / (nom + ".png");
  img.save(QString::fromStdString(png.string()));
  return png;
}

// Whether any pixel of the picture is not white.
inline bool Dessine(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
  return false;
}

}  // namespace rendu
