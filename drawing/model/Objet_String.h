#pragma once
// One line of text on a drawing sheet. LPoints[0] is the top-left corner of the text rectangle
// (the baseline less the font's ascent), LPoints[1] the right end of the baseline; the width
// between them is the one measured when the text was placed and is never measured again.
// The letters turn by RotAngle (degrees, clockwise on the page) about the middle of the
// baseline.
#include <cstdint>
#include <string>

#include "base/Nom_Partage.h"
#include "base/Reel_Partage.h"
#include "base/Texte_Court.h"
#include "drawing/model/Objet_Dessin.h"

// A text's style or alignment code, 0 to 9: in 16 bits, a value given past them held at the bound
// (never cut into a valid code).
using Option_Texte = Entier_Etroit<std::int16_t, Hors_Plage::Borne>;

class Objet_String : public Objet_Dessin {
 public:
  // Ordered so that the text packs with no hole: a run holds hundreds of thousands of texts.
  // Rempli and the colour share the base's last word.
  bool Rempli = false;        // a background box in CFond under the text
  Entier_Objet CLine = 0;     // palette index of the letters
  Reel_Partage Ep_Trait;      // text size, points: a sheet's texts come in a few sizes
  Entier_Objet CFond = 0;     // palette index of the background box
  double RotAngle = 0;        // degrees
  Texte_Court Texte;          // UTF-8, one line
  Nom_Partage Font;           // one copy of each font name for all the texts
  Option_Texte Option1 = 0;   // style: 2 bold + 3 italic + 4 underline
  Option_Texte Option2 = 0;   // alignment at placing: 0 left, 1 middle, 2 right, other as 0

  // Places the text by its anchor (x, y) on the baseline and its alignment Option2, measuring
  // Texte in Font at the given size and style with the installed text measurement. The caller
  // sets the other fields first and runs Min_Max afterwards.
  void Place_Texte(double x, double y, std::int64_t taille, bool gras, bool italique, bool souligne);
  // The same where the caller holds the text just given to Texte as a string, which is measured
  // as it stands: a sheet places its texts by the hundred thousand.
  void Place_Texte(const std::string& texte, double x, double y, std::int64_t taille, bool gras,
                   bool italique, bool souligne);

  // The letters in their style, turned, over their background box; a grey box in place of
  // text too small to read. Reduces a RotAngle of 360 or more in place.
  void Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) override;

 protected:
  bool DoRIsPointille() override { return false; }
  void DoARempli(bool rempli) override { Rempli = rempli; }
  void DoACFond(std::int64_t couleur) override { CFond = couleur; }
  void DoACLine(std::int64_t couleur) override { CLine = couleur; }
  void DoAOption2(std::int64_t valeur) override { Option2 = valeur; }
  void DoAOption1(std::int64_t valeur) override { Option1 = valeur; }
  void DoAFont(const std::string& police) override { Font = police; }
  void DoAEp_Trait(double epaisseur) override { Ep_Trait = epaisseur; }
  void DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom, double fx,
               double fy, bool drapeau) override;
  void DoRotate(double cx, double cy, double angle) override;
  void DoMirrorV(double y) override;
  void DoMirrorH(double x) override;
  void DoMin_Max() override;
  double DoLongueur_Objet(double zoom) override;
  void DoFichier_Texte2(FluxTexte& flux) override;
  bool DoExtremite_Near(double tolerance) override;
  void DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax, std::int64_t deltay,
                 double zoom, bool redessine) override;
  bool DoClic_On_Poignees(double x, double y, double tolerance) override;
  bool DoClic_OnText(double x, double y) override;
  bool DoClic_On(double x, double y, double tolerance) override;
  bool DoCentre_Near(double tolerance) override;

 private:
  bool Touche(double x, double y, double t) const;
};
