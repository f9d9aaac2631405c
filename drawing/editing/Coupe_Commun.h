#pragma once
// What the line cuts share: the line at an index, moving its ends, marking it, and copying it.
#include <cstddef>
#include <cstdint>

#include "base/Error_Crash.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/geometry/Point.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/sheet/WDessin.h"

namespace coupe {

inline Objet_Dessin& Objet(WDessin& w, std::int64_t i) {
  const auto& o = w.Liste_Objet.at(static_cast<std::size_t>(i));
  if (!o) throw Error_Crash::NilObjectException("Liste_Objet");
  return *o;
}

template <class T>
const T& Exige(const T* o) {
  if (!o) throw Error_Crash::NilObjectException("no shape");
  return *o;
}

inline Point& Debut(Objet_Dessin& l) { return l.LPoints.at(0); }
inline Point& Fin(Objet_Dessin& l) { return l.LPoints.at(1); }

// An end takes a crossing's coordinates; the line keeps its own point.
inline void Va(Point& p, Geometrie::XY c) {
  p.x = c.x;
  p.y = c.y;
}

inline double Carre(const Point& p, Geometrie::XY c) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y); }

// Appends a copy of the line at `index` and answers it.
inline Objet_Dessin& Copie(WDessin& w, std::int64_t index) {
  w.Clone_Objet(index, false);
  return Objet(w, w.Dim_Liste);
}

// The line handed to the crossing searches through the registers.
inline void Vers_Registres(Objet_Dessin& l) {
  Geometrie::CX1 = Debut(l).x;
  Geometrie::CY1 = Debut(l).y;
  Geometrie::CX2 = Fin(l).x;
  Geometrie::CY2 = Fin(l).y;
}

}  // namespace coupe
