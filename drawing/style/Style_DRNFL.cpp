/*
 * Fills the WDModule1 globals with a complete default drawing style. Init_Defauts_DRNFL first
 * creates the three arrows, then sets the plain values, and last builds the four pattern tables
 * from constant rows held in the code. The texture rows come from cells that are built once and
 * copied line by line into new TTexture objects. Cotes_Usuelles and Reglages_Usuels stand apart so
 * that they can be run again on their own; they only assign values and create no object, so the
 * dimension arrow has to exist first.
 */
#include "drawing/style/Style_DRNFL.h"

#include <memory>
#include <vector>

#include "base/Garde.h"
#include "drawing/model/WDModule1.h"
#include "drawing/style/Style_Usuel.h"

namespace WDModule1 {

namespace {

struct Segment {
  double x1, y1, x2, y2;
};

// One tile of a texture: its width and height are also the steps at which it repeats, and its
// segments are given in the tile's own coordinates, from 0 to those sizes.
struct Cellule {
  double largeur, hauteur;
  std::vector<Segment> segments;
};

// Texture 9 is a 30 x 30 cell of small closed outlines and short strokes; an outline cut by the
// cell's edge goes on at the same place on the opposite edge, so that tiled cells join.
const Cellule& Texture9() {
  // Points on opposite edges go in pairs: the outline that leaves at (30, 4.6) goes on from (0,
  // 4.6) in the next tile, so moving one means moving the other.
  static const Cellule c{
      30, 30,
      {{2, 1, 2, 2},        {6.3, 0, 7, 1},     {7, 1, 9, 2},       {9, 2, 11.8, 0},
       {12, 2, 13, 1},      {17.8, 0, 19, 2},   {19, 2, 22, 3},     {22, 3, 25, 1},
       {25, 1, 24.3, 0},    {26, 2, 27, 2},     {0, 4.6, 1, 5},     {1, 5, 1, 8},
       {1, 8, 0, 8.3},      {5, 4, 4, 6},       {4, 6, 6, 8},       {6, 8, 8, 8},
       {8, 8, 9, 6},        {9, 6, 8, 4},       {8, 4, 5, 4},       {14, 3, 12, 5},
       {12, 5, 12, 7},      {12, 7, 15, 9},     {15, 9, 19, 7},     {19, 7, 19, 4},
       {19, 4, 16, 3},      {16, 3, 14, 3},     {30, 4.6, 29, 4},   {29, 4, 27, 4},
       {27, 4, 26, 7},      {26, 7, 28, 9},     {28, 9, 30, 8.3},   {21, 8, 23, 8},
       {3, 9, 4, 10},       {10, 10, 11, 11},   {19, 10, 19, 11},   {28, 11, 29, 11},
       {6, 11, 7, 14},      {7, 14, 7, 16},     {7, 16, 5, 17},     {5, 17, 2, 16},
       {2, 16, 2, 13},      {2, 13, 3, 12},     {3, 12, 6, 11},     {12, 13, 12, 14},
       {12, 14, 14, 17},    {14, 17, 17, 16},   {17, 16, 18, 14},   {18, 14, 17, 12},
       {17, 12, 14, 11},    {14, 11, 12, 13},   {22, 13, 22, 15},   {22, 15, 24, 17},
       {24, 17, 27, 17},    {27, 17, 28, 14},   {28, 14, 27, 12},   {27, 12, 24, 11},
       {24, 11, 22, 13},    {29, 15, 30, 15},   {9, 17, 10, 16},    {17, 19, 18, 18},
       {25, 19, 27, 20},    {2, 19, 4, 21},     {9, 19, 7, 21},     {7, 21, 8, 23},
       {8, 23, 10, 24},     {10, 24, 12, 23},   {12, 23, 13, 20},   {13, 20, 11, 18},
       {11, 18, 9, 19},     {20, 20, 17, 22},   {17, 22, 17, 24},   {17, 24, 21, 25},
       {21, 25, 24, 23},    {24, 23, 23, 21},   {23, 21, 20, 20},   {0, 22.3, 1, 22},
       {1, 22, 3, 24},      {3, 24, 3, 26},     {3, 26, 1, 28},     {1, 28, 0, 27.6},
       {30, 22.3, 28, 23},  {28, 23, 28, 25},   {28, 25, 29, 27},   {29, 27, 30, 27.6},
       {3, 28, 4, 28},      {14, 26, 15, 27},   {24, 26, 25, 26},   {6.3, 30, 6, 29},
       {6, 29, 8, 27},      {8, 27, 11, 27},    {11, 27, 11.8, 30}, {17.8, 30, 19, 28},
       {19, 28, 22, 28},    {22, 28, 24, 29},   {24, 29, 24.3, 30}}};
  return c;
}

const Cellule* Textures() {
  // Built on the first call and kept until the program ends, so the pointer returned stays valid.
  // A cell leaves out edges its neighbour draws: the 12 x 8 one has lines at x = 0 and y = 0 but
  // none at x = 12 or y = 8, which would be drawn twice.
  static const Cellule t[9] = {
      {4, 4, {{2, 2, 2.5, 2.5}}},
      {8, 8, {{0, 2.5, 2.5, 0}, {4, 4, 6.5, 6.5}}},
      {8, 8, {{0, 2.5, 2.5, 0}, {0, 6.5, 2.5, 4}, {4, 2.5, 6.5, 0}, {4, 6.5, 6.5, 4}}},
      {8, 8,
       {{4, 4, 4, 6}, {4, 6, 2, 8}, {0, 8, 2, 8}, {4, 6, 6, 8}, {6, 8, 8, 8}, {0, 2, 2, 4},
        {0, 0, 0, 2}, {2, 4, 6, 4}, {6, 4, 8, 2}}},
      {12, 8, {{0, 0, 12, 0}, {0, 0, 0, 4}, {0, 4, 12, 4}, {6, 4, 6, 8}}},
      {8, 8, {{0, 0, 2, 2}, {8, 0, 6, 2}, {4, 4, 2, 6}, {4, 4, 6, 6}}},
      {16, 12,
       {{0, 6, 2, 6}, {2, 6, 8, 0}, {8, 0, 10, 0}, {10, 0, 16, 6}, {0, 12, 2, 12},
        {2, 12, 8, 6}, {8, 6, 10, 6}, {10, 6, 16, 12}}},
      {8, 8,
       {{0, 0, 2, 2}, {0, 2, 2, 0}, {4, 1, 6, 3}, {4, 3, 6, 1}, {1, 4, 3, 6}, {1, 6, 3, 4},
        {5, 5, 7, 7}, {5, 7, 7, 5}}},
      {16, 16,
       {{2, 3, 6, 1}, {9, 4, 14, 2}, {5, 4, 9, 6}, {14, 4, 12, 8}, {1, 6, 3, 9}, {6, 7, 4, 11},
        {9, 10, 15, 9}, {7, 11, 12, 14}, {14, 11, 16, 16}, {2, 16, 8, 14}}},
  };
  return t;
}

}  // namespace

void Cotes_Usuelles() {
  Cote_L1 = 5;
  Cote_L2 = 15;
  Cote_L3 = 0;
  Cote_L2Fixed = true;
  Cote_AfficheU = false;
  // Written through the pointer into the arrow already there: only its two end flags change, and
  // its type, angle and length stay as they were.
  Cote_Fleche->A_gauche = true;
  Cote_Fleche->A_droite = true;
  Cote_Unite = 1.0;
}

void Reglages_Usuels() {
  G_Pas_Grille = 2.8346457;  // one millimetre in points, as the CAD program rounds it
  G_Unite = 1.0;
  G_Unite_Angle = 2.0;
  G_Nb_virgule = 4;
  G_Frac_Denominator = 64;
  G_Fl_Affiche_Unite = false;
}

void Init_Defauts_DRNFL() {
  Garde("App1:Init_Defaut", [&] {
    // Three distinct arrows: changing one must leave the others as they are.
    DFleche = std::make_shared<TFleche>();
    Cote_Fleche = std::make_shared<TFleche>();
    PTTA_Fleche = std::make_shared<TFleche>();

    SetPalStandart();

    // Has to come after Cote_Fleche is created above, since it writes to that arrow.
    Cotes_Usuelles();
    Cote_Nb_virgule = 4;
    Cote_Frac_Denominator = 64;
    Cote_TextFont = "Helvetica";
    Cote_TextSize = 10;
    Cote_LineSize = 0.25;
    Cote_Tolerance = 0;
    Cote_Tolerance_String1.clear();
    Cote_Tolerance_String2.clear();
    Cote_Flag_Tournetexte = true;

    Reglages_Usuels();
    G_Echelle = 50.0;
    G_Fl_DessinePage = true;
    G_RoundPen = false;

    // Only the type is set here; the arrow's other fields keep what TFleche's constructor gave
    // them.
    PTTA_Fleche->Type = 2;
    PTTA_LineSize = 0.25;
    PTTA_Type = 1;
    PTTA_TextFont = "Helvetica";
    PTTA_TextSize = 12;

    Tab_ConstrainAngle = {0, 45, 90, 135};

    static constexpr double pointilles[10][4] = {
        {30, 15, 5, 15}, {40, 5, 5, 5}, {40, 10, 1, 10}, {40, 40, 0, 0}, {40, 20, 0, 0},
        {20, 20, 0, 0},  {10, 10, 0, 0}, {5, 5, 0, 0},    {2, 3, 0, 0},   {1, 20, 0, 0}};
    for (auto& p : Tab_Pointille) p = std::make_shared<TPointille>();
    for (int i = 0; i < 10; ++i) {
      const auto& v = pointilles[i];
      Tab_Pointille[i]->Affecte(v[0], v[1], v[2], v[3]);
    }

    // Type, Angle, Longueur.
    static constexpr struct {
      std::int64_t type;
      double angle;
      std::int64_t longueur;
    } fleches[10] = {{1, 0, 2},   {1, 3, 3},   {11, 0, 2},  {11, 0, 3},  {2, 25, 8},
                     {2, 45, 8},  {2, 15, 6},  {12, 25, 8}, {12, 45, 8}, {3, -45, 6}};
    for (auto& f : Tab_Fleche) f = std::make_shared<TFleche>();
    // The rows hold the angle before the length, but Affecte takes the length first: {2, 25, 8}
    // becomes Affecte(2, 8, 25). Both are numbers, so a swap would still compile.
    for (int i = 0; i < 10; ++i) Tab_Fleche[i]->Affecte(fleches[i].type, fleches[i].longueur, fleches[i].angle);

    // Angle, Space1, Fl_double, Space2.
    static constexpr struct {
      double angle, space1;
      bool flDouble;
      double space2;
    } hachures[10] = {{45, 10, false, 0},   {45, 10, true, 0},   {45, 15, false, 5},
                      {45, 15, true, 0},    {0, 10, false, 0},   {0, 10, true, 4},
                      {90, 10, false, 0},   {22.5, 10, false, 0}, {22.5, 10, true, 0},
                      {22.5, 15, true, 0}};
    for (auto& h : Tab_Hachure) h = std::make_shared<THachure>();
    for (int i = 0; i < 10; ++i) {
      const auto& h = hachures[i];
      // Here too the order differs from the rows: {0, 10, true, 4} is passed as Affecte(0, 10, 4,
      // true).
      Tab_Hachure[i]->Affecte(h.angle, h.space1, h.space2, h.flDouble);
    }

    // New objects on each call, so that the lines added below do not pile up on those of an
    // earlier call.
    for (auto& t : Tab_Textures) t = std::make_shared<TTexture>();
    for (int i = 0; i < 10; ++i) {
      // Textures() holds indices 0 to 8 only; the tenth pattern, index 9, has its own function.
      const Cellule& c = i < 9 ? Textures()[i] : Texture9();
      TTexture& t = *Tab_Textures[i];
      t.Pasdeduplication.x = c.largeur;
      t.Pasdeduplication.y = c.hauteur;
      for (const Segment& s : c.segments) t.New_Line(s.x1, s.y1, s.x2, s.y2);
    }

    Epaisseur_Hachure = 0.25;
  });
}

}  // namespace WDModule1
