#include "ui/Images.h"

#include <QPainter>

#include <map>

// Out of any namespace, as the resource initialiser requires. The resources sit in a static
// library: nothing else refers to them, so the linker would drop them without this call.
static void Initialise_Ressources() { Q_INIT_RESOURCE(corvane); }

namespace ui {

const QImage& Image(const QString& nom) {
  static std::map<QString, QImage> images;
  static const bool pret = (Initialise_Ressources(), true);
  (void)pret;
  auto it = images.find(nom);
  if (it == images.end()) it = images.emplace(nom, QImage(QStringLiteral(":/%1.png").arg(nom))).first;
  return it->second;
}

Canevas_Image::Canevas_Image(QWidget* parent, const char* image)
    : QWidget(parent), image_(QString::fromUtf8(image)) {
  setFocusPolicy(Qt::NoFocus);
}

void Canevas_Image::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Image(image_));
}

}  // namespace ui
