// The preferences file: defaults, round trip, damaged files.

#include <gtest/gtest.h>

#include "project/Fichier.h"
#include "tests/project/ProjetTest.h"

using namespace projet_test;

namespace {

// Each test starts from cleared global state, so a value found after a read must have been put
// there by that read and not by an earlier test.
class PreferencesFichier : public ProjetFixture {
 protected:
  void SetUp() override {
    ProjetFixture::SetUp();
    RemetAZero();
  }
  // The state at start, before the preferences are read.
  static void RemetAZero() {
    Module1::Entet.reset();  // as at start: no header before the preferences are read
    // Column 0 is left alone. Columns 1 and 2 are cleared because the checks below expect a read
    // to fill both again.
    for (auto& row : SubCalcul::Tab) row[1] = row[2] = 0;
    Module1::PLevage_Lap = Module1::PLevage_Lap_mini = Module1::PLevage_Lap_maxi = 0;
    Module1::PLevage_Long_maxi = Module1::PLevage_Larg_maxi = 0;
    // True is the opposite of the default that ExpectDefauts looks for, so a read that forgets
    // this flag is noticed.
    Module1::FlPrefa = true;
    Module1::PF_DialCalcul = {};
  }
};

// The missing-file and damaged-file tests share this check, so both must end in the same state.
// The ASSERT on the header leaves only this helper, not the calling test, but it does prevent the
// null dereference just after it.
void ExpectDefauts() {
  ASSERT_TRUE(Module1::Entet);
  const TEntet& e = *Module1::Entet;
  EXPECT_EQ(e.Caq, 10.5);
  EXPECT_EQ(e.CK, 0);
  EXPECT_EQ(e.Apprefa, 2);
  EXPECT_TRUE(e.FlCroise);
  EXPECT_TRUE(e.Fl015Mo);
  EXPECT_TRUE(e.FlHauteur_Fixe);
  for (bool f : {e.FlCadre, e.FlAbais, e.FlEtriers, e.FlFeu_chapeau_sur_un_lit, e.FlAncrage_droit,
                 e.FlAncrage_inter, e.Flsismique})
    EXPECT_FALSE(f);
  EXPECT_EQ(e.Armapo, (std::array<int, 6>{0, 60, 6, 25, 6, 25}));
  EXPECT_EQ(e.Barmin_utilisateur, 0);
  EXPECT_EQ(e.Lipref_utilisateur, 2);
  EXPECT_EQ(e.Fimax_utilisateur, 20);
  EXPECT_EQ(e.Fimin_utilisateur, 10);
  EXPECT_EQ(e.Chm, 6);
  EXPECT_EQ(Module1::PLevage_Lap, 0.2);
  EXPECT_EQ(Module1::PLevage_Lap_mini, 0.5);
  EXPECT_EQ(Module1::PLevage_Lap_maxi, 1.5);
  EXPECT_EQ(Module1::PLevage_Long_maxi, 4);
  EXPECT_EQ(Module1::PLevage_Larg_maxi, 0.6);
  EXPECT_FALSE(Module1::FlPrefa);
  EXPECT_EQ(Module1::PF_DialCalcul.left, 0);
  EXPECT_EQ(Module1::PF_DialCalcul.top, 0);
  for (const auto& row : SubCalcul::Tab) EXPECT_GT(row[1], 0) << "every diameter available";
  EXPECT_EQ(SubCalcul::Tab[0][2], 0.222);
  EXPECT_EQ(SubCalcul::Tab[7][2], 2.466);
  EXPECT_EQ(SubCalcul::Tab[12][2], 9.865);
}

}  // namespace

// A missing file is not an error: the result is ok and the message empty, unlike the damaged files
// further down.
TEST_F(PreferencesFichier, MissingFileGivesTheDefaults) {
  const Fichier::Resultat r = Fichier::Lit_Preferences(Chemin("CorvanePref"));
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.message.empty());
  ExpectDefauts();
}

