#pragma once
// The drawing sheet: an in-memory vector drawing that is never shown. It holds the drawing
// objects in drawing order, grouped in layers, with a selection, a page size taken from its own
// page setup, a drawing scale, a zoom and an offset. The beam drawings fill it through the Add_
// operations; hatching selects, clones and removes through it; the previews redraw it into their
// canvas, and the application prints it or writes it as a drawing file.
//
// Object 0 of Liste_Objet is the sheet's dotted selection rectangle: never drawn, printed,
// written or selected. The drawing is objects 1 to Dim_Liste, and Dim_Liste is always the last
// index of Liste_Objet. Elements 1 to NbSelected of Liste_Selected name exactly the objects
// whose Selected flag is set.
//
// Every operation that the program relies on to keep these catches a run-time failure at its
// end and ends the program through the crash report, labelled "WDessin:<operation>".
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Reel_Partage.h"
#include "drawing/model/Feuille.h"
#include "drawing/model/Layer.h"
#include "drawing/model/Layout.h"
#include "drawing/model/Objet_Dessin.h"
#include "drawing/geometry/Point.h"
#include "drawing/sheet/Progression_Impression.h"
#include "drawing/sheet/Reserve_Objets.h"
#include "platform/core/PageSetup.h"

class Objet_Spline;

namespace Placement {
class Occupation;
}  // namespace Placement

namespace platform {
class Graphics;
class Image;
}  // namespace platform

// The print dialog on a page setup: a printing context for the chosen printer and pages, or
// none when the user cancels. The application hands over the desktop's; tests their own.
using Dialogue_Impression =
    std::function<std::unique_ptr<platform::Graphics>(platform::PageSetup& setup)>;

class WDessin : public Feuille {
 public:
  // The canvas the editing commands size their scratch pictures by.
  struct Toile {
    int Width = 708;
    int Height = 546;
  };

  // Runs the opening: the sheet becomes the active one and takes the style's settings.
  WDessin();
  // A sheet dropped without being closed must not stay the active one.
  ~WDessin() override;
  WDessin(const WDessin&) = delete;
  WDessin& operator=(const WDessin&) = delete;

  // ---- Data (the order of the sheet's properties) -------------------------------------------
  std::int64_t deltax = 0;  // offset in points added to every x before zooming
  std::int64_t deltay = 0;
  std::int64_t Dim_Liste = 0;
  std::vector<std::shared_ptr<Objet_Dessin>> Liste_Objet;
  std::int64_t NbSelected = 0;
  std::vector<std::int64_t> Liste_Selected = std::vector<std::int64_t>(1, 0);
  std::int64_t Largeur_Dessin = 0;  // page, points (device units while printing)
  std::int64_t Hauteur_Dessin = 0;
  double Coef_Zoom = 0;             // device units per point
  std::int64_t Hauteur_Dessin_initiale = 0;  // page at the last Init_Dessin
  std::int64_t Largeur_Dessin_initiale = 0;
  double Echelle = 0;               // drawing scale given to each new object and layer
  double Pas_Grille = 0;
  double Unite = 0;
  std::int64_t Nb_virgule = 0;
  std::int64_t Ref_Perp = 0;
  std::int64_t Nb_groupe = 0;       // hatch and texture fills made since Init_Dessin
  bool Fl_Affiche_Unite = false;
  std::vector<std::shared_ptr<Layer>> Tab_Layers = std::vector<std::shared_ptr<Layer>>(1);
  std::int64_t Actif_Layer = 0;
  bool Fl_SelectWALayers = false;   // selections reach every visible layer, not only active ones
  // The sheet's page; several sheets may share one (the previews share the beam sheet's).
  std::shared_ptr<platform::PageSetup> MyPSetup;
  std::int64_t Unite_Angle = 0;
  std::vector<std::shared_ptr<Point>> Pts_Sol = std::vector<std::shared_ptr<Point>>(1);
  bool Fl_DessinePage = false;
  std::vector<std::shared_ptr<Layout>> Layers_Layout = std::vector<std::shared_ptr<Layout>>(1);
  std::int64_t Activ_Layout = 0;
  bool Fl_AttirWALayers = false;
  bool Fl_DoObjPara = false;
  std::int64_t Frac_Denominator = 0;
  // RoundPen and Ref_Perp_Poly are Feuille's, so that the objects reach them.

