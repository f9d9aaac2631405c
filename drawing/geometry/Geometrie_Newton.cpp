// Newton's method in two unknowns for the ellipse solvers.
#include <cmath>

#include "drawing/geometry/Geometrie.h"
#include "platform/core/Services.h"

namespace Geometrie {

NewtonRun newton(const NewtonSystem& s, XY start, double tol, int maxSteps) {
  double X = start.x;
  double Y = start.y;
  int n = 0;
  for (;;) {
    const double j11 = s.df1x(X, Y);
    const double j12 = s.df1y(X, Y);
    const double j21 = s.df2x(X, Y);
    const double j22 = s.df2y(X, Y);
    const double f1 = s.fonction1(X, Y);
    const double f2 = s.fonction2(X, Y);
    // Elimination with J11 as pivot: a pivot that vanishes or is undefined ends the run
    // before any division by it.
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
