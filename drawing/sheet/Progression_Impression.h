#pragma once
// What printing reports while it runs: the progress window is the desktop's (ui/), the sheet
// knows it only through this. Tests record the calls.
#include <cstdint>

class Progression_Impression {
 public:
  virtual ~Progression_Impression() = default;
  virtual void Montre() = 0;                          // printing begins
  virtual void Nombre_Pages(std::int64_t total) = 0;  // the number of page tiles
  virtual void Page(std::int64_t n) = 0;              // the tile now visited, printed or not
  virtual void Ferme() = 0;                           // printing ended, completed or cancelled
};
