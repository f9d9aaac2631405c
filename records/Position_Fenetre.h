#pragma once
// A saved window position, in screen points.

struct Position_Fenetre {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
