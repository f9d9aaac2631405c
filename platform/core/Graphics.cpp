#include "platform/core/Graphics.h"

namespace platform {

void FigureShape::addEdge(double x1, double y1, double x2, double y2) {
  if (points.empty() || !(points.back() == PointF{x1, y1})) points.push_back({x1, y1});
  // The edge that comes back to the first point closes the outline: no repeated point.
  if (!(points.front() == PointF{x2, y2})) points.push_back({x2, y2});
}

}  // namespace platform
