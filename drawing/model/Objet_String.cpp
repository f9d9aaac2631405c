#include "drawing/model/Objet_String.h"

#include <cmath>

#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/geometry/Geometrie.h"
#include "drawing/model/Objet_Commun.h"
#include "drawing/model/Trait_Style.h"
#include "drawing/model/OffscreenPicture.h"
#include "drawing/model/Palette.h"
#include "platform/core/Graphics.h"
#include "platform/core/TextMetrics.h"

namespace {

// Degrees to radians and back, with the factors the drawing files were always made with.
constexpr double DegEnRad = 0.01745329252;
constexpr double RadEnDeg = 57.29577951;

// Bold, italic, underline of a style code, the sum of 2, 3 and 4 for each style present.
struct Style {
  bool gras, italique, souligne;
};
Style styleDe(std::int64_t code) {
  switch (code) {
    case 2: return {true, false, false};
    case 3: return {false, true, false};
    case 4: return {false, false, true};
    case 5: return {true, true, false};
    case 6: return {true, false, true};
    case 7: return {false, true, true};
    case 9: return {true, true, true};
    default: return {false, false, false};
  }
}

}  // namespace

void Objet_String::Place_Texte(double x, double y, std::int64_t taille, bool gras, bool italique,
                               bool souligne) {
  Place_Texte(Texte.str(), x, y, taille, gras, italique, souligne);
}

void Objet_String::Place_Texte(const std::string& texte, double x, double y, std::int64_t taille,
                               bool gras, bool italique, bool souligne) {
  platform::TextMetrics& mesure = platform::textMetrics();
  mesure.setFont(Font, static_cast<float>(taille), gras, italique, souligne);
  const double a = mesure.ascent();
  const double w = mesure.width(texte);
  LPoints.at(0) = {x, y - a};
  LPoints.at(1) = {x + w, y};
  if (Option2 == 1) {
    LPoints[0].x = x - (LPoints[1].x - x) / 2;
  } else if (Option2 == 2) {
    LPoints[0].x = x - (LPoints[1].x - x);
  }
  LPoints[1].x = LPoints[0].x + w;
}

// ---- Box, length, record --------------------------------------------------------------------

void Objet_String::DoMin_Max() {
  // One line of the font at the stored size, whatever the style; the width stays the stored one.
  platform::TextMetrics& mesure = platform::textMetrics();
  mesure.setFont(Font, static_cast<float>(Ep_Trait));
  const double h = mesure.lineHeight();
  Max_x = LPoints.at(1).x;
  Max_y = LPoints.at(0).y + h;
  Min_x = LPoints.at(0).x;
  Min_y = LPoints.at(0).y;
}

double Objet_String::DoLongueur_Objet(double zoom) {
  return Garde("Objet_String:Longueur_Objet", [&] {
    return Objet_Commun::Longueur_Extremites(LPoints, zoom);
  });
}

void Objet_String::DoFichier_Texte2(FluxTexte& flux) {
  Garde("Objet_String:Fichier_Texte2", [&] {
    Trait_Style::EcritTete(flux, "5", Ep_Trait, CLine, *this);
    flux.Reel(LPoints.at(0).x);  // the text is placed by the left end of its baseline
    flux.Reel(LPoints.at(1).y);
    // One value a line: a line break inside the text or the font name would shift every line
    // after it, so it is written as a blank.
    flux.Texte(Texte);
    flux.Texte(Font);
    flux.Entier(Option1);
    flux.Entier(Option2);
    flux.Entier(CFond);
    flux.Booleen(Rempli);
    flux.Reel(RotAngle);
    Objet_Commun::Ecrit_Groupe(flux, *this);
    flux.Ligne("0");  // where a line's record has its arrow block
    flux.Entier(Num_Layer);
  });
}

// ---- Drawing --------------------------------------------------------------------------------