  Toile& Canvas1() { return canvas_; }

  // ---- Life cycle, layers, redraw -----------------------------------------------------------
  void Event_Opening();
  void Event_Activated();
  // Empties every list; the sheet is not used again.
  void Event_Closing();
  // Back to object 0 alone, layer 0 alone and active, nothing selected, offsets 0; the page
  // size from MyPSetup, which must be set.
  void Init_Dessin();
  // A new empty sheet with a page setup of its own, landscape or portrait, initialised.
  static std::shared_ptr<WDessin> Nouvelle_Feuille(bool paysage);
  // Removes object k (1 to Dim_Liste), the later objects moving down one index.
  void Delete_Objet(std::int64_t k);
  // Appends a layer named "Layer" and the first free number from the layer count on.
  void New_Layer();
  // A layer that takes its name at once, as each beam's of a run: no free "Layer<n>" name is
  // looked for among the sheet's layers (a run of a building's beams would look for one over
  // every layer at every beam).
  void New_Layer(const std::string& nom);
  // Makes the last layer the only active one: a run's next beam, note page or curves page,
  // drawn on the layer just made.
  void Active_Dernier_Calque();
  // "O_Line", "O_Rect", ... or "" for any other class or none.
  std::string Return_Type_Objet(const Objet_Dessin* objet);
  std::string Return_Type_Objet(const std::shared_ptr<Objet_Dessin>& objet) {
    return Return_Type_Objet(objet.get());
  }
  // Draws objects 1 to Dim_Liste of the visible layers whose box meets the context's area.
  void Dessine_All(platform::Graphics& g);

  // ---- Creation: each appends one object at index Dim_Liste + 1 ----------------------------
  void Add_Line(double x1, double y1, double x2, double y2, double epaisseur, std::int64_t couleur,
                bool flecheGauche, bool flecheDroite);
  void Add_Oval(double x1, double y1, double x2, double y2, double epaisseur, std::int64_t cline,
                std::int64_t cfond, bool rempli);
  void Add_Rect(double x1, double y1, double x2, double y2, double epaisseur, std::int64_t cline,
                std::int64_t cfond, bool rempli);
  void Add_RRect(double x1, double y1, double x2, double y2, double diam1, double diam2,
                 double epaisseur, std::int64_t cline, std::int64_t cfond, bool rempli);
  // (x, y) is the anchor on the baseline; the box is measured with the installed text metrics.
  void Add_String(const std::string& texte, double x, double y, std::int64_t taille,
                  std::int64_t alignement, bool gras, bool italique, bool souligne,
                  std::int64_t couleur, std::int64_t cfond, const std::string& police,
                  bool fond, double angle);
  void Add_Pict(std::shared_ptr<const platform::Image> image, std::int64_t x1, std::int64_t y1,
                std::int64_t x2, std::int64_t y2, const std::string& nom);
  void Add_Polygon(double x, double y, double epaisseur, std::int64_t cline, std::int64_t cfond,
                   bool rempli);
  void Add_Arc(double cx, double cy, double rayon, double debut, double balayage,
               double epaisseur, std::int64_t cline, std::int64_t cfond, bool rempli);
  // A spline through (x1, y1) and (x2, y2), the second point held twice.
  void Add_Spline(double x1, double y1, double x2, double y2, double epaisseur,
                  std::int64_t cline, std::int64_t cfond, bool rempli);
  // Appends a vertex to the last object when it is a polygon; anything else is left as it is.
  // The polygon's box is not brought up to date.
  void Add_PointToPolygon(double x, double y);
  // Dashes object `index` (1 to Dim_Liste); any other index changes nothing.
  void Pointille_Object(std::int64_t index, double dl1, double de1, double dl2, double de2);
  // Dashes the object added last.
  void Pointille_Object(double dl1, double de1, double dl2, double de2);

