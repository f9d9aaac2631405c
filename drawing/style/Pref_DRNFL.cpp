// The import of the CAD program's preference file over the default drawing style, at start.
// The file is one value a line (a few lines hold TAB-separated fields) in one of three layouts,
// told apart by the first line.
//
// A preference file is the user's, not ours: whatever it holds, the program starts. A file
// that cannot be read changes nothing. A file that ends early sets what it holds and leaves the
// rest as it was; a list or a texture block cut by the end is not taken at all, so a count far
// beyond the end of the file only reads up to it. Nor does a damaged file leave a value that the
// drawing code cannot use: a table angle too large to turn into degrees, a texture cell that
// could not be tiled, an angle unit that no integer holds.
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/TextEncoding.h"
#include "drawing/model/Champs.h"
#include "drawing/model/WDModule1.h"
#include "drawing/style/Style_DRNFL.h"
#include "drawing/style/Style_Usuel.h"

namespace WDModule1 {

namespace {

// Radians to degrees as the oldest layout's table angles need it: this constant, not 180/pi to
// full precision.
constexpr double RadEnDeg = 57.295779513082;

// Far beyond any preference file: a bigger file is not one.
constexpr std::uintmax_t TailleMax = 16u << 20;

// A texture cell is tiled by dividing a shape's box by its steps and making integers of the
// counts, and its segments are shifted by whole cells: a cell whose values go beyond this many
// points, or whose step is positive but below a hundredth of a point, is no cell but a damaged
// file, and one drawing it would never end.
constexpr double TextureMax = 1e6;
constexpr double PasTextureMin = 0.01;

// The angle unit is a small code that each sheet turns into an integer.
constexpr double UniteAngleMax = 2147483647.0;

// Raised when a line is asked for past the end of the file: the reading stops there.
struct FinDeFichier {};

class Lecteur {
 public:
  explicit Lecteur(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}

  const std::string& Ligne() {
    if (pos_ >= lignes_.size()) throw FinDeFichier{};
    return lignes_[pos_++];
  }
  void Saute(int n) {
    for (int i = 0; i < n; ++i) Ligne();
  }
  double Nombre() { return Champs::Nombre(Ligne()); }
  std::int64_t Entier() { return Champs::Entier(Ligne()); }
  bool Drapeau() { return Champs::Drapeau(Ligne()); }
  std::string Texte() { return Ligne(); }

