#pragma once
// Pictures for a person to look at: sheets painted through the Qt context into PNGs written to
// $CORVANE_RENDU, else a folder of the temporary folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <filesystem>

#include "drawing/sheet/WDessin.h"
#include "platform/QPainterGraphics.h"

namespace rendu {

inline std::filesystem::path Dossier() {
  const char* d = std::getenv("CORVANE_RENDU");
  std::filesystem::path p = d && *d ? d : std::filesystem::temp_directory_path() / "corvane-rendu";
  std::filesystem::create_directories(p);
  return p;
}

// The sheet's objects on white, w by h pixels, saved under `fichier`.
inline QImage Peins(WDessin& f, int w, int h, const char* fichier) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter painter(&img);
    platform::QPainterGraphics g(painter);
    f.Dessine_All(g);
  }
  EXPECT_TRUE(img.save(QString::fromStdString((Dossier() / fichier).string())));
  return img;
}

}  // namespace rendu
