/*
 * Lays families of parallel lines across a box by moving the two ends of a line along the box's
 * edges, one stride per line. Marche checks the spacings, folds the angle and runs a Famille for
 * the rising angle, the falling one or both. Depart sets the starting corners and step lengths;
 * Parcours then repeats Pas, which advances both ends and hands the line to pose. The ends and
 * their steps are the state carried from one stride to the next.
 */
#include "drawing/geometry/Hachure_Marche.h"

#include <cmath>

#include "drawing/geometry/Geometrie.h"

namespace Hachure {

namespace {

using Geometrie::Pi;

// Whole degrees of an angle, toward zero: 0 is the horizontal case, 90 the vertical one.
int Degres(double a) { return int(std::abs(a / Pi * 180)); }

// Angles below 91 degrees either way pass unchanged; beyond that, 135 becomes −45 and −135 becomes
// 45.
double Replie(double a) {
  if (Degres(a) <= 90) return a;
  a = std::fmod(a, Pi);  // within (−π, π)
  if (a > Geometrie::PiSur2) a -= Pi;
  if (a < -Geometrie::PiSur2) a += Pi;
  return a;
}

// One end of the current line and its steps; a zero step means that the end does not move along
// that axis.
struct Extremite {
  double x = 0, y = 0;
  double pasX[2] = {0, 0};  // per spacing: [0] space1, [1] space2
  double pasY[2] = {0, 0};
};

class Famille {
 public:
  Famille(double x1, double y1, double x2, double y2, double a, double space1, double space2,
          Variante variante, const PoseLigne& pose)
      : x1_(x1), y1_(y1), x2_(x2), y2_(y2), a_(a), montante_(a > 0), w_(Degres(a)),
        variante_(variante), pose_(pose) {
    espace_[0] = space1;
    espace_[1] = space2;
    Depart();
  }

  // Spacings alternate when the second is positive. Once all steps are zero a further stride would
  // lay the same line again, so the walk stops.
  void Parcours() {
    for (;;) {
      if (!Pas(0) || Epuise(0)) return;
      if (espace_[1] > 0 && (!Pas(1) || Epuise(1))) return;
      if (Epuise(0)) return;
    }
  }

 private:
  void Depart() {
    // Lines e apart are e / cos apart along y and e / sin apart along x: at 60 degrees a spacing
    // of 5 gives steps of 10 along y.
    const double c = std::cos(a_), s = std::sin(a_);
    for (int k = 0; k < 2; ++k) {
      const double e = espace_[k];
      if (montante_) {
        if (w_ == 0) {
          A_ = Place(A_, x1_, y1_);
          B_ = Place(B_, x2_, y1_);
          A_.pasY[k] = e / c;
          B_.pasY[k] = e / c;
        } else if (w_ == 90) {
          A_ = Place(A_, x1_, y2_);
          B_ = Place(B_, x1_, y1_);
          A_.pasX[k] = e / s;
          B_.pasX[k] = e / s;
        } else {
          A_ = Place(A_, x1_, y1_);
          B_ = Place(B_, x1_, y1_);
          A_.pasY[k] = e / c;
          B_.pasX[k] = e / s;
        }
      } else {
        if (w_ == 0) {
          A_ = Place(A_, x1_, y2_);
          B_ = Place(B_, x2_, y2_);
          A_.pasY[k] = -e / c;
          B_.pasY[k] = -e / c;
        } else if (w_ == 90) {
          A_ = Place(A_, x1_, y1_);
          B_ = Place(B_, x1_, y2_);
          A_.pasX[k] = std::abs(e / s);
          B_.pasX[k] = std::abs(e / s);
        } else {
          A_ = Place(A_, x1_, y2_);
          B_ = Place(B_, x1_, y2_);
          A_.pasY[k] = -e / c;
          B_.pasX[k] = std::abs(e / s);
        }
      }
    }
  }

  static Extremite Place(Extremite e, double x, double y) {
    e.x = x;
    e.y = y;
    return e;
  }

  bool Epuise(int k) const {
    return A_.pasX[k] == 0 && A_.pasY[k] == 0 && B_.pasX[k] == 0 && B_.pasY[k] == 0;
  }

