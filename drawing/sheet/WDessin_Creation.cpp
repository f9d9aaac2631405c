// The creation operations of the sheet: each makes one object, gives it its points and style,
// puts it on the active layer at the sheet's scale, computes its box and appends it.
#include <memory>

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
#include "drawing/model/TFleche.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"

namespace {

template <class T>
void Coins(T& o, double x1, double y1, double x2, double y2) {
  o.LPoints.at(0) = {x1, y1};
  o.LPoints.at(1) = {x2, y2};
}

// A new outlined shape with its pen, line colour and fill.
template <class T>
std::shared_ptr<T> Forme(Reserve_Objets& reserve, double epaisseur, std::int64_t cline,
                         std::int64_t cfond, bool rempli) {
  auto o = reserve.Nouveau<T>();
  o->Ep_Trait = epaisseur;
  o->CLine = cline;
  o->CFond = cfond;
  o->Rempli = rempli;
  return o;
}

// The same for a shape drawn in the box of two corners.
template <class T>
std::shared_ptr<T> Boite(Reserve_Objets& reserve, double x1, double y1, double x2, double y2,
                         double epaisseur, std::int64_t cline, std::int64_t cfond, bool rempli) {
  auto o = Forme<T>(reserve, epaisseur, cline, cfond, rempli);
  Coins(*o, x1, y1, x2, y2);
  return o;
}

}  // namespace

std::int64_t WDessin::Couleur_Calque(std::int64_t couleur) const {
  const Layer& l = Calque(Actif_Layer);
  return l.Fl_Color ? l.Couleur : couleur;
}

// Dim_Liste is raised only once the object is whole, so that a failure never leaves it
// counting an object that is not in the list.
void WDessin::Ajoute(const std::shared_ptr<Objet_Dessin>& o) {
  o->Ech_Obj = echelleDonnee_(Echelle);
  Calque(Actif_Layer);  // the active layer must exist before an object is put on it
  o->Num_Layer = Actif_Layer;
  o->Min_Max();
  Liste_Objet.push_back(o);
  ++Dim_Liste;
}

void WDessin::Add_Line(double x1, double y1, double x2, double y2, double epaisseur,
                       std::int64_t couleur, bool flecheGauche, bool flecheDroite) {
  Garde("WDessin:Add_Line", [&] {
    auto o = reserve_.Nouveau<Objet_Line>();
    o->Ep_Trait = epaisseur;
    o->CLine = Couleur_Calque(couleur);
    Coins(*o, x1, y1, x2, y2);
    if (flecheGauche || flecheDroite) {
      if (!WDModule1::DFleche) throw Error_Crash::NilObjectException("WDModule1::DFleche");
      auto f = std::make_shared<TFleche>();
      f->Type = WDModule1::DFleche->Type;
      f->Angle = WDModule1::DFleche->Angle;
      f->Longueur = WDModule1::DFleche->Longueur;
      f->A_gauche = flecheGauche;
      f->A_droite = flecheDroite;
      o->Fleche = f;
    }
    Ajoute(o);
  });
}

void WDessin::Add_Oval(double x1, double y1, double x2, double y2, double epaisseur,
                       std::int64_t cline, std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_Oval", [&] {
    Ajoute(Boite<Objet_Oval>(reserve_, x1, y1, x2, y2, epaisseur, Couleur_Calque(cline), cfond,
                              rempli));
  });
}

void WDessin::Add_Rect(double x1, double y1, double x2, double y2, double epaisseur,
                       std::int64_t cline, std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_Rect", [&] {
    Ajoute(Boite<Objet_Rect>(reserve_, x1, y1, x2, y2, epaisseur, Couleur_Calque(cline), cfond,
                              rempli));
  });
}

