#include "platform/PageSetupQt.h"

#include <QPageSize>
#include <QPrinter>
#include <algorithm>

namespace platform {

namespace {

// Points in one unit of a page layout. Qt rounds margins it converts to points to whole points
// (20 mm would come back as 57 points, 20.11 mm), so the margins cross between the page setup
// and Qt in the layout's own unit, converted here without rounding.
double pointsPer(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter: return 72 / 25.4;
    case QPageLayout::Point: return 1;
    case QPageLayout::Inch: return 72;
    case QPageLayout::Pica: return 12;
    case QPageLayout::Didot: return 72 / 25.4 * 0.376;
    case QPageLayout::Cicero: return 72 / 25.4 * 4.512;
  }
  return 1;
}

}  // namespace

QPageLayout toPageLayout(const PageSetup& setup) {
  QPageSize size(QSizeF(setup.paperWidth(), setup.paperHeight()), QPageSize::Point, QString(),
                 QPageSize::FuzzyMatch);
  const Margins& m = setup.margins();
  // In millimetres, the unit the page-setup dialog shows to a French user.
  const double k = pointsPer(QPageLayout::Millimeter);
  QPageLayout layout(size, setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(m.left / k, m.top / k, m.right / k, m.bottom / k),
                     QPageLayout::Millimeter);
  layout.setMode(QPageLayout::StandardMode);
  return layout;
}

bool setPageLayout(PageSetup& setup, const QPageLayout& layout) {
  if (!layout.isValid()) return false;
  PageSetup next = setup;
  const QSizeF paper = layout.pageSize().size(QPageSize::Point);
  if (!next.setPaper(layout.pageSize().key().toStdString(), paper.width(), paper.height()))
    return false;
  next.setOrientation(layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                     : Orientation::Portrait);
  const QMarginsF m = layout.margins();
  const double k = pointsPer(layout.units());
  if (!next.setMargins({m.left() * k, m.top() * k, m.right() * k, m.bottom() * k})) return false;
  setup = next;
  return true;
}

void applyPageSetup(const PageSetup& setup, QPrinter& printer) {
  if (setup.maxHorizontalResolution() > 0)
    printer.setResolution(
        std::min(setup.maxHorizontalResolution(), std::max(setup.maxVerticalResolution(), 1)));
  printer.setPageLayout(toPageLayout(setup));
}

void takePageSetup(PageSetup& setup, const QPrinter& printer) {
  setPageLayout(setup, printer.pageLayout());
  const int dpi = printer.resolution();
  setup.setResolution(dpi, dpi);
}

}  // namespace platform