  // One stride at spacing k. False when the family ends without a line for this stride.
  bool Pas(int k) {
    // The order of the parts matters: an end that turns a corner gets its new steps after the part
    // that would apply them, so it does not move twice in one stride.
    const double e = espace_[k];
    const double c = std::cos(a_), s = std::sin(a_);
    // 1. A along x.
    if (A_.pasX[k] > 0) {
      if (A_.x + A_.pasX[k] < x2_) {
        A_.x += A_.pasX[k];
      } else {
        A_.pasX[0] = A_.pasX[1] = 0;
        if (variante_ == Variante::Boite && k == 0 && montante_) B_.pasX[0] = B_.pasX[1] = 0;
      }
    }
    // 2. A along y, turning onto the far edge y = const when its edge runs out.
    const bool avanceA = montante_ ? A_.pasY[k] > 0 : A_.pasY[k] < 0;
    if (avanceA) {
      const double y = A_.y + A_.pasY[k];
      if (montante_ ? y < y2_ : y > y1_) {
        A_.y = y;
      } else {
        if (w_ == 0) return false;
        A_.pasX[0] = montante_ ? espace_[0] / s : std::abs(espace_[0] / s);
        A_.pasX[1] = montante_ ? espace_[1] / s : std::abs(espace_[1] / s);
        // The rest of the old edge uses up part of the spacing and the remainder is spent along x.
        // With cos 0.8, sin 0.6, a spacing of 10 and 5 left in y, 4 is used and A lands 6 / 0.6 =
        // 10 from x1.
        const double x = montante_ ? x1_ + (e - (y2_ - A_.y) * c) / s
                                   : x1_ + (e - (A_.y - y1_) * c) / std::abs(s);
        if (x > x2_) return false;
        A_.pasY[0] = A_.pasY[1] = 0;
        A_.x = x;
        A_.y = montante_ ? y2_ : y1_;
      }
    }
    // 3. B along y.
    const bool avanceB = montante_ ? B_.pasY[k] > 0 : B_.pasY[k] < 0;
    if (avanceB) {
      const double y = B_.y + B_.pasY[k];
      if (montante_ ? y < y2_ : y > y1_)
        B_.y = y;
      else
        B_.pasY[0] = B_.pasY[1] = 0;
    }
    // 4. B along x, turning onto the edge x = x2 when its edge runs out.
    if (B_.pasX[k] > 0) {
      if (B_.x + B_.pasX[k] < x2_) {
        B_.x += B_.pasX[k];
      } else {
        if (w_ == 90) return false;
        B_.pasY[0] = montante_ ? espace_[0] / c : -espace_[0] / c;
        B_.pasY[1] = montante_ ? espace_[1] / c : -espace_[1] / c;
        // The same carry-over for B; s is negative in the falling family, so adding the product
        // there also reduces e.
        const double y = montante_ ? y1_ + (e - (x2_ - B_.x) * s) / c
                                   : y2_ - (e + (x2_ - B_.x) * s) / c;
        if (montante_ ? y > y2_ : y < y1_) return false;
        B_.pasX[0] = B_.pasX[1] = 0;
        B_.x = x2_;
        B_.y = y;
      }
    }
    // 5. The line of the stride.
    pose_(A_.x, A_.y, B_.x, B_.y);
    return true;
  }

  double x1_, y1_, x2_, y2_, a_;
  bool montante_;
  int w_;
  Variante variante_;
  const PoseLigne& pose_;
  double espace_[2] = {0, 0};
  Extremite A_, B_;
};

}  // namespace

bool Marche(double x1, double y1, double x2, double y2, double angle, double space1,
            double space2, bool flDouble, Variante variante, const PoseLigne& pose) {
  // Written as a negated comparison so that a NaN spacing is refused too.
  if (!(space1 > 0) || !std::isfinite(space1) || !std::isfinite(angle)) return false;
  if (!(space2 > 0) || !std::isfinite(space2)) space2 = 0;
  angle = Replie(angle);
  // With flDouble the rising family goes first: 30 gives 30 then −60, and −30 gives 60 then −30.
  // Without it only one of the two runs.
  if (angle <= 0 && flDouble) angle += Geometrie::PiSur2;
  if (angle > 0) Famille(x1, y1, x2, y2, angle, space1, space2, variante, pose).Parcours();
  if (angle >= 0 && flDouble) angle -= Geometrie::PiSur2;
  if (angle <= 0) Famille(x1, y1, x2, y2, angle, space1, space2, variante, pose).Parcours();
  return true;
}

}  // namespace Hachure
