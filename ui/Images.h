#pragma once
// The program's own pictures, compiled in: "LogoCorvane", "DessinCoupeFeu", "IconCorvane",
// "DessinPoutre", "Stop", "DessinCoupeAciers".

#include <QImage>
#include <QString>

namespace ui {

// The picture of that name, loaded once and kept; a null picture when there is none. Kept as
// an image, which may outlive the application object at exit, as a pixmap may not.
const QImage& Image(const QString& nom);

}  // namespace ui