  // ---- Selection ---------------------------------------------------------------------------
  // Selects object k, or every member of its group; objects already selected stay listed once.
  void Selectionne_Objet(std::int64_t k, bool drapeau);
  // Selects the last object unless it is selected already.
  void Selectionne_Objet();
  // Deselects the object at position p (1 to NbSelected) of the list, or its whole group.
  void Deselectionne_Objet(std::int64_t p);
  void Select_All();
  // Empties the selection; when something was selected, Echelle goes back to the active layer's.
  void Deselect_All();
  // The box of the selected objects into object 0's two points; (0, 0) twice when none.
  void Calcul_RectSelect();
  // Inverts the selection of every eligible object wholly inside object `index`'s stored box,
  // then drops every group that is not wholly selected.
  void Select_In_Rect(std::int64_t index);
  // The selection by an area, shared by the box and the lasso: objects 1 to `dernier` whose
  // layer is active (or visible, with `autresCalques`) and that lie `dedans` have their
  // selection inverted; the list is rebuilt in ascending order from the flags; then every group
  // not wholly selected (its members sought among all the objects) leaves the selection.
  void Inverse_Selection(std::int64_t dernier, bool autresCalques,
                         const std::function<bool(const Objet_Dessin&)>& dedans);

  // ---- Cloning -----------------------------------------------------------------------------
  // Appends a deep copy of object `index` (only a picture's image is shared), on the source's
  // layer, with its selection flag but not in the selection list.
  void Clone_Objet(std::int64_t index, bool drapeau);

  // ---- Shape conversion (WDessin_Conversion_*.cpp) ------------------------------------------
  // Closed shapes of the selection become polygons in place; selected lines meeting end to end
  // are chained into polygons appended at the end, the lines used deleted; nothing stays
  // selected.
  void DoConverttoPolygon();
  // The polygon for one rectangle, rounded rectangle, oval, arc or spline at index Num_Objet
  // (1 to Dim_Liste); any other object or index changes nothing.
  void DoConvertObjectToPolygon(std::int64_t Num_Objet);
  // Of the object at selection position Num_Sel, which ends meet ends of other selected lines:
  // 0 none, 10 its first end only, 11 its second end only, 2 a second meeting.
  std::int64_t NbSommetsCommuns(std::int64_t Num_Sel);
  // Each replaces the shape of its class at Num_Objet by a polygon with its style and flags.
  void DoConvertRectToPolygon(std::int64_t Num_Objet);
  void DoConvertRRectToPolygon(std::int64_t Num_Objet);
  void DoConvertOvalToPolygon(std::int64_t Num_Objet);
  void DoConvertArcToPolygon(std::int64_t Num_Objet);
  void DoConvertSplineToPolygon(std::int64_t Num_Objet);
  // Explodes the selected shapes into lines appended at the end; nothing stays selected.
  void DoConverttoLines();
  void DoConvertObjectToLines(std::int64_t Num_Objet);
  // The first selection position from Num_Sel on that holds a line, or 0.
  std::int64_t LineInSelection(std::int64_t Num_Sel);

