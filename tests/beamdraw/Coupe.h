#pragma once
// A span's cross-section on the beam sheet at 5 cm per metre (E = 141.73 points per metre):
// web 0.20 x 0.50 m unless a test says otherwise, the header's covers (0.03 m vertical, 0.025 m
// lateral), no bar, and the section's origin where Dessine_Coupe puts it on the beam sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "beamdraw/Poutre_Coupe.h"
#include "beamdraw/SubDessin.h"
#include "calc/SubCalcul.h"
#include "drawing/model/Objet_Oval.h"
#include "drawing/model/Objet_RRect.h"
#include "drawing/model/Objet_Texture.h"
#include "records/TPoutre.h"
#include "tests/beamdraw/FeuillePoutre.h"

struct Coupe : ::testing::Test, FeuillePoutre {
  static constexpr double E = 5 * 72 / 2.54;

  Coupe() {
    t.Init();
    t.Don[1] = 0.2;
    t.Don[2] = 0.5;
    Dimensions(0.2, 0.5);
    SubCalcul::Enro = Module1::Entet->Enr_vertical;
    SubCalcul::AI.Clear();  // no bar, whatever an earlier test left
    SubCalcul::Nli = 0;
    SubCalcul::S1 = 0;
    SubCalcul::T = {};
    SubCalcul::Nlp = 0;
    SubDessin::Ecc = 5;
    SubDessin::X = 530;
    SubDessin::nbb = 1;
  }
  // The web's size as the drawings read it.
  void Dimensions(double b0, double ht) {
    t.Don[1] = SubCalcul::B0 = b0;
    t.Don[2] = SubCalcul::Ht = ht;
  }
  // The layout alone, then what one part of the section adds to the sheet from there.
  void Place() { InitVariablesCoupe(t, *f); }
  std::int64_t debut = 0;
  template <class Partie>
  void Dessine(Partie partie) {
    Place();
    debut = f->Dim_Liste;
    partie(t, *f);
  }

  // Every number of every object added, to show that none is NaN or infinite.
  bool Tout_Fini() const {
    for (std::int64_t i = 1; i <= f->Dim_Liste; ++i) {
      const auto& o = *f->Liste_Objet[std::size_t(i)];
      for (const auto& p : o.LPoints)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
      if (auto* h = dynamic_cast<const Objet_Texture*>(&o))
        for (std::size_t k = 0; k < h->Tabx.size(); ++k)
          if (!std::isfinite(h->Tabx[k]) || !std::isfinite(h->Taby[k])) return false;
    }
    return true;
  }

  TPoutre t;
};
