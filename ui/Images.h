#pragma once
// The program's own pictures, compiled in: "LogoCorvane", "DessinCoupeFeu".

#include <QPixmap>
#include <QString>

namespace ui {

// The picture of that name, loaded once and kept; a null picture when there is none.
const QPixmap& Image(const QString& nom);

}  // namespace ui
