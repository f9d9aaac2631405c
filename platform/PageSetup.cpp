/*
 * Holds the page as one QPageLayout and works out sizes, edges and orientation from it on each
 * call, so they follow a change of layout at once. The resolutions and their limits are plain
 * numbers beside it. The settings string carries both to storage and back, while applyTo and
 * takeFrom exchange them with a QPrinter, which gets the limits but gives back its actual
 * resolution.
 */
#include "platform/PageSetup.h"

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <cmath>

namespace platform {

namespace {
// 17 significant digits are enough for a double to be read back exactly.
QString num(double v) { return QString::number(v, 'g', 17); }
}  // namespace

PageSetup::PageSetup()
    : layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
              QPageLayout::Point) {
  // In standard mode the printable area is the paper less its margins: A4 is 595 x 842 points, so
  // width() gives 559 and height() 806.
  layout_.setMode(QPageLayout::StandardMode);
}

int PageSetup::pageWidth() const {
  return int(std::lround(layout_.fullRectPoints().width()));
}
int PageSetup::pageHeight() const {
  return int(std::lround(layout_.fullRectPoints().height()));
}
int PageSetup::pageLeft() const {
  // The printable area starts at 0, so a left margin of 18 puts the paper's edge at -18.
  return -int(std::lround(layout_.marginsPoints().left()));
}
int PageSetup::pageTop() const {
  return -int(std::lround(layout_.marginsPoints().top()));
}
int PageSetup::width() const { return int(std::lround(layout_.paintRectPoints().width())); }
int PageSetup::height() const { return int(std::lround(layout_.paintRectPoints().height())); }

Orientation PageSetup::orientation() const {
  return layout_.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                         : Orientation::Portrait;
}

void PageSetup::setOrientation(Orientation o) {
  layout_.setOrientation(o == Orientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
}

void PageSetup::setResolution(int horizontal, int vertical) {
  // Zero or a negative number leaves that axis as it was.
  if (horizontal > 0) hRes_ = horizontal;
  if (vertical > 0) vRes_ = vertical;
}

void PageSetup::setLayout(const QPageLayout& layout) {
  if (layout.isValid()) layout_ = layout;
}

// "CorvanePage1;<paper id>;<width pt>;<height pt>;<P|L>;<margins l t r b, pt>;<h dpi>;<v dpi>;
// <max h dpi>;<max v dpi>": the paper is kept by size as well as by name, so a custom size
// comes back too.
std::string PageSetup::settingsString() const {
  // The size of the unturned sheet: the orientation is saved apart, as P or L, and turns it again
  // on reading.
  const QSizeF paper = layout_.pageSize().size(QPageSize::Point);
  const QMarginsF m = layout_.margins(QPageLayout::Point);
  QStringList parts{QStringLiteral("CorvanePage1"),
                    layout_.pageSize().key(),
                    num(paper.width()),
                    num(paper.height()),
                    layout_.orientation() == QPageLayout::Landscape ? "L" : "P",
                    num(m.left()),
                    num(m.top()),
                    num(m.right()),
                    num(m.bottom()),
                    QString::number(hRes_),
                    QString::number(vRes_),
                    QString::number(maxHRes_),
                    QString::number(maxVRes_)};
  return parts.join(';').toStdString();
}

bool PageSetup::setSettingsString(const std::string& settings) {
  const QStringList parts = QString::fromStdString(settings).split(';');
  if (parts.size() != 13 || parts[0] != QLatin1String("CorvanePage1")) return false;
  double v[13] = {};
  // Fields 1 and 4, the paper id and the orientation letter, are not numbers.
  for (int i : {2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
    bool ok = false;
    v[i] = QLocale::c().toDouble(parts[i], &ok);
    if (!ok || !std::isfinite(v[i])) return false;
  }
  if (v[2] <= 0 || v[3] <= 0 || (parts[4] != "P" && parts[4] != "L")) return false;
  // The paper is found from its size alone, the id being left unread; FuzzyMatch lets a size
  // slightly off still match a standard paper.
  QPageSize size(QSizeF(v[2], v[3]), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
  if (!size.isValid()) return false;
  QPageLayout layout(size, parts[4] == "L" ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(v[5], v[6], v[7], v[8]), QPageLayout::Point);
  layout.setMode(QPageLayout::StandardMode);
  if (!layout.isValid()) return false;
  // Every check that can refuse the text comes before this assignment, so a refusal leaves the
  // object unchanged.
  layout_ = layout;
  // A resolution below 1 becomes 72, but the limits are kept as read, so that -1 survives.
  hRes_ = int(v[9]) > 0 ? int(v[9]) : 72;
  vRes_ = int(v[10]) > 0 ? int(v[10]) : 72;
  maxHRes_ = int(v[11]);
  maxVRes_ = int(v[12]);
  return true;
}

void PageSetup::applyTo(QPrinter& printer) const {
  // QPrinter takes one resolution for both axes, so the lower limit wins: 600 and 300 give 300.
  if (maxHRes_ > 0) printer.setResolution(std::min(maxHRes_, std::max(maxVRes_, 1)));
  printer.setPageLayout(layout_);
}

void PageSetup::takeFrom(const QPrinter& printer) {
  // setLayout ignores an invalid layout; the resolution is taken even then.
  setLayout(printer.pageLayout());
  const int dpi = printer.resolution();
  setResolution(dpi, dpi);
}

}  // namespace platform
