#include "platform/PageSetupQt.h"

#include <QPageSize>
#include <QPrinter>
#include <algorithm>

namespace platform {

QPageLayout toPageLayout(const PageSetup& setup) {
  QPageSize size(QSizeF(setup.paperWidth(), setup.paperHeight()), QPageSize::Point, QString(),
                 QPageSize::FuzzyMatch);
  const Margins& m = setup.margins();
  QPageLayout layout(size, setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(m.left, m.top, m.right, m.bottom), QPageLayout::Point);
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
  const QMarginsF m = layout.margins(QPageLayout::Point);
  if (!next.setMargins({m.left(), m.top(), m.right(), m.bottom()})) return false;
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