void Objet_String::Dessine(platform::Graphics& g, std::int64_t deltax, std::int64_t deltay, double zoom) {
  Garde("Objet_String:Dessine", [&] {
    const Point p0 = LPoints.at(0);
    const Point p1 = LPoints.at(1);
    const double s = Ep_Trait * zoom;

    platform::TextShape forme;
    forme.size = s;
    forme.font = Font;
    forme.text = Texte;
    // fmod leaves a whole number of turns as repeated subtraction would, without looping for
    // ever on a huge angle.
    if (std::isfinite(RotAngle) && RotAngle >= 360) RotAngle = std::fmod(RotAngle, 360.0);
    // An angle that is not a number (or infinite) cannot turn anything: the text stays upright.
    const bool tourne = RotAngle != 0 && std::isfinite(RotAngle);
    forme.rotation = tourne ? RotAngle * DegEnRad : 0;

    g.setTextFont(Font);
    g.setTextSize(static_cast<float>(s));
    const Style st = styleDe(Option1);
    forme.bold = st.gras;
    forme.italic = st.italique;
    forme.underline = st.souligne;

    const double x0 = zoom * (p0.x + deltax);
    const double y0 = zoom * (p0.y + deltay);
    const double x1 = zoom * (p1.x + deltax);
    const double px = zoom * ((p0.x + p1.x) / 2 + deltax);
    const double py = zoom * (p1.y + deltay);
    const double h = g.textHeight();

    platform::PointF c[4];
    if (!tourne) {
      c[0] = {x0, y0};
      c[1] = {x1, y0};
      c[2] = {x1, y0 + h};
      c[3] = {x0, y0 + h};
    } else {
      const platform::PointF coins[4] = {{x0, y0}, {x0, y0 + h}, {x1, y0 + h}, {x1, y0}};
      for (int i = 0; i < 4; ++i) {
        const double a = Geometrie::Angle2Pt(px, py, coins[i].x, coins[i].y);
        const double d = Geometrie::Distance(px, py, coins[i].x, coins[i].y);
        c[i] = {px + d * std::cos(a + forme.rotation), py + d * std::sin(a + forme.rotation)};
      }
    }
    double minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
      if (minX > c[i].x) minX = c[i].x;
      if (c[i].x > maxX) maxX = c[i].x;
      if (minY > c[i].y) minY = c[i].y;
      if (c[i].y > maxY) maxY = c[i].y;
    }
    const double w = maxX - minX;
    const double hauteur = maxY - minY;

    const auto boite = [&](platform::Color couleur) {
      platform::FigureShape f;
      for (int i = 0; i < 4; ++i) f.addEdge(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y);
      f.fill = f.border = couleur;
      g.drawFigure(f, 0, 0);
    };

    // Text too small to read is shown as a grey box of its size.
    if (!(s > 5)) {
      boite(WDModule1::GrisTexteIlisible);
      return;
    }
    if (Rempli) boite(WDModule1::mColors.at(CFond));

    forme.fillOpacity = 100;
    forme.fill = WDModule1::mColors.at(CLine);
    if (!tourne) {
      forme.x = px;
      forme.y = py;
      g.drawTextShape(forme, 0, 0);
      return;
    }
    forme.x = px - minX;
    forme.y = py - minY;
    if (g.firstPage() == 0 && g.lastPage() == 0) {
      g.drawTextShape(forme, minX, minY);
      return;
    }

    // A printer page takes turned text as a picture, rendered apart and placed by its centre.
    if (!WDModule1::MakeOffscreenPicture) {
      g.drawTextShape(forme, minX, minY);
      return;
    }
    // A picture that cannot be sized (a box too large or not a number) cannot be made.
    if (!(w >= 0 && hauteur >= 0 && w + 5 < 1e5 && hauteur + 5 < 1e5)) return;
    const auto image = WDModule1::MakeOffscreenPicture(static_cast<int>(w + 5),
                                                        static_cast<int>(hauteur + 5), 16);
    if (!image) return;
    image->setTransparent(1);
    image->graphics().drawTextShape(forme, 0, 0);
    g.drawPixmap(platform::PixmapShape{&image->image(), w / 2, hauteur / 2}, minX, minY);
  });
}

// ---- Editing --------------------------------------------------------------------------------

void Objet_String::DoScale(platform::Graphics* g, std::int64_t deltax, std::int64_t deltay, double zoom,
                           double fx, double fy, bool drapeau) {
  Garde("Objet_String:Scale", [&] {
    for (int i = 0; i < 2; ++i) {
      LPoints.at(i).x *= fx;
      LPoints.at(i).y *= fy;
    }
    if (drapeau) Ep_Trait = (fx + fy) * Ep_Trait / 2;
    Min_Max();
    if (g) Dessine(*g, deltax, deltay, zoom);
  });
}

