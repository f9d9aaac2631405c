#pragma once
// The base of every object a drawing sheet holds: its defining points, its stored bounding box,
// its layer and group, the selection and handle-drag state, and the 36 operations through
// which the sheet and the editing commands draw, cull, write, select and edit an object without
// knowing its class.
//
// Most operations only hand their arguments to a protected hook named Do and the operation's
// name (Min_Max calls DoMin_Max); a class that does not override a hook gets the default here:
// nothing done, and False, 0 or no object answered. The box tests, the alignments and
// Dessine_Line have their own body and work on the stored box alone. Dessine is virtual and
// every concrete class replaces it.
//
// Contexts: Dessine, Efface, Efface_Poignees and Dessine_Line always draw, so they take a
// context by reference. Deplace, Scale and the alignments take a pointer: a caller that only
// moves an object (redraw False) may pass none, and a hook draws only when it has one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Entier_Etroit.h"
#include "base/Liste_Entiers.h"
#include "base/Petit_Vecteur.h"
#include "base/Reel_Partage.h"
#include "drawing/geometry/Point.h"
#include "drawing/model/TPointille.h"

class FluxTexte;
namespace platform {
class Graphics;
}

// A small integer field of an object (an index, a colour, a code): read as 64 bits, kept in 32.
using Entier_Objet = Entier_Etroit<std::int32_t>;

// The defining points of an object, two of them kept in the object itself.
using Points_Objet = Petit_Vecteur<Point, 2>;

class Objet_Dessin {
 public:
  virtual ~Objet_Dessin() = default;

  // ---- Fields -------------------------------------------------------------------------------
  // The bools come last, where a derived class's first small fields can share their word: a
  // sheet holds hundreds of thousands of objects.
  // The defining points; what each index means is the class's business. Entries 0 and 1 exist
  // on a new object; a class that needs more grows the list. Two are kept in the object itself.
  Points_Objet LPoints = Points_Objet(2);
  double Max_x = 0;           // bounding box, as the last Min_Max left it (y grows down, so
  double Max_y = 0;           // Min_y is the top edge)
  double Min_x = 0;
  double Min_y = 0;
  // The group numbers; only the first is used. One small number is kept in the list's own word.
  Liste_Entiers Num_Group = {0};
  // The sheet's scale when the object was made: a sheet has one scale, so its objects share
  // one copy of it.
  Reel_Partage Ech_Obj;
  // Small numbers kept in 32 bits, so that they and the bools share two words: a run holds a
  // million objects.
  Entier_Objet Num_Layer = 0; // index of the object's layer in the sheet's Tab_Layers
  Entier_Objet x_modif = 0;   // after a handle test: the point whose x the handle moves, -1 none
  Entier_Objet y_modif = 0;   // the same for y
  bool IsGrouped = false;     // the object belongs to group Num_Group[0]
  bool Modif = false;         // the last handle test hit one of the object's handles
  bool Selected = false;

