#pragma once
// The plane point of the drawing model, in points (1/72 inch), x to the right, y downwards.

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