 private:
  std::vector<std::string> lignes_;
  std::size_t pos_ = 0;
};

// Everything the import may write, to be put back when the reading fails midway.
struct Etat {
  double G_Echelle, G_Pas_Grille, G_Unite, G_Unite_Angle;
  std::int64_t G_Nb_virgule, G_Frac_Denominator;
  bool G_Fl_Affiche_Unite, G_Fl_DessinePage, G_RoundPen;
  std::int64_t Cote_L1, Cote_L2, Cote_L3;
  bool Cote_L2Fixed, Cote_AfficheU;
  TFleche Cote_Fleche;
  double Cote_Unite;
  std::int64_t Cote_Nb_virgule, Cote_Frac_Denominator;
  std::string Cote_TextFont;
  std::int64_t Cote_TextSize;
  double Cote_LineSize;
  std::int64_t Cote_Tolerance;
  std::string Cote_Tolerance_String1, Cote_Tolerance_String2;
  bool Cote_Flag_nozero, Cote_Flag_Tournetexte;
  std::int64_t PTTA_Type;
  std::string PTTA_TextFont;
  std::int64_t PTTA_TextSize;
  double PTTA_LineSize;
  TFleche PTTA_Fleche;
  std::vector<double> Tab_ConstrainAngle;
  std::array<TPointille, 10> Tab_Pointille;
  std::array<TFleche, 10> Tab_Fleche;
  std::array<THachure, 10> Tab_Hachure;
  std::array<TTexture, 10> Tab_Textures;
};

Etat Capture() {
  Etat e{WDModule1::G_Echelle, WDModule1::G_Pas_Grille, WDModule1::G_Unite, WDModule1::G_Unite_Angle,
         WDModule1::G_Nb_virgule, WDModule1::G_Frac_Denominator, WDModule1::G_Fl_Affiche_Unite,
         WDModule1::G_Fl_DessinePage, WDModule1::G_RoundPen, WDModule1::Cote_L1, WDModule1::Cote_L2,
         WDModule1::Cote_L3, WDModule1::Cote_L2Fixed, WDModule1::Cote_AfficheU, *WDModule1::Cote_Fleche,
         WDModule1::Cote_Unite, WDModule1::Cote_Nb_virgule, WDModule1::Cote_Frac_Denominator,
         WDModule1::Cote_TextFont, WDModule1::Cote_TextSize, WDModule1::Cote_LineSize,
         WDModule1::Cote_Tolerance, WDModule1::Cote_Tolerance_String1, WDModule1::Cote_Tolerance_String2,
         WDModule1::Cote_Flag_nozero, WDModule1::Cote_Flag_Tournetexte, WDModule1::PTTA_Type,
         WDModule1::PTTA_TextFont, WDModule1::PTTA_TextSize, WDModule1::PTTA_LineSize,
         *WDModule1::PTTA_Fleche, WDModule1::Tab_ConstrainAngle, {}, {}, {}, {}};
  for (int i = 0; i < 10; ++i) {
    e.Tab_Pointille[i] = *WDModule1::Tab_Pointille[i];
    e.Tab_Fleche[i] = *WDModule1::Tab_Fleche[i];
    e.Tab_Hachure[i] = *WDModule1::Tab_Hachure[i];
    e.Tab_Textures[i] = *WDModule1::Tab_Textures[i];
  }
  return e;
}

// Puts the values back into the same objects: the table elements are never replaced.
void Restaure(const Etat& e) {
  G_Echelle = e.G_Echelle;
  G_Pas_Grille = e.G_Pas_Grille;
  G_Unite = e.G_Unite;
  G_Unite_Angle = e.G_Unite_Angle;
  G_Nb_virgule = e.G_Nb_virgule;
  G_Frac_Denominator = e.G_Frac_Denominator;
  G_Fl_Affiche_Unite = e.G_Fl_Affiche_Unite;
  G_Fl_DessinePage = e.G_Fl_DessinePage;
  G_RoundPen = e.G_RoundPen;
  Cote_L1 = e.Cote_L1;
  Cote_L2 = e.Cote_L2;
  Cote_L3 = e.Cote_L3;
  Cote_L2Fixed = e.Cote_L2Fixed;
  Cote_AfficheU = e.Cote_AfficheU;
  *Cote_Fleche = e.Cote_Fleche;
  Cote_Unite = e.Cote_Unite;
  Cote_Nb_virgule = e.Cote_Nb_virgule;
  Cote_Frac_Denominator = e.Cote_Frac_Denominator;
  Cote_TextFont = e.Cote_TextFont;
  Cote_TextSize = e.Cote_TextSize;
  Cote_LineSize = e.Cote_LineSize;
  Cote_Tolerance = e.Cote_Tolerance;
  Cote_Tolerance_String1 = e.Cote_Tolerance_String1;
  Cote_Tolerance_String2 = e.Cote_Tolerance_String2;
  Cote_Flag_nozero = e.Cote_Flag_nozero;
  Cote_Flag_Tournetexte = e.Cote_Flag_Tournetexte;
  PTTA_Type = e.PTTA_Type;
  PTTA_TextFont = e.PTTA_TextFont;
  PTTA_TextSize = e.PTTA_TextSize;
  PTTA_LineSize = e.PTTA_LineSize;
  *PTTA_Fleche = e.PTTA_Fleche;
  Tab_ConstrainAngle = e.Tab_ConstrainAngle;
  for (int i = 0; i < 10; ++i) {
    *Tab_Pointille[i] = e.Tab_Pointille[i];
    *Tab_Fleche[i] = e.Tab_Fleche[i];
    *Tab_Hachure[i] = e.Tab_Hachure[i];
    *Tab_Textures[i] = e.Tab_Textures[i];
  }
}

bool StyleEnPlace() {
  if (!Cote_Fleche || !PTTA_Fleche) return false;
  for (int i = 0; i < 10; ++i)
    if (!Tab_Pointille[i] || !Tab_Fleche[i] || !Tab_Hachure[i] || !Tab_Textures[i]) return false;
  return true;
}

// Lines for the dimension length settings, the two flags and the arrow: the same in every
// layout.
void LitCotes(Lecteur& l) {
  Cote_L1 = l.Entier();
  Cote_L2 = l.Entier();
  Cote_L3 = l.Entier();
  Cote_L2Fixed = l.Drapeau();
  Cote_AfficheU = l.Drapeau();
  Cote_Fleche->Type = l.Entier();
  Cote_Fleche->Angle = l.Nombre();
  Cote_Fleche->Longueur = l.Entier();
  Cote_Fleche->A_gauche = true;
  Cote_Fleche->A_droite = true;
}

// Dimension lengths that add up to nothing are no dimension style: the usual one stands in,
// with six decimals. The arrow keeps what was read.
void GardeCotes() {
  // The sum wraps as the CAD program's 64-bit integers do.
  const auto somme = static_cast<std::uint64_t>(Cote_L1) + static_cast<std::uint64_t>(Cote_L2) +
                     static_cast<std::uint64_t>(Cote_L3);
  if (somme != 0) return;
  Cotes_Usuelles();
  Cote_Nb_virgule = 6;
}

void LitReglagesGeneraux(Lecteur& l) {
  G_Pas_Grille = l.Nombre();
  G_Unite = l.Nombre();
  G_Unite_Angle = l.Nombre();
  G_Nb_virgule = l.Entier();
}

void LitFlecheTexte(Lecteur& l) {
  PTTA_Type = l.Entier();
  PTTA_Fleche->Type = l.Entier();
  PTTA_Fleche->Angle = l.Nombre();
  PTTA_Fleche->Longueur = l.Entier();
  PTTA_TextFont = l.Texte();
  PTTA_TextSize = l.Entier();
  PTTA_LineSize = l.Nombre();
}

// The count line gives the last index, n; n + 1 angles follow. The list changes only when all
// of them are in the file.
void LitAngles(Lecteur& l) {
  const std::int64_t n = l.Entier();
  std::vector<double> angles;
  for (std::int64_t i = 0; i <= n; ++i) angles.push_back(l.Nombre());
  Tab_ConstrainAngle = std::move(angles);
}

// A table angle in degrees; one too large to turn gives 0, as a number beyond the range of a real
// reads as 0.
double Degres(double angle, double facteur) {
  const double d = angle * facteur;
  return std::isfinite(d) ? d : 0;
}

// The ten dash patterns, ten arrows and ten hatch patterns; `facteur` turns the file's table
// angles into degrees.
void LitTables(Lecteur& l, double facteur) {
  using Champs::Champ;
  for (int i = 0; i < 10; ++i) {
    const std::string& s = l.Ligne();
    Tab_Pointille[i]->Affecte(Champs::Nombre(Champ(s, 1)), Champs::Nombre(Champ(s, 2)),
                              Champs::Nombre(Champ(s, 3)), Champs::Nombre(Champ(s, 4)));
  }
  for (int i = 0; i < 10; ++i) {
    const std::string& s = l.Ligne();
    Tab_Fleche[i]->Affecte(Champs::Entier(Champ(s, 1)), Champs::Entier(Champ(s, 2)),
                           Degres(Champs::Nombre(Champ(s, 3)), facteur));
  }
  for (int i = 0; i < 10; ++i) {
    const std::string& s = l.Ligne();
    Tab_Hachure[i]->Affecte(Degres(Champs::Nombre(Champ(s, 1)), facteur),
                            Champs::Nombre(Champ(s, 2)), Champs::Nombre(Champ(s, 3)),
                            Champs::Drapeau(Champ(s, 4)));
  }
}

bool CelluleTuilable(const TTexture& t) {
  const auto dans = [](double v) { return std::abs(v) <= TextureMax; };
  for (double pas : {t.Pasdeduplication.x, t.Pasdeduplication.y})
    if (!dans(pas) || (pas > 0 && pas < PasTextureMin)) return false;
  for (const TLine& s : t.TabLines)
    if (!dans(s.Pt1.x) || !dans(s.Pt1.y) || !dans(s.Pt2.x) || !dans(s.Pt2.y)) return false;
  return true;
}

// A texture block: the last index m of its segments, then, when m is 0 or more, the two repeat
// steps and four lines a segment. A block cut by the end of the file, or one that is no cell that
// can be tiled, leaves the cell as it was.
void LitTextures(Lecteur& l) {
  for (int i = 0; i < 10; ++i) {
    const std::int64_t m = l.Entier();
    if (m < 0) continue;
    TTexture lue;
    lue.Pasdeduplication.x = l.Nombre();
    lue.Pasdeduplication.y = l.Nombre();
    for (std::int64_t j = 0; j <= m; ++j) {
      const double x1 = l.Nombre();
      const double y1 = l.Nombre();
      const double x2 = l.Nombre();
      const double y2 = l.Nombre();
      lue.New_Line(x1, y1, x2, y2);
    }
    if (!CelluleTuilable(lue)) continue;
    TTexture& t = *Tab_Textures[i];
    t.TabLines.clear();
    t.Pasdeduplication = lue.Pasdeduplication;
    for (const TLine& s : lue.TabLines) t.New_Line(s.Pt1.x, s.Pt1.y, s.Pt2.x, s.Pt2.y);
  }
}

void LitV210(Lecteur& l) {
  l.Saute(12);
  LitCotes(l);
  Cote_Nb_virgule = l.Entier();
  Cote_Unite = l.Nombre();
  GardeCotes();
  LitReglagesGeneraux(l);
  G_Fl_Affiche_Unite = l.Drapeau();
  G_Fl_DessinePage = l.Drapeau();
  G_Echelle = l.Nombre();
  LitTables(l, RadEnDeg);
  l.Saute(1);
}

void LitV250(Lecteur& l) {
  l.Saute(19);
  LitCotes(l);
  Cote_Nb_virgule = l.Entier();
  Cote_Unite = l.Nombre();
  GardeCotes();
  Cote_TextFont = l.Texte();
  Cote_TextSize = l.Entier();
  Cote_LineSize = l.Nombre();
  LitReglagesGeneraux(l);
  G_Fl_Affiche_Unite = l.Drapeau();
  G_Fl_DessinePage = l.Drapeau();
  G_Echelle = l.Nombre();
  LitFlecheTexte(l);
  LitAngles(l);
  LitTables(l, 1);
  LitTextures(l);
  l.Saute(1);
}

void LitVersionRecente(Lecteur& l, double v) {
  l.Saute(19);
  if (v > 3.09) l.Saute(3);
  LitCotes(l);
  Cote_Nb_virgule = l.Entier();
  if (v > 3.01) Cote_Frac_Denominator = l.Entier();
  Cote_Unite = l.Nombre();
  GardeCotes();
  Cote_TextFont = l.Texte();
  Cote_TextSize = l.Entier();
  Cote_LineSize = l.Nombre();
  if (v > 3.0) {
    Cote_Flag_nozero = l.Drapeau();
    if (v > 3.01) {
      Cote_Flag_Tournetexte = l.Drapeau();
      Cote_Tolerance = l.Entier();
      Cote_Tolerance_String1 = l.Texte();
      Cote_Tolerance_String2 = l.Texte();
    }
  } else {
    Cote_Flag_nozero = false;
  }
  LitReglagesGeneraux(l);
  if (v > 3.01) G_Frac_Denominator = l.Entier();
  G_Fl_Affiche_Unite = l.Drapeau();
  G_Fl_DessinePage = l.Drapeau();
  G_Echelle = l.Nombre();
  G_RoundPen = l.Drapeau();
  LitFlecheTexte(l);
  LitAngles(l);
  LitTables(l, 1);
  LitTextures(l);
  l.Saute(v > 3.49 ? 11 : 8);
}

// The file's first existing name in the folder, in the order the CAD program's versions use
// them; empty when there is none.
std::filesystem::path Cherche(const std::filesystem::path& dossier) {
  static constexpr const char* noms[] = {"DurnafelPrefV3.50", "DurnafelPrefV3.10", "DurnafelPrefV3",
                                         "DurnafelPref"};
  if (dossier.empty()) return {};
  for (const char* nom : noms) {
    const std::filesystem::path p = dossier / nom;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

// The whole file, or nothing when it cannot be read or is far too big to be a preference file.
bool Charge(const std::filesystem::path& p, std::string& texte) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) return false;
  const std::uintmax_t taille = std::filesystem::file_size(p, ec);
  if (ec || taille > TailleMax) return false;
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  texte.resize(static_cast<std::size_t>(taille));
  f.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  texte.resize(static_cast<std::size_t>(f.gcount()));  // the file may have shrunk since
  return !f.bad();
}

void Lit(std::vector<std::string> lignes) {
  Lecteur l(std::move(lignes));
  const std::string premiere = l.Ligne();
  // The version is the number after "DurnafelPref V".
  const double v = premiere.size() > 14 ? Champs::Nombre(std::string_view(premiere).substr(14)) : 0;
  if (premiere == "DurnafelPref V2.10")
    LitV210(l);
  else if (premiere == "DurnafelPref V2.50")
    LitV250(l);
  else if (v > 2.5)
    LitVersionRecente(l, v);
}

// An unusable scale or length unit is set back; a wrong unit takes the grid and unit settings
// with it. An angle unit that no sheet could turn into an integer is set back alone.
void Verifie() {
  if (!(G_Echelle > 0)) G_Echelle = 1;
  if (!(std::abs(G_Unite_Angle) <= UniteAngleMax)) G_Unite_Angle = 2;
  static constexpr double unites[] = {0.001, 1, 100, 1000, -1, -2, -3, -4, -5};
  for (double u : unites)
    if (G_Unite == u) return;
  Reglages_Usuels();
}

}  // namespace

void Lit_Pref_DRNFL(const std::filesystem::path& dossier) {
  const std::filesystem::path fichier = Cherche(dossier);
  std::string texte;
  if (!fichier.empty() && StyleEnPlace() && Charge(fichier, texte)) {
    const Etat avant = Capture();
    try {
      // Lines end with LF, CR LF or a lone CR (the CAD program's own line end).
      Lit(TextEncoding::SplitLines(texte));
    } catch (const FinDeFichier&) {
      // A file that ends early: what it held stays.
    } catch (const std::exception&) {
      // The file could not be taken in: the style stays as it was before it.
      Restaure(avant);
    }
  }
  Verifie();
}

}  // namespace WDModule1