void WDessin::Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2,
                        double epaisseur, std::int64_t cline, std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_RRect", [&] {
    auto o = Boite<Objet_RRect>(reserve_, x1, y1, x2, y2, epaisseur, Couleur_Calque(cline),
                                cfond, rempli);
    o->Diam1 = diam1;
    o->Diam2 = diam2;
    Ajoute(o);
  });
}

void WDessin::Add_String(const std::string& texte, double x, double y, std::int64_t taille,
                         std::int64_t alignement, bool gras, bool italique, bool souligne,
                         std::int64_t couleur, std::int64_t cfond, const std::string& police,
                         bool fond, double angle) {
  Garde("WDessin:Add_String", [&] {
    auto o = reserve_.Nouveau<Objet_String>();
    o->Texte = texte;
    o->Font = police;
    o->CLine = Couleur_Calque(couleur);
    o->CFond = cfond;
    o->Ep_Trait = tailleDonnee_(static_cast<double>(taille));
    o->Option2 = alignement;
    o->Rempli = fond;
    o->RotAngle = angle;
    o->Option1 = (gras ? 2 : 0) + (italique ? 3 : 0) + (souligne ? 4 : 0);
    o->Place_Texte(texte, x, y, taille, gras, italique, souligne);
    Ajoute(o);
  });
}

void WDessin::Add_Pict(std::shared_ptr<const platform::Image> image, std::int64_t x1,
                       std::int64_t y1, std::int64_t x2, std::int64_t y2, const std::string& nom) {
  Garde("WDessin:Add_Pict", [&] {
    auto o = std::make_shared<Objet_Picture>();
    o->MPict = std::move(image);
    Coins(*o, static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
          static_cast<double>(y2));
    o->Texte = nom;
    Ajoute(o);
  });
}

void WDessin::Add_Polygon(double x, double y, double epaisseur, std::int64_t cline,
                          std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_Polygon", [&] {
    auto o = Forme<Objet_Polygon>(reserve_, epaisseur, Couleur_Calque(cline), cfond, rempli);
    o->LPoints.assign(1, Point{x, y});
    Ajoute(o);
  });
}

void WDessin::Add_Arc(double cx, double cy, double rayon, double debut, double balayage,
                      double epaisseur, std::int64_t cline, std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_Arc", [&] {
    auto o = Forme<Objet_Arc>(reserve_, epaisseur, Couleur_Calque(cline), cfond, rempli);
    o->LPoints.resize(3);
    o->LPoints[0] = {cx, cy};
    o->LPoints[1] = {rayon, debut};
    o->LPoints[2] = {balayage, 0};
    Ajoute(o);
  });
}

void WDessin::Add_Spline(double x1, double y1, double x2, double y2, double epaisseur,
                         std::int64_t cline, std::int64_t cfond, bool rempli) {
  Garde("WDessin:Add_Spline", [&] {
    auto o = Forme<Objet_Spline>(reserve_, epaisseur, Couleur_Calque(cline), cfond, rempli);
    // The second point twice: the curve of two points, ready for a third.
    o->LPoints = {Point{x1, y1}, Point{x2, y2}, Point{x2, y2}};
    Ajoute(o);
  });
}

// No handler of its own: a failure goes to the caller. The box is left as it was; whoever
// uses the polygon brings it up to date.
void WDessin::Add_PointToPolygon(double x, double y) {
  Objet_Dessin* o = Liste_Objet.at(static_cast<std::size_t>(Dim_Liste)).get();
  if (auto* p = dynamic_cast<Objet_Polygon*>(o)) p->LPoints.push_back(Point{x, y});
}

void WDessin::Pointille_Object(std::int64_t index, double dl1, double de1, double dl2,
                               double de2) {
  Garde("WDessin:Pointille_Object", [&] {
    if (index > 0 && index <= Dim_Liste) Objet(index).AISPointille(true, dl1, de1, dl2, de2);
  });
}

void WDessin::Pointille_Object(double dl1, double de1, double dl2, double de2) {
  Pointille_Object(Dim_Liste, dl1, de1, dl2, de2);
}