  // ---- Output ------------------------------------------------------------------------------
  // Prints the sheet tiled over printer pages within the range chosen in the print dialog,
  // reporting the pages to the progress window. A cancel by the user abandons the job, and
  // says so once the progress window has closed.
  void Imprime_Dessin(const Dialogue_Impression& dialogue, Progression_Impression& progression);
  // The same, one visible layer at a time when parCalque: each layer (a beam, a note, a row of
  // curves, all drawn at the same place) on pages of its own, in one job.
  void Imprime_Dessin(const Dialogue_Impression& dialogue, Progression_Impression& progression,
                      bool parCalque);
  // Printing asks the user whether to stop after each page and, within a page, once this
  // delay has run since the last time: asking processes the pending events.
  static inline std::chrono::milliseconds Delai_Annulation{20};
  // Writes the sheet as the drawing file `nom` in the "Durnafel" folder of the documents
  // folder, then has the system open it. `setup` is the page setup's settings string.
  void Enregistre_Fichier(const std::string& nom, const std::string& setup, bool pageHeader);
  void Enregistre_Fichier(const std::string& nom, const std::string& setup) {
    Enregistre_Fichier(nom, setup, false);
  }
  void Enregistre_Fichier(bool /*flag*/) {}
  // The text of the drawing file into a stream, emptied at the end; false when a number in it
  // is not finite, and what the stream was handed must then be thrown away.
  bool Texte_Fichier(FluxTexte& f, bool pageHeader, const std::string& setup) const;

  // The message of a drawing file that could not be written.
  static std::string Message_Ecriture(const std::string& nom) {
    return "Fichier : " + nom + " création ou écriture impossible !";
  }
  // A print the user stopped: its job abandoned whole.
  static std::string Message_Annulation() {
    return "Impression annulée : aucune page n'est imprimée.";
  }
  // The file written, whole, but launched by no program; `chemin` is its full path.
  static std::string Message_Lancement(const std::string& chemin) {
    return "Le dessin est enregistré dans le fichier :\n" + chemin +
           "\nmais aucun programme de cet ordinateur n'a pu l'ouvrir.";
  }

  // ---- Hatching ------------------------------------------------------------------------------
  // Hatch segments live in WDModule1::GTabx/GTaby (segment k: entries 2k and 2k + 1); lines are
  // handed to the intersections through Geometrie::CX1 … CY2 and come back there. Nothing here
  // processes pending events: a command run in the middle could empty the sheet.

  // Hatches every selected closed shape that lies inside no other selected one, the others cut
  // out as holes; one new hatch object per shape, behind the sheet's own objects. Selected
  // lines and rounded rectangles are hatched through temporary copies joined into polygons;
  // the selection ends empty.
  void DoHachure(double angle, double space1, double space2, bool flDouble);
  // Appends the hatch lines laid across the box; nothing unless space1 > 0.
  void Hachure_Rect(double x1, double y1, double x2, double y2, double angle, double space1,
                    double space2, bool flDouble);
  // Appends the chords that the ellipse inscribed in the oval's box cuts from the hatch lines.
  void Hachure_Oval(double x1, double y1, double x2, double y2, double angle, double space1,
                    double space2, bool flDouble, const Objet_Dessin* oval);
  // Hatch the box of object objIndex (grown by 5 for a polygon or spline) and keep what lies
  // inside its outline.
  void Hachure_Polygon(double x1, double y1, double x2, double y2, double angle, double space1,
                       double space2, bool flDouble, std::int64_t objIndex);
  void Hachure_Spline(double x1, double y1, double x2, double y2, double angle, double space1,
                      double space2, bool flDouble, std::int64_t objIndex);
  void Hachure_Arc(double x1, double y1, double x2, double y2, double angle, double space1,
                   double space2, bool flDouble, std::int64_t objIndex);
  // The line in CX1, CY1 – CX2, CY2 against the ellipse in the shape's box, the rectangle's
  // edges, or the arc's curve (and radii); crossings back in the registers, and in Pts_Sol for
  // the arc, whose result is Pts_Sol's upper index (−1 for none).
  bool Intersection_Ligne_Oval(const Objet_Dessin* shape);
  bool Intersection_Ligne_Rect(const Objet_Dessin* shape);
  std::int64_t Intersection_Ligne_Arc(const Objet_Dessin* arc, bool withRadii);
  // Clips the hatch segments by the first closed shape of the selection.
  void CutTexturewithRO(bool cutInside, bool cutOutside);
  void CutTextureWithRect(const Objet_Dessin* shape, bool cutInside, bool cutOutside, double tol);
  void CutTextureWithOval(const Objet_Dessin* shape, bool cutInside, bool cutOutside, double tol);
  void CutTextureWithArc(const Objet_Dessin* arc, bool cutInside, bool cutOutside, double tol);
  // The edge table must hold this outline's edges (CutTexturewithRO builds it).
  void CutTextureWithPolygon(const Objet_Dessin* shape, bool cutInside, bool cutOutside);
  void CutTextureWithSpline(const Objet_Spline* shape, bool cutInside, bool cutOutside);
  // The tolerance of the hatch clips: 3 drawing units at the sheet's zoom.
  double Tolerance_Hachure() const;

