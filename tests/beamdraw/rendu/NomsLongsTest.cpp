// Support names of 300 to 500 characters on sheets with little room, with the program's own text
// measurer, on landscape and portrait pages: each written whole, beside its support or under
// the lowest dimension line on its side; none over a text or a line, none read with another
// name or a corner's text. Each sheet is painted to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/DossierEssai.h"
#include "tests/beamdraw/FeuillePoutre.h"
#include "tests/beamdraw/Lisibilite_Coins.h"
#include "tests/beamdraw/Lisibilite_Noms.h"
#include "tests/beamdraw/NomsAppuis.h"
#include "tests/beamdraw/Noms_Longs.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

TEST(NomsLongs, EachNameStandsWholeAndAloneAtItsSupport) {
  for (const poutres_courantes::Cas& c : noms_longs::Cas())
    for (const bool paysage : {true, false}) {
      Feuille_Reelle s;
      s.f->MyPSetup->setLandscape(paysage);
      s.f->Init_Dessin();
      const essais::DossierEssai vide;
      ASSERT_TRUE(Fichier::Lit_Preferences((vide / "CorvanePref").string()).ok);
      c.projet();
      const std::string ici = c.name + (paysage ? "" : ", portrait");
      const pages_tenues::Tenue t = pages_tenues::Dessine_Projet();
      EXPECT_EQ(t.refus, std::vector<std::string>{}) << ici;
      std::vector<std::string> noms;
      for (const auto& p : Module1::Poutre)
        for (const std::string& n : {p->AppuiG, p->AppuiD})
          if (n.size() > 2 && std::find(noms.begin(), noms.end(), n) == noms.end()) noms.push_back(n);
      for (const std::string& n : noms) EXPECT_GE(noms_appuis::Ecrit_Entier(*s.f, n), 1) << ici << ": " << n.substr(0, 40);
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Sur_Noms(*s.f, noms)), "") << ici;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Noms(*s.f, noms)), "") << ici;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Blocs_Noms(*s.f, noms)), "") << ici;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Defauts_Lus_Avec_Coins(*s.f)), "") << ici;
      EXPECT_EQ(lisibilite::Liste(lisibilite::Hors_Page(*s.f)), "") << ici;
      rendu::Peint_Pages(*s.f, "noms-longs-" + c.name + (paysage ? "-" : "-portrait-"));
    }
}

