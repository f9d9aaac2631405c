#include "platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <tuple>

namespace platform {

namespace {

// The corner that keeps a window of `size` inside `ecran`, as near `p` as it can.
QPoint Dans_Ecran(QPoint p, const QSize& size, const QRect& ecran) {
  const int x = std::max(ecran.left(), std::min(p.x(), ecran.left() + ecran.width() - size.width()));
  const int y = std::max(ecran.top(), std::min(p.y(), ecran.top() + ecran.height() - size.height()));
  return {x, y};
}

QPoint Coin_Au_Centre(const QRect& dessous, const QSize& size) {
  return {dessous.left() + (dessous.width() - size.width()) / 2,
          dessous.top() + (dessous.height() - size.height()) / 2};
}

long long Aire(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

}  // namespace

QPoint Place_A_Cote(const QRect& garde, const QSize& size, const QRect& ecran) {
  const int e = Ecart_Entre_Fenetres;
  // Level with the kept window's top (left and right) or left edge (below and above), slid
  // along that side into the screen.
  const std::array<QPoint, 4> cotes = {
      QPoint(garde.right() + 1 + e, garde.top()),
      QPoint(garde.left() - e - size.width(), garde.top()),
      QPoint(garde.left(), garde.bottom() + 1 + e),
      QPoint(garde.left(), garde.top() - e - size.height()),
  };
  // Each side held inside the screen; the first that then covers nothing of the kept window,
  // else the one that covers least of it.
  std::tuple<long long, std::size_t> meilleur{Aire(garde) + 1, 0};
  QPoint choisi = Dans_Ecran(cotes[0], size, ecran);
  for (std::size_t i = 0; i < cotes.size(); ++i) {
    const QPoint p = Dans_Ecran(cotes[i], size, ecran);
    const std::tuple<long long, std::size_t> prix{Aire(QRect(p, size).intersected(garde)), i};
    if (prix < meilleur) {
      meilleur = prix;
      choisi = p;
    }
  }
  return choisi;
}

QPoint Place_Au_Centre(const QRect& dessous, const QSize& size, const QRect& ecran) {
  return Dans_Ecran(Coin_Au_Centre(dessous, size), size, ecran);
}

bool Tient_Au_Centre(const QRect& dessous, const QSize& size, const QRect& ecran) {
  return ecran.contains(QRect(Coin_Au_Centre(dessous, size), size));
}

QRect Aire_Ecran(const QWidget* w) {
  if (const QScreen* s = w ? w->screen() : nullptr) return s->availableGeometry();
  if (const QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
  return {};
}

}  // namespace platform