void Objet_String::DoRotate(double cx, double cy, double angle) {
  // The text rectangle moves with the centre of its box and stays upright; the letters turn.
  const double mx = (Min_x + Max_x) / 2;
  const double my = (Min_y + Max_y) / 2;
  Geometrie::Rotate_Point(cx, cy, mx, my, angle);
  const double dx = Geometrie::CX1 - mx;
  const double dy = Geometrie::CY1 - my;
  Objet_Commun::Deplace_Points(LPoints, 2, dx, dy);
  RotAngle += RadEnDeg * angle;
}

void Objet_String::DoMirrorV(double y) {
  Garde("Objet_String:MirrorV", [&] {
    // The new top is the image of the old baseline; the letters stay upright.
    const double h = LPoints.at(1).y - LPoints.at(0).y;
    LPoints[0].y = y + (y - LPoints[1].y);
    LPoints[1].y = LPoints[0].y + h;
    Min_Max();
  });
}

void Objet_String::DoMirrorH(double x) {
  Garde("Objet_String:MirrorH", [&] {
    const double w = LPoints.at(1).x - LPoints.at(0).x;
    LPoints[0].x = x + (x - LPoints[1].x);
    LPoints[1].x = LPoints[0].x + w;
    Min_Max();
  });
}

void Objet_String::DoDeplace(double dx, double dy, platform::Graphics* g, std::int64_t deltax,
                             std::int64_t deltay, double zoom, bool redessine) {
  Garde("Objet_String:Deplace", [&] {
    Objet_Commun::Deplace_Points(LPoints, 2, dx, dy);
    Min_Max();
    if (redessine && g) Dessine(*g, deltax, deltay, zoom);
  });
}

bool Objet_String::DoClic_On_Poignees(double, double, double) { return false; }

bool Objet_String::Touche(double x, double y, double t) const {
  // An angle that is not a number turns nothing, here as in the drawing.
  if (RotAngle == 0 || !std::isfinite(RotAngle)) return Test_PtInObjet(x, y, t);
  // The text rectangle turned about the middle of its baseline, as it is drawn.
  const double theta = DegEnRad * RotAngle;
  const double c = std::cos(theta), s = std::sin(theta);
  const Point& p0 = LPoints.at(0);
  const Point& p1 = LPoints.at(1);
  const double cx = (p0.x + p1.x) / 2;
  const double hw = (p1.x - p0.x) / 2;
  const double ht = p1.y - p0.y;
  const auto u = [&](double p, double q) { return p * c + q * s; };
  const auto v = [&](double p, double q) { return q * c - p * s; };
  const double gu = u(cx, p1.y), gv = v(cx, p1.y);
  const double pu = u(x, y), pv = v(x, y);
  return !(gu - hw - t > pu || pu > gu + hw + t || gv - ht - t > pv || pv > gv + t);
}

bool Objet_String::DoClic_OnText(double x, double y) {
  return Garde("Objet_String:Clic_onText", [&] {
    if (!Touche(x, y, 3)) return false;
    Selected = true;
    return true;
  });
}

bool Objet_String::DoClic_On(double x, double y, double tolerance) {
  return Garde("Objet_String:Clic_on", [&] {
    return Touche(x, y, tolerance);
  });
}

bool Objet_String::DoExtremite_Near(double tolerance) {
  return Garde("Objet_String:Extremite_Near", [&] {
    const Point& p0 = LPoints.at(0);
    const Point& p1 = LPoints.at(1);
    // The corners in the order they are tried, with the handle codes of each.
    const struct {
      double x, y;
      std::int64_t ix, iy;
    } coins[4] = {{p0.x, p0.y, 0, 0}, {p1.x, p1.y, 1, 1}, {p0.x, p1.y, 0, 1}, {p1.x, p0.y, 1, 0}};
    for (const auto& k : coins) {
      if (Modif && x_modif == k.ix && y_modif == k.iy) continue;  // the corner being dragged
      if (Objet_Commun::Attire(k.x, k.y, tolerance)) return true;
    }
    return false;
  });
}

bool Objet_String::DoCentre_Near(double tolerance) {
  return Garde("Objet_String:Centre_Near", [&] {
    const double cx = (LPoints.at(0).x + LPoints.at(1).x) / 2;
    const double cy = (LPoints.at(0).y + LPoints.at(1).y) / 2;
    return Objet_Commun::Attire(cx, cy, tolerance);
  });
}
