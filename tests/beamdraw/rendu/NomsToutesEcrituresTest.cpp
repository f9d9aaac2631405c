// Support names and a site name in scripts that no installed font may cover, with the program's
// own text measurer, on landscape and portrait sheets: every beam drawn, nothing off the page.
// Run once more under tests/fontconfig/une-police.conf, where one font serves for everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Desktop.h"
#include "platform/TextMeasurer.h"
#include "project/Fichier.h"
#include "tests/beamdraw/FeuillesSorties.h"
#include "tests/beamdraw/PagesTenues.h"
#include "tests/beamdraw/rendu/Feuille_Reelle.h"
#include "tests/beamdraw/rendu/Rendu.h"

namespace {

struct NomsToutesEcritures : Sorties_Reelles {};

std::string Fois(const std::string& mot, int n) {
  std::string r;
  for (int k = 0; k < n; ++k) r += (k ? " " : "") + mot;
  return r;
}

// Words of Indic, South-East Asian, Tibetan, Ethiopic, right-to-left scripts, Hangul, emoji
// sequences, and texts with bidi marks, tatweel and marks stacked or before CJK.
const char* const Mots[] = {
    "नमस्ते", "សួស្តី", "নমস্কার", "வணக்கம்", "નમસ્તે", "ආයුබෝවන්", "ܫܠܡܐ", "ސަލާމް", "བཀྲ་ཤིས་", "ሰላም", "สวัสดี",
    "مرحبا", "שלום", "안녕하세요", "👩‍👩‍👧‍👦🏗️", "\u200FP.2", "\u202Eér,", "\u0640iW,", "\u0303한",
    "a\u0301\u0302\u0303\u0323",
};

}  // namespace

TEST_F(NomsToutesEcritures, SupportNamesInAnyScriptDrawOnBothPages) {
  for (std::size_t k = 0; k < std::size(Mots); ++k)
    for (const int fois : {1, 5, 30}) {
      const std::string gauche = Fois(Mots[k], fois), droite = Fois(Mots[(k + 1) % std::size(Mots)], fois);
      for (const bool paysage : {true, false}) {
        const std::string nom = std::string(Mots[k]) + " x" + std::to_string(fois) + (paysage ? ", landscape" : ", portrait");
        projets_types::Nouveau_Projet();
        projets_types::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010, gauche, droite);
        Module1::FDessinP->MyPSetup->setLandscape(paysage);
        pages_tenues::Tout_Sur_La_Page(nom);
        Module1::FDessinP->MyPSetup->setLandscape(true);
      }
    }
}

TEST_F(NomsToutesEcritures, ASiteNameNoFontCoversDrawsEveryBeam) {
  std::string site;
  while (QString::fromStdString(site).size() < 60) site += "नमस्ते दुनिया ";
  site = QString::fromStdString(site).left(60).toStdString();
  ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-continue-3-travees.CRVN").ok);
  Module1::Entet->Nomchan = site;
  for (const bool paysage : {true, false}) {
    Module1::FDessinP->MyPSetup->setLandscape(paysage);
    pages_tenues::Tout_Sur_La_Page(paysage ? "landscape" : "portrait", 3);
    rendu::Peint(*Module1::FDessinP, paysage ? "site-devanagari-paysage" : "site-devanagari-portrait");
  }
  Module1::FDessinP->MyPSetup->setLandscape(true);
}
