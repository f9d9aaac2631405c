#pragma once
// The program's own pictures, compiled in: "LogoCorvane", "DessinCoupeFeu", "IconCorvane",
// "DessinPoutre", "Stop", "DessinCoupeAciers".

#include <QImage>
#include <QString>
#include <QWidget>

namespace ui {

// The picture of that name, loaded once and kept; a null picture when there is none. Kept as
// an image, which may outlive the application object at exit, as a pixmap may not.
const QImage& Image(const QString& nom);

// A canvas that paints the picture of that name at its own size from its top-left corner;
// what overflows is not seen. It takes no focus.
class Canevas_Image : public QWidget {
 public:
  Canevas_Image(QWidget* parent, const char* image);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString image_;
};

}  // namespace ui
