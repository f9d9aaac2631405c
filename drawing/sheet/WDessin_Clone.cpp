// Cloning: a copy of an object appended as the sheet's last object. The copy owns its points,
// its dash pattern, its arrow heads and its segment arrays; only a picture's image is shared.
#include <memory>
#include <stdexcept>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/model/Objet_Arc.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_Picture.h"
#include "drawing/model/Objet_Polygon.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_Spline.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/Objet_Texture.h"
#include "drawing/sheet/WDessin.h"

namespace {

// What every copy takes of the base: the scale and the first group number; no handle caught.
void Base(const Objet_Dessin& s, Objet_Dessin& c) {
  c.Modif = false;
  c.Ech_Obj = s.Ech_Obj;
  if (s.IsGrouped) {
    c.IsGrouped = true;
    c.Num_Group.at(0) = s.Num_Group.at(0);
  }
  c.x_modif = -1;
  c.y_modif = -1;
}

// The points 0 to n - 1, by value (the copy's own Points).
void Points(const Objet_Dessin& s, Objet_Dessin& c, std::size_t n) {
  c.LPoints.resize(n);
  for (std::size_t i = 0; i < n; ++i) c.LPoints[i] = s.LPoints.at(i);
}

// A dashed source gives a pattern of the copy's own; an undashed one none, whatever it holds.
template <class T>
void Tirets(const T& s, T& c) {
  if (!s.IsPointille) return;
  if (!s.SPointille) throw Error_Crash::NilObjectException("SPointille");
  c.IsPointille = true;
  c.SPointille = std::make_shared<TPointille>(*s.SPointille);
}

// The style of the outlined shapes: pen, fill, colours and dashes.
template <class T>
void Contour(const T& s, T& c) {
  c.Ep_Trait = s.Ep_Trait;
  c.Rempli = s.Rempli;
  c.CLine = s.CLine;
  c.CFond = s.CFond;
  Tirets(s, c);
}

// A new object of the source's class with the base's share and the first n points.
template <class T>
std::shared_ptr<T> Nouvelle(const Objet_Dessin& s, std::size_t n) {
  auto c = std::make_shared<T>();
  Base(s, *c);
  Points(s, *c, n);
  return c;
}

// The copy of an outlined shape: base, its first n points and its style.
template <class T>
std::shared_ptr<T> Copie_Forme(const T& s, std::size_t n) {
  auto c = Nouvelle<T>(s, n);
  Contour(s, *c);
  return c;
}

std::shared_ptr<Objet_Dessin> Copie(const Objet_Dessin& s) {
  if (auto* l = dynamic_cast<const Objet_Line*>(&s)) {
    auto c = Nouvelle<Objet_Line>(s, 2);
    c->Ep_Trait = l->Ep_Trait;
    c->CLine = l->CLine;
    Tirets(*l, *c);
    if (l->Fleche) c->Fleche = std::make_shared<TFleche>(*l->Fleche);
    return c;
  }
  if (auto* r = dynamic_cast<const Objet_Rect*>(&s)) return Copie_Forme(*r, 2);
  if (auto* r = dynamic_cast<const Objet_RRect*>(&s)) {
    auto c = Copie_Forme(*r, 2);
    c->Diam1 = r->Diam1;
    c->Diam2 = r->Diam2;
    return c;
  }
  if (auto* o = dynamic_cast<const Objet_Oval*>(&s)) return Copie_Forme(*o, 2);
  if (auto* t = dynamic_cast<const Objet_String*>(&s)) {
    auto c = Nouvelle<Objet_String>(s, 2);
    c->Ep_Trait = t->Ep_Trait;
    c->Font = t->Font;
    c->Option1 = t->Option1;
    c->Option2 = t->Option2;
    c->Rempli = t->Rempli;
    c->Texte = t->Texte;
    c->RotAngle = t->RotAngle;
    c->CLine = t->CLine;
    c->CFond = t->CFond;
    return c;
  }
  if (auto* a = dynamic_cast<const Objet_Arc*>(&s)) return Copie_Forme(*a, 3);
  if (auto* p = dynamic_cast<const Objet_Polygon*>(&s)) return Copie_Forme(*p, s.LPoints.size());
  if (auto* p = dynamic_cast<const Objet_Spline*>(&s)) {
    // The outline is not taken: the copy's Min_Max computes its own from the copied vertices.
    return Copie_Forme(*p, s.LPoints.size());
  }
  if (auto* t = dynamic_cast<const Objet_Texture*>(&s)) {
    auto c = Nouvelle<Objet_Texture>(s, 2);
    c->Ep_Trait = t->Ep_Trait;
    c->CLine = t->CLine;
    c->Tabx = t->Tabx;
    c->Taby = t->Taby;
    // Both arrays take the bound of Tabx, as the segments are read in pairs from the two.
    c->Taby.resize(c->Tabx.size());
    Tirets(*t, *c);
    return c;
  }
  if (auto* p = dynamic_cast<const Objet_Picture*>(&s)) {
    auto c = Nouvelle<Objet_Picture>(s, 2);
    c->MPict = p->MPict;
    c->Texte = p->Texte;
    return c;
  }
  return nullptr;
}

}  // namespace

void WDessin::Clone_Objet(std::int64_t index, bool /*drapeau*/) {
  Garde("WDessin:Clone_Objet", [&] {
    if (index < 0 || index > Dim_Liste) throw std::out_of_range("object " + std::to_string(index));
    const Objet_Dessin& source = Objet(index);
    auto copie = Copie(source);
    if (!copie) throw Error_Crash::NilObjectException("object of no drawing class");
    copie->Num_Layer = source.Num_Layer;
    copie->Selected = source.Selected;
    copie->Min_Max();
    Liste_Objet.push_back(copie);
    ++Dim_Liste;
  });
}
