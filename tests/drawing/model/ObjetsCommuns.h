#pragma once
// What the tests of the drawing objects share: a drawing-file record cut into its lines, and an
// object's box as one value to compare.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/model/Objet_Dessin.h"

namespace essais {

// The lines of a record, one value each; every record ends with a line break.
inline std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> out;
  std::string l;
  for (char c : texte) {
    if (c == '\n') {
      out.push_back(l);
      l.clear();
    } else {
      l += c;
    }
  }
  EXPECT_TRUE(l.empty()) << "the record must end with a line break";
  return out;
}

// Min_x, Min_y, Max_x, Max_y.
inline std::vector<double> Boite(const Objet_Dessin& o) { return {o.Min_x, o.Min_y, o.Max_x, o.Max_y}; }

}  // namespace essais
