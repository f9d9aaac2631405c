// Newton's method in two unknowns for the ellipse solvers.
#include <cmath>
#include <utility>

#include "drawing/geometry/Geometrie.h"
#include "platform/core/Services.h"

namespace Geometrie {

NewtonRun newton(const NewtonSystem& s, XY start, double tol, int maxSteps) {
  double X = start.x;
  double Y = start.y;
  int n = 0;
  for (;;) {
    double j11 = s.df1x(X, Y);
    double j12 = s.df1y(X, Y);
    double j21 = s.df2x(X, Y);
    double j22 = s.df2y(X, Y);
    double f1 = s.fonction1(X, Y);
    double f2 = s.fonction2(X, Y);
    // The larger of the two first-column entries is the pivot (the rows exchanged when it is
    // J21): with J11 alone, a point level with a circle's centre, or above an ellipse's centre,
    // made the pivot vanish though the system is regular. The step is the same either way.
    if (std::fabs(j21) > std::fabs(j11)) {
      std::swap(j11, j21);
      std::swap(j12, j22);
      std::swap(f1, f2);
    }
    // A pivot that vanishes or is undefined ends the run before any division by it.
    if (j11 == 0 || std::isnan(j11)) return {NewtonEnd::Abandoned, {}, n};
    const double d = j22 - j12 * j21 / j11;
    if (d == 0 || std::isnan(d)) return {NewtonEnd::Abandoned, {}, n};
    const double dY = (-f2 + j21 * f1 / j11) / d;
    const double dX = (-f1 - j12 * dY) / j11;
    const double nx = X + dX;
    const double ny = Y + dY;
    ++n;
    // Written so that a change that is not a number never counts as converged.
    const bool converged = std::fabs(nx - X) <= tol && std::fabs(ny - Y) <= tol;
    X = nx;
    Y = ny;
    if (converged && n <= maxSteps) return {NewtonEnd::Converged, {X, Y}, n};
    if (n > maxSteps) return {NewtonEnd::StepLimit, {}, n};
  }
}

bool newtonAutour(const NewtonSystem& s, double xc, double yc, double departX, double departY,
                  double tol, double& solx, double& soly) {
  const NewtonRun run = newton(s, {departX - xc, departY - yc}, tol);
  if (run.end == NewtonEnd::StepLimit) platform::services().beep();
  if (run.end != NewtonEnd::Converged) return false;
  solx = run.solution.x + xc;
  soly = run.solution.y + yc;
  return true;
}

}  // namespace Geometrie
