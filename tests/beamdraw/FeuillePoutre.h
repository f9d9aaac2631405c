#pragma once
// A beam sheet as the start-up makes one (landscape A4 without margins: 842 x 595 points, rex
// set), installed as Module1::FDessinP, on a new project; and readers of what a drawing added,
// in the order added. Spans are built with exemples::Ajoute_Travee (projets_types).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/calc/ProjetsTypes.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Objet_Line.h"
#include "drawing/model/Objet_Rect.h"
#include "drawing/model/Objet_String.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "drawing/style/Style_DRNFL.h"
#include "platform/core/PageSetup.h"
#include "platform/core/TextMetrics.h"
#include "records/Module1.h"

// A line as drawn: its two ends and pen width.
struct Trait {
  double x1, y1, x2, y2, ep = 0;
};
// A text as drawn: the left and right ends of its baseline, and its size.
struct Ecrit {
  std::string texte;
  double x, y, droite, taille;
};

struct FeuillePoutre {
  explicit FeuillePoutre(bool paysage = true) {
    WDModule1::rex = 72 / 2.54;
    platform::setTextMetrics(nullptr);
    WDModule1::Init_Defauts_DRNFL();
    projets_types::Nouveau_Projet();
    f = std::make_shared<WDessin>();
    f->MyPSetup = std::make_shared<platform::PageSetup>();
    f->MyPSetup->setLandscape(paysage);
    f->MyPSetup->setMargins({});
    f->Init_Dessin();
    f->Echelle = 50;
    Module1::FDessinP = f;
    WDModule1::Activ_FDessin = f.get();
  }
  ~FeuillePoutre() {
    Module1::FDessinP.reset();
    WDModule1::Activ_FDessin = nullptr;
  }

  // The objects of class T from index `depuis` + 1 to the last, in the order added.
  template <class T>
  std::vector<T*> Objets(std::int64_t depuis = 0) const {
    std::vector<T*> r;
    for (std::int64_t i = depuis + 1; i <= f->Dim_Liste; ++i)
      if (auto* o = dynamic_cast<T*>(f->Liste_Objet[std::size_t(i)].get())) r.push_back(o);
    return r;
  }
  std::vector<Trait> Lignes(std::int64_t depuis = 0) const {
    std::vector<Trait> r;
    for (auto* l : Objets<Objet_Line>(depuis))
      r.push_back({l->LPoints[0].x, l->LPoints[0].y, l->LPoints[1].x, l->LPoints[1].y, l->Ep_Trait});
    return r;
  }
  std::vector<Ecrit> Textes(std::int64_t depuis = 0) const {
    std::vector<Ecrit> r;
    for (auto* s : Objets<Objet_String>(depuis))
      r.push_back({s->Texte, s->LPoints[0].x, s->LPoints[1].y, s->LPoints[1].x, s->Ep_Trait});
    return r;
  }
  // The first text reading t, if any.
  std::optional<Ecrit> Texte(const std::string& t, std::int64_t depuis = 0) const {
    for (const auto& e : Textes(depuis))
      if (e.texte == t) return e;
    return std::nullopt;
  }

  std::shared_ptr<WDessin> f;
};

// Sets the calculation state of span t as the drawings read it after its set-up.
inline void Etat_Travee(const TPoutre& t) {
  SubCalcul::Porte = t.Don[0];
  SubCalcul::B0 = t.Don[1];
  SubCalcul::Ht = t.Don[2];
  SubCalcul::Apg = t.Don[3];
  SubCalcul::Apd = t.Don[4];
}

// Compares a line with the expected ends to within `tol` points.
inline void Attendu(const Trait& l, double x1, double y1, double x2, double y2, double tol = 0.01) {
  EXPECT_NEAR(l.x1, x1, tol);
  EXPECT_NEAR(l.y1, y1, tol);
  EXPECT_NEAR(l.x2, x2, tol);
  EXPECT_NEAR(l.y2, y2, tol);
}