  // ---- Texture fill (WDessin_Texture*.cpp) ---------------------------------------------------
  // The same frame as DoHachure, each outer shape tiled with pattern t of WDModule1::Tab_Textures;
  // a pattern index outside 0 to 9 changes nothing.
  void DoTextures(std::int64_t t);
  // Tiles pattern t over the box from (x1, y1) to (x2, y2), column by column and row by row
  // from (x1, y1), each moved segment clipped by object k by its class; then the selection list
  // and the edge table are emptied. A shape that would take more than Texture::Tuiles_Max
  // tiles, a cell or a box of no size, gets nothing.
  void Texture_Rect(double x1, double y1, double x2, double y2, std::int64_t t, std::int64_t k);
  // Each appends to the segment list the pieces of the segment from (x1, y1) to (x2, y2) that
  // lie inside obj: its box, the ellipse in its box, its outline (the edge table must hold it),
  // its sector.
  void AddToTextureWithRect(const Objet_Dessin* obj, double tol, double x1, double y1, double x2,
                            double y2);
  void AddToTextureWithOval(const Objet_Dessin* obj, double tol, double x1, double y1, double x2,
                            double y2);
  void AddToTextureWithPolygon(const Objet_Dessin* obj, double x1, double y1, double x2, double y2);
  void AddToTextureWithSpline(const Objet_Spline* obj, double x1, double y1, double x2, double y2);
  void AddToTextureWithArc(const Objet_Dessin* obj, double tol, double x1, double y1, double x2,
                           double y2);

  // Lets pending events run once, as the long loops do, except while the sheet hatches or
  // fills: a command run from an event then could empty the sheet under it. The editing
  // operations yield through it too.
  void Cede();

  // The record of what the sheet holds for the placement of its texts, one for the sheet: read
  // on from where it was last read as objects are added (Placement::Registre_Lu), and holding
  // what the placers enter in it. Made the first time it is asked.
  Placement::Occupation& Registre() const;

 private:
  int SansCede_ = 0;  // > 0 while hatching or filling

  // The frame of hatching and texture fill: the selection split (lines and rounded rectangles
  // through temporary copies joined into polygons), every outer closed shape filled by
  // `remplit` (index, shape, its box) and cut by every other candidate, one texture object
  // per non-empty segment list; the temporaries deleted, the selection left empty.
  using Remplissage = std::function<void(std::int64_t k, Objet_Dessin& shape, double x1, double y1,
                                         double x2, double y2)>;
  void Remplit_Selection(const Remplissage& remplit);

  // The steps of the creations after the class's own fields: scale, layer, box, append.
  void Ajoute(const std::shared_ptr<Objet_Dessin>& objet);
  // The line colour of a new object: the active layer's own when it imposes it.
  std::int64_t Couleur_Calque(std::int64_t couleur) const;
  Layer& Calque(std::int64_t n) const;
  Objet_Dessin& Objet(std::int64_t k) const;

  Toile canvas_;
  // The storage of the objects the Add_ operations make, let go whenever the list is emptied.
  Reserve_Objets reserve_;
  // The scale and the text size last given to a new object, with their shared numbers: a run
  // makes hundreds of thousands of objects at one scale, in a few sizes.
  Dernier_Reel echelleDonnee_, tailleDonnee_;
  mutable std::unique_ptr<Placement::Occupation> registre_;
};