TEST_F(PreferencesFichier, RoundTripKeepsEveryPreference) {
  // SetUp leaves the header null. Reading an absent file creates it with the defaults, which the
  // reference on the next line needs.
  Fichier::Lit_Preferences(Chemin("absent"));
  TEntet& e = *Module1::Entet;
  e.Fc28 = 35; e.Fel = 400; e.Fet = 235; e.Fis = 0; e.Enr_vertical = 0.045; e.Enr_lateral = 0.04;
  // 1.0 / 3 has no finite decimal form, so text with too few digits would not give the same double
  // back. The negative Apprefa must be accepted on reading.
  e.Mn = 1; e.Caq = 8.5; e.CK = 1.0 / 3; e.Apprefa = -2.5;
  e.Barmin_utilisateur = 4; e.Lipref_utilisateur = 3; e.Fimax_utilisateur = 32; e.Fimin_utilisateur = 8;
  e.Chm = 12; e.Cht = 10; e.FlEspac_cadre_libre = false; e.Espact_utilisateur = 12;
  e.Inc_Espact_utilisateur = 4; e.Flsismique = true; e.k_Table_Nervure = 1;
  e.FlCroise = false; e.FlCadre = true; e.FlAbais = true; e.Fl015Mo = false; e.FlEtriers = true;
  e.FlFeu_chapeau_sur_un_lit = true; e.FlAncrage_droit = true; e.FlHauteur_Fixe = false;
  e.FlAncrage_inter = true; e.Armapo = {0, 80, 8, 20, 10, 40};
  e.Nomchan = "Chantier en cours";  // project data, not a preference
  SubCalcul::Tab[0][1] = 0;
  SubCalcul::Tab[12][1] = 0;
  Module1::PLevage_Lap = 0.25; Module1::PLevage_Lap_mini = 0.4; Module1::PLevage_Lap_maxi = 2;
  Module1::PLevage_Long_maxi = 5.5; Module1::PLevage_Larg_maxi = 0.7;
  Module1::FlPrefa = true;
  Module1::PF_DialCalcul = {120, 85, 300, 200};
  // A copy by value is needed: e refers to the object held by Entet, which RemetAZero releases
  // before the comparison.
  const TEntet attendu = e;

  const std::string f = (dossier_ / "config" / "corvane" / "CorvanePref").string();  // folder made here
  const Fichier::Resultat w = Fichier::Ecrit_Preferences(f);
  ASSERT_TRUE(w.ok) << w.message;
  // Without this reset the checks would pass on values still in memory, even if the file held none
  // of them.
  RemetAZero();
  const Fichier::Resultat r = Fichier::Lit_Preferences(f);
  ASSERT_TRUE(r.ok) << r.message;
  TEntet lu = *Module1::Entet;
  EXPECT_EQ(lu.Nomchan, "");
  // The site name is checked alone, then made equal so that it doesn't count in the comparison of
  // the whole headers.
  lu.Nomchan = attendu.Nomchan;
  ExpectEntetesEgales(lu, attendu);
  EXPECT_EQ(SubCalcul::Tab[0][1], 0);
  EXPECT_EQ(SubCalcul::Tab[1][1], 1);
  EXPECT_EQ(SubCalcul::Tab[12][1], 0);
  // A diameter switched off still gets its column 2 value back after the reset.
  EXPECT_EQ(SubCalcul::Tab[12][2], 9.865);
  EXPECT_EQ(Module1::PLevage_Lap, 0.25);
  EXPECT_EQ(Module1::PLevage_Lap_mini, 0.4);
  EXPECT_EQ(Module1::PLevage_Lap_maxi, 2);
  EXPECT_EQ(Module1::PLevage_Long_maxi, 5.5);
  EXPECT_EQ(Module1::PLevage_Larg_maxi, 0.7);
  EXPECT_TRUE(Module1::FlPrefa);
  EXPECT_EQ(Module1::PF_DialCalcul.left, 120);
  EXPECT_EQ(Module1::PF_DialCalcul.top, 85);

  // Written again, the same bytes.
  const std::string f2 = Chemin("CorvanePref2");
  ASSERT_TRUE(Fichier::Ecrit_Preferences(f2).ok);
  EXPECT_EQ(LitOctets(f), LitOctets(f2));
}