  // ---- The 36 operations, in slot order -----------------------------------------------------
  void Efface(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom);
  // The box grown by the tolerance on every side, edges included.
  bool Test_PtInObjet(double x, double y, double tolerance) const;
  // False when the box lies wholly outside the visible area (-deltax, -deltay)-(right, bottom);
  // a box that only touches an edge is drawn.
  bool ObjetADessiner(std::int64_t deltax, std::int64_t deltay, double right, double bottom) const;
  // True only when the box is a single point.
  bool Taille_Nulle() const;
  // Each brings an edge or a centre line of the box to `position` through Deplace, redrawing.
  void AlignLeft(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void AlignRight(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void AlignHcenter(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void AlignTop(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void AlignBottom(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void AlignVcenter(double position, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom);
  bool Centre_Near(double tolerance);
  bool Clic_On(double x, double y, double tolerance);
  bool Clic_OnText(double x, double y);
  bool Clic_On_Poignees(double x, double y, double tolerance);
  void Deplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
               double zoom, bool redessine);
  // A point (x, y) of the object is drawn at ((x + deltax) * zoom, (y + deltay) * zoom).
  virtual void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom);
  void Efface_Poignees(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom);
  bool Extremite_Near(double tolerance);
  void Fichier_Texte2(FluxTexte& flux);
  double Longueur_Objet(double zoom);
  void Min_Max();
  void MirrorH(double x);
  void MirrorV(double y);
  void Rotate(double cx, double cy, double angle);  // angle in radians
  void Scale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom, double fx,
             double fy, bool drapeau);
  void AEp_Trait(double epaisseur);
  void AFont(const std::string& police);
  void AOption1(std::int64_t valeur);
  void AOption2(std::int64_t valeur);
  void ACLine(std::int64_t couleur);
  void ACFond(std::int64_t couleur);
  void ARempli(bool rempli);
  void AISPointille(bool pointille, double dl1, double de1, double dl2, double de2);
  bool RIsPointille();
  // The object's own dash pattern, shared, not a copy; none when it never had one.
  std::shared_ptr<TPointille> RSPointille();
  // The segment (x1, y1)-(x2, y2), in the context's own units, as a filled band as thick as
  // the context's pen; a cap carries the band on past that end by half its thickness.
  void Dessine_Line(platform::Graphics& g, double x1, double y1, double x2, double y2, bool capDebut,
                    bool capFin);

 protected:
  Objet_Dessin() = default;
  Objet_Dessin(const Objet_Dessin&) = default;
  Objet_Dessin& operator=(const Objet_Dessin&) = default;

  // ---- The hooks, with the defaults of a class that supplies none ---------------------------
  virtual bool DoCentre_Near(double /*tolerance*/) { return false; }
  virtual bool DoClic_On(double /*x*/, double /*y*/, double /*tolerance*/) { return false; }
  virtual bool DoClic_OnText(double /*x*/, double /*y*/) { return false; }
  virtual bool DoClic_On_Poignees(double /*x*/, double /*y*/, double /*tolerance*/) { return false; }
  virtual void DoDeplace(double /*dx*/, double /*dy*/, platform::Graphics* /*g*/, std::int64_t /*deltax*/,
                         std::int64_t /*deltay*/, double /*zoom*/, bool /*redessine*/) {}
  virtual void DoEfface_Poignees(platform::Graphics& /*g*/, std::int64_t /*deltax*/, std::int64_t /*deltay*/,
                                 double /*zoom*/) {}
  virtual bool DoExtremite_Near(double /*tolerance*/) { return false; }
  virtual void DoFichier_Texte2(FluxTexte& /*flux*/) {}
  virtual double DoLongueur_Objet(double /*zoom*/) { return 0; }
  virtual void DoMin_Max() {}
  virtual void DoMirrorH(double /*x*/) {}
  virtual void DoMirrorV(double /*y*/) {}
  virtual void DoRotate(double /*cx*/, double /*cy*/, double /*angle*/) {}
  virtual void DoScale(platform::Graphics* /*g*/, std::int64_t /*deltax*/, std::int64_t /*deltay*/,
                       double /*zoom*/, double /*fx*/, double /*fy*/, bool /*drapeau*/) {}
  virtual void DoAEp_Trait(double /*epaisseur*/) {}
  virtual void DoAFont(const std::string& /*police*/) {}
  virtual void DoAOption1(std::int64_t /*valeur*/) {}
  virtual void DoAOption2(std::int64_t /*valeur*/) {}
  virtual void DoACLine(std::int64_t /*couleur*/) {}
  virtual void DoACFond(std::int64_t /*couleur*/) {}
  virtual void DoARempli(bool /*rempli*/) {}
  virtual void DoAISPointille(bool /*pointille*/, double /*dl1*/, double /*de1*/, double /*dl2*/,
                              double /*de2*/) {}
  virtual void DoEfface(platform::Graphics& /*g*/, std::int64_t /*deltax*/, std::int64_t /*deltay*/,
                        double /*zoom*/) {}
  virtual bool DoRIsPointille() { return false; }
  virtual std::shared_ptr<TPointille> DoRSPointille() { return nullptr; }
};
