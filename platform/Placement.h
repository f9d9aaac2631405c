#pragma once
// Where a window opens on the screen, with respect to the window it is about: beside it, so
// that what it shows stays in sight, or centred over it. Pure rectangle arithmetic on frame
// rectangles in screen coordinates, and the free area of the screen a widget stands on.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The room left between a window and the one it opens beside, so that their edges read as two
// windows and a shadow does not fall on the other's border.
constexpr int Ecart_Entre_Fenetres = 8;

// The top-left corner of a window of `size` set beside `garde` (the window that must stay in
// sight) inside `ecran`: on its right, else its left, else below, else above, level with it
// and slid along it only as far as the screen needs. Where no side has room, the window is held
// inside the screen where it covers least of `garde`. Never off the screen, unless `size` is
// larger than the screen itself (its top-left corner is then kept on it).
QPoint Place_A_Cote(const QRect& garde, const QSize& size, const QRect& ecran);

// The top-left corner of a window of `size` centred over `dessous`, held inside `ecran`.
QPoint Place_Au_Centre(const QRect& dessous, const QSize& size, const QRect& ecran);
// Whether a window of `size` centred over `dessous` lies inside `ecran` as it is, the screen
// sliding it nowhere: over a small window near the screen's edge, a larger one would be held
// against that edge, in the corner.
bool Tient_Au_Centre(const QRect& dessous, const QSize& size, const QRect& ecran);

// The free area (without panels and docks) of the screen `w` stands on; the primary screen's
// for a widget not on any screen yet, or an empty rectangle where there is no screen.
QRect Aire_Ecran(const QWidget* w);

}  // namespace platform