TEST_F(PreferencesFichier, DamagedFileGivesTheDefaultsAndSaysSo) {
  const std::string f = Chemin("CorvanePref");
  Fichier::Lit_Preferences(Chemin("absent"));
  // Both values differ from the defaults (10.5 and 0.2), so a reader that kept part of a damaged
  // file would fail ExpectDefauts.
  Module1::Entet->Caq = 7;
  Module1::PLevage_Lap = 0.3;
  ASSERT_TRUE(Fichier::Ecrit_Preferences(f).ok);
  const std::string sain = LitOctets(f);

  // The file with line n (from 1) replaced.
  auto avec = [&](int n, const std::string& v) {
    std::size_t debut = 0;
    // Moves to the start of line n: for n = 3 it passes two newlines, for n = 1 none. The tail
    // kept below begins with the old line's newline, so v must not bring one, and n must be an
    // existing line.
    for (int i = 1; i < n; ++i) debut = sain.find('\n', debut) + 1;
    return sain.substr(0, debut) + v + sain.substr(sain.find('\n', debut));
  };
  // Ties the line numbers used below to the real layout. If a line were added earlier in the
  // format, the test would stop here instead of damaging the wrong field.
  ASSERT_EQ(avec(10, "7"), sain);  // line 10 is Caquot's coefficient
  // The first cases damage the structure, the later ones a single value. To drop the last line,
  // rfind starts at size - 2 to skip the final newline: "a\nb\n" becomes "a\n".
  const std::string cas[] = {
      "",
      "4.30\n",  // a project, not preferences
      sain.substr(0, sain.size() / 2),
      sain.substr(0, sain.rfind('\n', sain.size() - 2) + 1),  // last line missing
      "CorvanePref\n1\nabc\n" + sain.substr(sain.find('\n', sain.find("1\n") + 2) + 1),
      // Values the option dialogs refuse; Caquot's coefficient and the spacings are divisors.
      avec(10, "0"),
      avec(10, "-8.5"),
      avec(11, "1.5"),
      avec(11, "-0.1"),
      avec(35, "0"),  // Armapo(3), skin-bar spacing
      avec(37, "-25"),  // Armapo(5), pin spacing
  };
  for (const std::string& octets : cas) {
    EcritOctets(f, octets);
    // Clears the defaults loaded by the previous case, which would otherwise hide a read that sets
    // nothing.
    RemetAZero();
    const Fichier::Resultat r = Fichier::Lit_Preferences(f);
    EXPECT_FALSE(r.ok) << octets.substr(0, 20);
    EXPECT_NE(r.message.find("« CorvanePref »"), std::string::npos) << r.message;
    ExpectDefauts();
  }
  // The message must give the line number and the refused text, so that the user can find the bad
  // entry.
  EcritOctets(f, avec(37, "-25"));
  EXPECT_NE(Fichier::Lit_Preferences(f).message.find("ligne 37, « -25 » n'est pas une valeur admise"),
            std::string::npos);
}

TEST_F(PreferencesFichier, ReadingKeepsTheOpenProjectTexts) {
  // The preferences never carry a project's site or fire duration.
  Module1::Entet = std::make_shared<TEntet>();
  Module1::Entet->Nomchan = "Gare";
  Module1::Entet->Feu = 2;
  // This second owner keeps the header alive, so an equal pointer afterwards proves that the read
  // filled the existing object and did not replace it.
  const std::shared_ptr<TEntet> meme = Module1::Entet;
  Fichier::Lit_Preferences(Chemin("absent"));
  EXPECT_EQ(Module1::Entet, meme);
  EXPECT_EQ(Module1::Entet->Nomchan, "Gare");
  EXPECT_EQ(Module1::Entet->Feu, 2);
}
