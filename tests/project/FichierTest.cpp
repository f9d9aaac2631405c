// The project file: round trip, the older version, damaged files, writes that fail.

#include "project/Fichier.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/CalcDisplay.h"
#include "calc/CalculProjet.h"
#include "examples/Travee.h"
#include "tests/project/ProjetTest.h"

using namespace projet_test;
namespace fs = std::filesystem;

namespace {

class ProjetFichier : public ProjetFixture {};

// Snapshot of the open project, to tell that a refused file changed nothing.
struct Etat {
  std::shared_ptr<TEntet> entet;
  std::vector<std::shared_ptr<TPoutre>> poutres;
  std::string texte;
  int nb;
};
Etat Photo() { return {Module1::Entet, Module1::Poutre, Fichier::Texte_Projet(), Module1::NBPoutre}; }
void ExpectInchange(const Etat& avant) {
  EXPECT_EQ(Module1::Entet, avant.entet);
  EXPECT_EQ(Module1::Poutre, avant.poutres);
  EXPECT_EQ(Module1::NBPoutre, avant.nb);
  EXPECT_EQ(Fichier::Texte_Projet(), avant.texte);
}

std::string Joint(const std::vector<std::string>& lignes, const char* fin = "\n") {
  std::string s;
  for (const auto& l : lignes) s += l + fin;
  return s;
}

// A version 4.00 project of one beam, line by line as the format description gives it,
// so that the reader is checked against the description rather than against the writer.
std::vector<std::string> Projet400(const std::string& nomchan) {
  std::vector<std::string> l = {"4.00", nomchan, "12", "Poutre de rive",
                                "25", "500", "400", "0",       // Fc28 Fel Fet Fis
                                "0.03", "0.025", "1000",       // covers, Mn
                                "9.5", "0.5", "3",             // Caq CK Apprefa
                                "1", "2", "2", "0.25",         // Feu Limini Barmini FChap
                                "2", "3", "16", "8",           // Barmin Lipref Fimax Fimin
                                "8", "6",                      // Chm Cht
                                "0", "12", "3", "1", "1",      // FlEspac Espact Inc Flsismique k
                                "0", "1", "1", "0", "1", "1",  // FlCroise .. FlFeu_chapeau
                                "80", "8", "20", "6", "30"};   // Armapo 1..5
  l.push_back("1");                                            // NBPoutre
  for (const char* v : {"1", "0", "0"}) l.push_back(v);        // Num
  for (int i = 0; i < 14; ++i) l.push_back(std::to_string(i) + ".5");  // Don
  l.insert(l.end(), {"0.02", "0.01", "P1", "P2", "2", "0.05", "0.06"});
  l.insert(l.end(), {"1", "1", "0", "1", "0", "1", "1"});      // Fl_Prefa .. Fl_BarresBateaux
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 5; ++c) l.push_back(std::to_string(r * 10 + c));
  l.insert(l.end(), {"1", "2", "0.01", "0.03", "0.005", "0.007"});  // ChTrapeze 1
  l.insert(l.end(), {"0", "0", "0", "0", "0", "0"});                // ChTrapeze 2
  for (int a = 0; a < 3; ++a)
    l.insert(l.end(), {std::to_string(12 + a), "0.1", "0.2", "0.05", "0.1", "0.5", "0.8", "3", "1"});
  return l;
}

}  // namespace

TEST_F(ProjetFichier, FullProjectReadsBackEqualAndWritesTheSameBytes) {
  ProjetComplet();
  const TEntet entet = *Module1::Entet;
  std::vector<TPoutre> poutres;
  for (const auto& p : Module1::Poutre) poutres.push_back(*p);
  const std::string f1 = Chemin("complet.CRVN"), f2 = Chemin("copie.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f1).ok);

  VideEtat();  // forget everything before reading
  Module1::Entet->FlHauteur_Fixe = true;
  const Fichier::Resultat r = Fichier::Lit_Fichier(f1);
  ASSERT_TRUE(r.ok) << r.message;
  ExpectEntetesEgales(*Module1::Entet, entet);
  ASSERT_EQ(Module1::NBPoutre, 3);
  ASSERT_EQ(Module1::Poutre.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) ExpectPoutresEgales(*Module1::Poutre[i], poutres[i]);
  EXPECT_EQ(SubCalcul::Limini, 2);
  EXPECT_EQ(SubCalcul::Barmini, 3);
  EXPECT_EQ(SubCalcul::FChap, 0.3);

  ASSERT_TRUE(Fichier::Ecrit_Fichier(f2).ok);
  EXPECT_EQ(LitOctets(f1), LitOctets(f2));
  EXPECT_EQ(LitOctets(f1).substr(0, 5), "4.30\n");
  EXPECT_TRUE(fs::exists(f1));
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 2)
      << "no temporary file left behind";
}

TEST_F(ProjetFichier, TextsLoseOnlyTheirLineBreaks) {
  Module1::Entet->Nomchan = "ligne 1\nligne 2\r\nfin";
  Module1::Entet->Numchan = "";
  Module1::Entet->Intchan = " \t blancs gardés \t ";
  Module1::NBPoutre = 0;
  const std::string f = Chemin("textes.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok);
  ASSERT_TRUE(Fichier::Lit_Fichier(f).ok);
  EXPECT_EQ(Module1::Entet->Nomchan, "ligne 1 ligne 2  fin");
  EXPECT_EQ(Module1::Entet->Numchan, "");
  EXPECT_EQ(Module1::Entet->Intchan, " \t blancs gardés \t ");
}

TEST_F(ProjetFichier, NewProjectWithNoStoredBeamIsWrittenWithCountZero) {
  Module1::Poutre = {std::make_shared<TPoutre>()};
  Module1::NBPoutre = -1;  // just after "Nouveau..."
  const std::string f = Chemin("nouveau.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok);
  EXPECT_EQ(LitOctets(f).find("\n-1\n"), std::string::npos);
  ASSERT_TRUE(Fichier::Lit_Fichier(f).ok);
  EXPECT_EQ(Module1::NBPoutre, 0);
  EXPECT_TRUE(Module1::Poutre.empty());
}

TEST_F(ProjetFichier, ReadingDecomposesTheTrapezoidalLoads) {
  auto p = std::make_shared<TPoutre>();
  p->Init();
  p->Don[0] = 5;
  p->ChTrapeze[1] = {1, 2, 0.01, 0.03, 0, 0.02};  // never decomposed in memory
  Module1::Poutre = {p};
  Module1::NBPoutre = 1;
  const std::string f = Chemin("trapeze.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok);
  ASSERT_TRUE(Fichier::Lit_Fichier(f).ok);
  const TPoutre& q = *Module1::Poutre[0];
  // First tenth: from 0.01 to 0.012 MN/m over 0.2 m, at x = 1.1 m.
  EXPECT_NEAR(q.Ch[11][1], 0.0022, 1e-12);
  EXPECT_NEAR(q.Ch[11][2], 0.0002, 1e-12);
  EXPECT_NEAR(q.Ch[11][3], 1.1, 1e-12);
  EXPECT_NEAR(q.Ch[20][3], 2.9, 1e-12);
  double total = 0;
  for (int r = 11; r <= 20; ++r) total += q.Ch[r][1];
  EXPECT_NEAR(total, 0.04, 1e-12);
  EXPECT_EQ(q.Ch[21][1], 0);
}

TEST_F(ProjetFichier, Version400ReadsWithTheLaterFieldsAtTheirDefaults) {
  ProjetComplet();  // an open project whose later fields are all set
  const std::string f = Chemin("ancien.CRVN");
  EcritOctets(f, Joint(Projet400("Chantier Dupont")));
  const Fichier::Resultat r = Fichier::Lit_Fichier(f);
  ASSERT_TRUE(r.ok) << r.message;
  const TEntet& e = *Module1::Entet;
  EXPECT_EQ(e.Nomchan, "Chantier Dupont");
  EXPECT_EQ(e.Fet, 400);
  EXPECT_EQ(e.Caq, 9.5);
  EXPECT_EQ(e.Feu, 1);
  EXPECT_EQ(e.Chm, 8);
  EXPECT_FALSE(e.FlEspac_cadre_libre);
  EXPECT_EQ(e.k_Table_Nervure, 1);
  EXPECT_TRUE(e.FlFeu_chapeau_sur_un_lit);
  EXPECT_EQ(e.Armapo[1], 80);
  EXPECT_EQ(e.Armapo[5], 30);
  EXPECT_EQ(SubCalcul::Limini, 2);
  EXPECT_EQ(SubCalcul::FChap, 0.25);
  // The header flags that came with 4.30.
  EXPECT_FALSE(e.FlAncrage_droit);
  EXPECT_TRUE(e.FlHauteur_Fixe);
  EXPECT_FALSE(e.FlAncrage_inter);

  ASSERT_EQ(Module1::NBPoutre, 1);
  const TPoutre& p = *Module1::Poutre[0];
  EXPECT_EQ(p.Num, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(p.Don[13], 13.5);
  EXPECT_EQ(p.AppuiD, "P2");
  EXPECT_EQ(p.Fruit_d, 0.06);
  EXPECT_TRUE(p.Fl_Prefa);
  EXPECT_FALSE(p.RChargauche);
  EXPECT_TRUE(p.Fl_BarresBateaux);
  EXPECT_EQ(p.Ch[10][5], 105);
  EXPECT_EQ(p.ChTrapeze[1].Q2, 0.007);
  EXPECT_EQ(p.Attentes[2].Diam, 14);
  EXPECT_EQ(p.Attentes[2].Nb_ey, 1);
  EXPECT_NEAR(p.Ch[11][3], 1.1, 1e-12);  // decomposed
  // The beam fields that came with 4.30.
  EXPECT_EQ(p.Planelles, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(p.E_amorce_beton, 0);
  EXPECT_EQ(p.Dg_amorce_parpaings, 0);
  EXPECT_EQ(p.L_attente_At, 0);
}

TEST_F(ProjetFichier, LegacyEightBitFilesStillRead) {
  struct Cas {
    const char* nom;
    std::string nomchan;  // as bytes in the file
    const char* fin;
  };
  const Cas cas[] = {
      {"Mac Roman, CR", "R\x8Esidence l'\x8E" "cole \xC7 Gr\x89" "ce \xC8", "\r"},
      {"Windows-1252, CRLF", "R\xE9sidence l'\xE9" "cole \xAB Gr\xE2" "ce \xBB", "\r\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBFR\xC3\xA9sidence", "\n"},
  };
  const std::string attendu[] = {"Résidence l'école « Grâce »", "Résidence l'école « Grâce »", "Résidence"};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    std::vector<std::string> l = Projet400("");
    std::string texte = Joint(l, cas[i].fin);
    // The site name is the second line.
    const std::size_t apres = texte.find(cas[i].fin) + std::string(cas[i].fin).size();
    if (i == 2)
      texte = "\xEF\xBB\xBF" + texte.insert(apres, "R\xC3\xA9sidence");
    else
      texte.insert(apres, cas[i].nomchan);
    const std::string f = Chemin("legacy.CRVN");
    EcritOctets(f, texte);
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    ASSERT_TRUE(r.ok) << cas[i].nom << ": " << r.message;
    EXPECT_EQ(Module1::Entet->Nomchan, attendu[i]) << cas[i].nom;
    EXPECT_EQ(Module1::Poutre[0]->AppuiD, "P2") << cas[i].nom;
  }
}

TEST_F(ProjetFichier, OldDecimalCommaIsRead) {
  std::vector<std::string> l = Projet400("x");
  l[8] = "0,035";  // Enr_vertical
  l[11] = " 9,5 ";  // Caq
  const std::string f = Chemin("virgule.CRVN");
  EcritOctets(f, Joint(l));
  ASSERT_TRUE(Fichier::Lit_Fichier(f).ok);
  EXPECT_EQ(Module1::Entet->Enr_vertical, 0.035);
  EXPECT_EQ(Module1::Entet->Caq, 9.5);
}

TEST_F(ProjetFichier, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
  ProjetComplet();
  const std::string sain = Chemin("sain.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(sain).ok);
  const std::string octets = LitOctets(sain);
  const std::vector<std::string> lignes = [&] {
    std::vector<std::string> v;
    std::size_t a = 0, b;
    while ((b = octets.find('\n', a)) != std::string::npos) v.push_back(octets.substr(a, b - a)), a = b + 1;
    return v;
  }();
  const std::size_t ligneNb = 1 + 42;  // the beam count follows the version and the header
  ASSERT_EQ(lignes[ligneNb], "3");
  auto avec = [&](std::size_t i, const std::string& v) {
    std::vector<std::string> l = lignes;
    l[i] = v;
    return Joint(l);
  };

  struct Cas {
    std::string nom, octets, motif;
  };
  std::vector<Cas> cas = {
      // Only blanks, with or without a byte-order mark: one message, the file is empty.
      {"vide", "", "est vide."},
      {"marque d'ordre seule", "\xEF\xBB\xBF", "est vide."},
      {"marque d'ordre et saut de ligne", "\xEF\xBB\xBF\n", "est vide."},
      {"marque d'ordre et blancs", "\xEF\xBB\xBF \t\r\n\r", "est vide."},
      {"blancs", "\n\n\n", "est vide."},
      {"espaces", "  \t ", "est vide."},
      {"marque d'ordre et texte", "\xEF\xBB\xBF\nBonjour\n", "pas un projet"},
      {"texte quelconque", "Bonjour,\nceci est une lettre.\n", "pas un projet"},
      {"binaire", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "pas un projet"},
      {"autre version", avec(0, "5.10"), "version « 5.10 »"},
      {"nombre négatif de poutres", avec(ligneNb, "-1"), "nombre de poutres"},
      {"nombre énorme de poutres", avec(ligneNb, "2000000000"), "nombre de poutres"},
      // The count against the beam records, either way: nothing past the count opens silently.
      {"plus de poutres annoncées que le fichier n'en tient", avec(ligneNb, "4"),
       "ligne 44, le nombre de poutres (4) ne correspond pas au contenu."},
      {"moins de poutres annoncées que le fichier n'en tient", avec(ligneNb, "2"),
       "ligne 44, le nombre de poutres (2) ne correspond pas au contenu."},
      {"aucune poutre annoncée sur trois", avec(ligneNb, "0"),
       "ligne 44, le nombre de poutres (0) ne correspond pas au contenu."},
      {"une ligne après la dernière poutre", octets + "0\n", "le nombre de poutres (3) ne correspond pas"},
      {"un texte après des lignes blanches", octets + "\n\n  fin\n", "le nombre de poutres (3) ne correspond pas"},
      {"nombre illisible", avec(5, "vingt-cinq"), "ligne 6"},
      {"réel illisible", avec(9, "0.03.5"), "ligne 10"},
      {"entier fractionnaire", avec(5, "25.5"), "entier"},
      {"entier hors limites", avec(5, "99999999999"), "entier"},
      {"entier à deux signes +-", avec(5, "+-5"), "ligne 6"},
      {"entier à deux signes -+", avec(5, "-+5"), "ligne 6"},
      {"entier à deux signes ++", avec(5, "++5"), "ligne 6"},
      {"réel à deux signes +-", avec(9, "+-5"), "ligne 10"},
      {"réel à deux signes -+", avec(9, "-+5"), "ligne 10"},
      {"réel à deux signes ++", avec(9, "++5"), "ligne 10"},
      {"infini", avec(ligneNb + 5, "inf"), "nombre"},
      {"NaN", avec(ligneNb + 5, "nan"), "nombre"},
      {"booléen", avec(30, "2"), "ni 1 ni 0"},
  };
  cas.push_back({"fichier de dessin", "DRNF\n1\n2\n", ""});

  for (const Cas& c : cas) {
    const std::string f = Chemin("abime.CRVN");
    EcritOctets(f, c.octets);
    const Etat avant = Photo();
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    EXPECT_FALSE(r.ok) << c.nom;
    if (c.nom == "fichier de dessin") {
      EXPECT_EQ(r.message, "Désolé, veuillez lancer Durnafel avant Corvane. Merci.");
    } else {
      EXPECT_NE(r.message.find("« abime.CRVN »"), std::string::npos) << c.nom << ": " << r.message;
      EXPECT_NE(r.message.find(c.motif), std::string::npos) << c.nom << ": " << r.message;
    }
    ExpectInchange(avant);
  }

  // Truncated after every line, and at every line, but the last beam's final value.
  const Etat avant = Photo();
  for (std::size_t n = 0; n < lignes.size(); ++n) {
    const std::string f = Chemin("tronque.CRVN");
    EcritOctets(f, Joint(std::vector<std::string>(lignes.begin(), lignes.begin() + static_cast<long>(n))));
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    EXPECT_FALSE(r.ok) << "truncated to " << n << " lines";
    EXPECT_NE(r.message.find("« tronque.CRVN »"), std::string::npos) << r.message;
  }
  ExpectInchange(avant);

  // What is not a regular file is refused at once, without waiting on it or reading for ever.
  const std::string tube = Chemin("tube.CRVN");
  ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
  for (const std::string& chemin : {tube, std::string("/dev/zero"), dossier_.string()}) {
    const Fichier::Resultat r = Fichier::Lit_Fichier(chemin);
    EXPECT_FALSE(r.ok) << chemin;
    EXPECT_NE(r.message.find("ne peut pas être lu"), std::string::npos) << r.message;
  }
  ExpectInchange(avant);

  const std::string absent = Chemin("absent.CRVN");
  const Fichier::Resultat r = Fichier::Lit_Fichier(absent);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("« absent.CRVN » est introuvable"), std::string::npos);
  ExpectInchange(avant);
}

// Blank lines after the last beam, as an editor may leave them, hold nothing to lose: the file
// opens with every beam its count announces.
TEST_F(ProjetFichier, BlankLinesAfterTheLastBeamStillOpen) {
  ProjetComplet();
  const std::string sain = Fichier::Texte_Projet();
  const std::pair<const char*, std::string> cas[] = {
      {"une ligne vide", sain + "\n"},
      {"des lignes vides, fins Windows", sain + "\r\n\r\n"},
      {"des blancs", sain + "  \t\n\t\n   "},
      {"sans fin de ligne", sain.substr(0, sain.size() - 1)},
  };
  for (const auto& [nom, octets] : cas) {
    const std::string f = Chemin("blancs.CRVN");
    EcritOctets(f, octets);
    Module1::NBPoutre = 0;
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    ASSERT_TRUE(r.ok) << nom << ": " << r.message;
    EXPECT_EQ(Module1::NBPoutre, 3) << nom;
    EXPECT_EQ(Fichier::Texte_Projet(), sain) << nom;
  }
}

TEST_F(ProjetFichier, MutatedSamplesNeverCrashTheReader) {
  ProjetComplet();
  const std::string sain = Chemin("sain.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(sain).ok);
  const std::string octets = LitOctets(sain);
  std::mt19937 alea(4);
  const std::string f = Chemin("mutant.CRVN");
  const char* morceaux[] = {"\n", "\r", "-", "1e309", "nan", "4.00", "\xC3", "\xFF", "0", "-1", "999999999",
                            ",", ".", "\0", "DRNF\n"};
  int lus = 0;
  for (int essai = 0; essai < 3000; ++essai) {
    std::string m = octets;
    const int n = 1 + static_cast<int>(alea() % 4);
    for (int k = 0; k < n && !m.empty(); ++k) {
      const std::size_t pos = alea() % m.size();
      switch (alea() % 5) {
        case 0: m[pos] = static_cast<char>(alea() % 256); break;
        case 1: m.erase(pos, 1 + alea() % 40); break;
        case 2: m.insert(pos, morceaux[alea() % std::size(morceaux)]); break;
        case 3: m.insert(pos, m.substr(alea() % m.size(), alea() % 200)); break;
        case 4: m.resize(pos); break;
      }
    }
    EcritOctets(f, m);
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    if (r.ok) {
      ++lus;
      EXPECT_EQ(static_cast<std::size_t>(Module1::NBPoutre), Module1::Poutre.size());
    } else {
      EXPECT_FALSE(r.message.empty());
    }
  }
  EXPECT_GT(lus, 0);  // some mutations leave a readable project
}

TEST_F(ProjetFichier, FailedWriteKeepsTheOldFileAndTheProject) {
  ProjetComplet();
  // A folder that cannot exist: its parent is a regular file. Holds even for root.
  const std::string fichier = Chemin("simple_fichier");
  EcritOctets(fichier, "x");
  const Etat avant = Photo();
  const Fichier::Resultat r = Fichier::Ecrit_Fichier(fichier + "/projet.CRVN");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("« projet.CRVN »"), std::string::npos) << r.message;
  ExpectInchange(avant);
}

namespace {
// The old file is intact, the project still in memory and no temporary file left beside it.
void ExpectEchecPropre(const Fichier::Resultat& r, const fs::path& f, const std::string& ancien,
                       const Etat& avant) {
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("« " + f.filename().string() + " »"), std::string::npos) << r.message;
  EXPECT_EQ(LitOctets(f), ancien);
  ExpectInchange(avant);
  for (const auto& e : fs::directory_iterator(f.parent_path()))
    EXPECT_EQ(e.path().filename(), f.filename()) << "left behind: " << e.path();
}
}  // namespace

// Root may write anywhere: for the time of a write, a test run as root acts as "nobody", so
// that what a user may not write is refused to it too.
class CommeUnUtilisateur {
 public:
  // False for root in a container that may not change its ids (no CAP_SETUID).
  static bool Possible() {
    if (geteuid() != 0) return true;
    if (setegid(65534) != 0) return false;
    if (seteuid(65534) != 0) {
      setegid(0);
      return false;
    }
    return seteuid(0) == 0 && setegid(0) == 0;
  }

  CommeUnUtilisateur() : root_(geteuid() == 0) {
    if (root_) {
      EXPECT_TRUE(setegid(65534) == 0 && seteuid(65534) == 0);
    }
  }
  ~CommeUnUtilisateur() {
    if (root_) {
      EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
    }
  }
  CommeUnUtilisateur(const CommeUnUtilisateur&) = delete;
  CommeUnUtilisateur& operator=(const CommeUnUtilisateur&) = delete;

 private:
  bool root_;
};

TEST_F(ProjetFichier, WriteIntoAReadOnlyFolderLeavesTheOldFileIntact) {
  ProjetComplet();
  const Etat avant = Photo();
  constexpr auto lecture = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto parcours = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

  const fs::path f = dossier_ / "lecture_seule" / "projet.CRVN";
  Fichier::Resultat r;
  if (CommeUnUtilisateur::Possible()) {
    // A folder where no file can be made: not even the temporary one.
    const fs::path sous = dossier_ / "lecture_seule";
    fs::create_directories(sous);
    EcritOctets(f, "ancien contenu\n");
    fs::permissions(sous, lecture | parcours);
    {
      CommeUnUtilisateur u;
      r = Fichier::Ecrit_Fichier(f.string());
    }
    fs::permissions(sous, fs::perms::owner_all);
    ExpectEchecPropre(r, f, "ancien contenu\n", avant);

    // A read-only file in a folder open to all: it is not replaced behind the user's back.
    const fs::path ouvert = dossier_ / "ouvert";
    fs::create_directories(ouvert);
    fs::permissions(ouvert, fs::perms::all);
    const fs::path g = ouvert / "protege.CRVN";
    EcritOctets(g, "ancien contenu\n");
    fs::permissions(g, lecture);
    {
      CommeUnUtilisateur u;
      r = Fichier::Ecrit_Fichier(g.string());
    }
    ExpectEchecPropre(r, g, "ancien contenu\n", avant);
    fs::permissions(g, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Fichier::Ecrit_Fichier(g.string()).ok);  // writable again: written
    EXPECT_EQ(LitOctets(g), avant.texte);
  } else {
    // The full disk below still runs.
    std::cout << "note: root may not act as a user here; the permission cases did not run\n";
  }

  // The disk fills up while the temporary file is written: a file-size limit binds root too
  // (the write then fails with EFBIG instead of raising SIGXFSZ).
  fs::create_directories(f.parent_path());
  EcritOctets(f, "ancien contenu\n");
  rlimit ancienne{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &ancienne), 0);
  rlimit petite = ancienne;
  petite.rlim_cur = 1024;
  ASSERT_LT(petite.rlim_cur, Fichier::Texte_Projet().size());
  const auto signal_avant = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petite), 0);
  r = Fichier::Ecrit_Fichier(f.string());
  setrlimit(RLIMIT_FSIZE, &ancienne);
  std::signal(SIGXFSZ, signal_avant);
  ExpectEchecPropre(r, f, "ancien contenu\n", avant);
}

TEST_F(ProjetFichier, WriteReplacesAnExistingFileWhole) {
  ProjetComplet();
  const std::string f = Chemin("projet.CRVN");
  EcritOctets(f, std::string(100000, 'x'));  // longer than the project
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok);
  EXPECT_EQ(LitOctets(f), Fichier::Texte_Projet());
  EXPECT_TRUE(Fichier::Ecrit_Fichier("").ok);  // no file chosen: nothing to do
}

TEST_F(ProjetFichier, SampleProjectsOpenAndAreWhatTheWriterWrites) {
  const char* exemples[] = {"poutre-simple.CRVN", "poutre-continue-3-travees.CRVN", "poutre-prefa.CRVN"};
  for (const char* nom : exemples) {
    const std::string f = std::string(CORVANE_SOURCE_DIR) + "/examples/" + nom;
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    ASSERT_TRUE(r.ok) << nom << ": " << r.message;
    EXPECT_EQ(Fichier::Texte_Projet(), LitOctets(f)) << nom << " is stale: run make_examples";
  }
  // The continuous beam: three chained spans, point loads and a decomposed trapezoidal load.
  ASSERT_TRUE(Fichier::Lit_Fichier(std::string(CORVANE_SOURCE_DIR) + "/examples/poutre-continue-3-travees.CRVN").ok);
  ASSERT_EQ(Module1::NBPoutre, 3);
  EXPECT_EQ(Module1::Poutre[0]->Num, (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(Module1::Poutre[2]->Num, (std::array<int, 3>{3, 2, 0}));
  EXPECT_EQ(Module1::Poutre[0]->Don[4], Module1::Poutre[1]->Don[3]);
  EXPECT_GT(Module1::Poutre[1]->Ch[1][4], 0);
  double trapeze = 0;
  for (int r = 11; r <= 20; ++r) trapeze += Module1::Poutre[0]->Ch[r][1];
  EXPECT_NEAR(trapeze, 0.03, 1e-12);  // (5 + 15) / 2 kN/m over 3 m
}

// The writer against the layout line by line, and the fields it must leave out: the results
// of a calculation, the decomposed trapezoidal loads and the unused row and column of Ch.
TEST_F(ProjetFichier, WritesTheDescribedLinesAndNothingElse) {
  ProjetComplet();
  const std::string propre = Fichier::Texte_Projet();
  std::vector<std::string> l;
  for (std::size_t a = 0, b; (b = propre.find('\n', a)) != std::string::npos; a = b + 1)
    l.push_back(propre.substr(a, b - a));
  auto ligne = [&](std::size_t n) { return l.at(n - 1); };  // lines count from 1
  ASSERT_EQ(l.size(), 44u + 3 * 128);
  const std::pair<std::size_t, const char*> cas[] = {
      {1, "4.30"},  {14, "-3.5"}, {15, "1.5"}, {16, "2"},  {17, "3"},   {18, "0.3"},
      {35, "1"},    {36, "1"},    {37, "0"},   {38, "1"},  {39, "70"},  {43, "30"},
      {44, "3"},
      // The first beam, from line 45: Num(0), Ch(1, 1), Ch(10, 5), ChTrapeze(1).x1,
      // ChTrapeze(2).Q2, Attentes(0).Diam, Planelles(0), E_amorce_beton, L_attente_At.
      {45, "1"},    {44 + 32, "1001.125"}, {44 + 81, "10005.125"}, {44 + 82, "0.5"},
      {44 + 93, "0.015"}, {44 + 94, "10"}, {44 + 121, "5"}, {44 + 124, "200"}, {44 + 128, "400"},
      // The third beam's last line ends the file.
      {44 + 2 * 128 + 1, "3"}, {44 + 3 * 128, "402"},
  };
  for (auto [n, v] : cas) EXPECT_EQ(ligne(n), v) << "line " << n;

  for (auto& p : Module1::Poutre) {
    p->G_RG = 1.5;
    p->G_RD = 2.5;
    p->G_rel = 3.5;
    p->nb_file_levage = p->nb_levages_par_file = p->Fi_levage = 7;
    p->First_levage = p->LH_levage = p->LV_levage = 8.5;
    for (int r = 0; r <= 30; ++r) p->Ch[r][0] = 9.5;
    for (int c = 0; c <= 5; ++c) p->Ch[0][c] = 9.5;
    for (int r = 11; r <= 30; ++r)
      for (int c = 1; c <= 5; ++c) p->Ch[r][c] = 9.5;
  }
  EXPECT_EQ(Fichier::Texte_Projet(), propre);
}

TEST_F(ProjetFichier, WriteThroughALinkKeepsTheLinkAndUpdatesItsFile) {
  ProjetComplet();
  const fs::path vrai = dossier_ / "vrai.CRVN", lien = dossier_ / "lien.CRVN";
  EcritOctets(vrai, "ancien\n");
  fs::create_symlink(vrai.filename(), lien);
  ASSERT_TRUE(Fichier::Ecrit_Fichier(lien.string()).ok);
  EXPECT_TRUE(fs::is_symlink(lien));
  EXPECT_EQ(LitOctets(vrai), Fichier::Texte_Projet());
  EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 2);
}

// One byte 0xFF in a UTF-8 project is damage on its line, not a sign that the file is an old
// 8-bit one: reading every accent as Mac Roman would garble them all, and the next save would
// keep the garbling.
TEST_F(ProjetFichier, AStrayByteInAUtf8ProjectIsRefusedWithItsLine) {
  ProjetComplet();
  const std::string octets = LitOctets(fs::path(CORVANE_SOURCE_DIR) / "examples/poutre-simple.CRVN");
  ASSERT_NE(octets.find("Maison Lef\xC3\xA8vre"), std::string::npos);
  std::string abime = octets;
  std::size_t ligne4 = 0;
  for (int i = 0; i < 3; ++i) ligne4 = abime.find('\n', ligne4) + 1;
  abime.insert(ligne4 + 3, "\xFF");
  const std::string f = Chemin("poutre-simple.CRVN");
  EcritOctets(f, abime);
  const Etat avant = Photo();
  const Fichier::Resultat r = Fichier::Lit_Fichier(f);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("« poutre-simple.CRVN » est endommagé : ligne 4"), std::string::npos)
      << r.message;
  ExpectInchange(avant);
  EXPECT_EQ(LitOctets(f), abime) << "the file is left as it is";

  // Two stray bytes outnumber the one accent: still damage, not an old 8-bit file.
  std::string deux = octets;
  deux.insert(ligne4 + 3, "\xFF\xFE");
  EcritOctets(f, deux);
  const Fichier::Resultat r2 = Fichier::Lit_Fichier(f);
  EXPECT_FALSE(r2.ok);
  EXPECT_NE(r2.message.find("est endommagé : ligne 4"), std::string::npos) << r2.message;
  ExpectInchange(avant);
  EXPECT_EQ(LitOctets(f), deux);

  // Undamaged, the same file keeps its accents.
  EcritOctets(f, octets);
  ASSERT_TRUE(Fichier::Lit_Fichier(f).ok);
  EXPECT_EQ(Module1::Entet->Nomchan, "Maison Lefèvre");
}

// A file of 64 MiB of line ends, read with the address space limited: the reader refuses it
// and the program goes on. With too little room even for the bytes, running out of memory is
// the refusal "trop grand ou illisible". Both run in a child process.
TEST_F(ProjetFichier, AHugeFileIsRefusedWithinLimitedMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
#endif
  const std::string f = Chemin("enorme.CRVN");
  EcritOctets(f, std::string(64u << 20, '\n'));
  // The address space the process already holds, plus the room given to the reader.
  const auto limite = [](rlim_t plus) {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    const rlim_t total = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + plus;
    const rlimit r{total, total};
    return setrlimit(RLIMIT_AS, &r) == 0;
  };
  struct Cas {
    const char* nom;
    rlim_t place;
    const char* motif;
  } const cas[] = {{"1.2 GB", rlim_t(1200) << 20, "« enorme.CRVN »"},
                   {"32 MiB", rlim_t(32) << 20, "« enorme.CRVN » est trop grand ou illisible."}};
  for (const Cas& c : cas) {
    EXPECT_EXIT(
        {
          if (!limite(c.place)) std::_Exit(3);
          const Fichier::Resultat r = Fichier::Lit_Fichier(f);
          const Fichier::Resultat p = Fichier::Lit_Preferences(f);
          std::cerr << r.message << "\n" << p.message << "\n";
          std::_Exit(r.ok || p.ok ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), c.motif)
        << c.nom;
  }
}

// A drawing of the CAD program is told by its first line alone, read no further than needed.
TEST_F(ProjetFichier, TellsADrawingFileByItsFirstLine) {
  const std::pair<std::string, bool> cas[] = {
      {"DRNF\n1\n2\n", true},
      {"DRNF", true},
      {"\xEF\xBB\xBF DRNF\t\r\n", true},
      {"  DRNF  \r", true},
      {"DRNFL\n", false},
      {"DRN\nF\n", false},
      {"\nDRNF\n", false},
      {"4.30\nDRNF\n", false},
      {"\xEF\xBB" "DRNF\n", false},
      {"", false},
  };
  const std::string f = Chemin("dessin.DRNF");
  for (const auto& [octets, dessin] : cas) {
    EcritOctets(f, octets);
    EXPECT_EQ(Fichier::Est_Dessin_DRNF(f), dessin) << octets;
  }
  EXPECT_FALSE(Fichier::Est_Dessin_DRNF(Chemin("absent.DRNF")));
  EXPECT_FALSE(Fichier::Est_Dessin_DRNF(dossier_.string()));
  // A long first line is not read to its end.
  EcritOctets(f, "DRNX" + std::string(1 << 20, 'x'));
  EXPECT_FALSE(Fichier::Est_Dessin_DRNF(f));
}

// Whatever the program holds, the file it writes opens again, and holds the same project: the
// writer's bounds and the reader's are the same (finite reals, whole numbers of the int
// range, texts in UTF-8 on one line). Projects are generated with the values that broke
// files: huge, tiny, negative, non-finite, the integer limits, line breaks and stray bytes.
TEST_F(ProjetFichier, EveryProjectWrittenOpensAgainTheSame) {
  std::mt19937 alea(46);
  const double reels[] = {0.0,
                          -0.0,
                          -4.5,
                          0.1,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::max(),
                          -std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min(),
                          1e-300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          0.1 + 0.2,
                          1.0 / 3};
  const int entiers[] = {0, 1, -1, 32767, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  const std::string textes[] = {"", "P1", "Été « 1 »", "deux\nlignes", "fin\r", "\xff\xfe", "\xc3", "  blancs\t"};
  auto reel = [&] {
    return alea() % 4 == 0 ? std::uniform_real_distribution<double>(-1e6, 1e6)(alea)
                           : reels[alea() % std::size(reels)];
  };
  auto entier = [&] {
    return alea() % 4 == 0 ? static_cast<int>(alea()) : entiers[alea() % std::size(entiers)];
  };
  auto texte = [&] { return textes[alea() % std::size(textes)]; };
  auto booleen = [&] { return alea() % 2 == 0; };

  for (int projet = 0; projet < 60; ++projet) {
    TEntet& e = *Module1::Entet;
    e.Nomchan = texte();
    e.Numchan = texte();
    e.Intchan = texte();
    for (int* n : {&e.Fc28, &e.Fel, &e.Fet, &e.Fis, &e.Mn, &e.Chm, &e.Cht, &e.Barmin_utilisateur,
                   &e.Lipref_utilisateur, &e.Fimax_utilisateur, &e.Fimin_utilisateur, &e.Espact_utilisateur,
                   &e.Inc_Espact_utilisateur, &e.k_Table_Nervure})
      *n = entier();
    for (int& n : e.Armapo) n = entier();
    for (double* x : {&e.Enr_vertical, &e.Enr_lateral, &e.Caq, &e.CK, &e.Apprefa, &e.Feu}) *x = reel();
    for (bool* b : {&e.FlEspac_cadre_libre, &e.Flsismique, &e.FlCroise, &e.FlCadre, &e.FlAbais, &e.Fl015Mo,
                    &e.FlEtriers, &e.FlFeu_chapeau_sur_un_lit, &e.FlAncrage_droit, &e.FlHauteur_Fixe,
                    &e.FlAncrage_inter})
      *b = booleen();
    SubCalcul::Limini = entier();
    SubCalcul::Barmini = entier();
    SubCalcul::FChap = reel();
    Module1::Poutre.clear();
    const int nb = static_cast<int>(alea() % 4);
    for (int i = 0; i < nb; ++i) {
      auto p = std::make_shared<TPoutre>();
      for (int& n : p->Num) n = entier();
      for (double& d : p->Don) d = reel();
      p->G = reel();
      p->Q = reel();
      p->AppuiG = texte();
      p->AppuiD = texte();
      p->Nb_identique = entier();
      p->Fruit_g = reel();
      p->Fruit_d = reel();
      for (bool* b : {&p->Fl_Prefa, &p->FlCoupe, &p->RChargauche, &p->RChardroite, &p->Decalgauche,
                      &p->Decaldroite, &p->Fl_BarresBateaux})
        *b = booleen();
      for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 5; ++c) p->Ch[r][c] = reel();
      for (TTrapeze& t : p->ChTrapeze) t = TTrapeze{reel(), reel(), reel(), reel(), reel(), reel()};
      for (TAttentes& a : p->Attentes)
        a = TAttentes{entier(), reel(), reel(), reel(), reel(), reel(), reel(), entier(), entier()};
      for (int& n : p->Planelles) n = entier();
      for (int* n : {&p->E_amorce_beton, &p->Dg_amorce_beton, &p->E_amorce_parpaings, &p->Dg_amorce_parpaings,
                     &p->L_attente_At})
        *n = entier();
      Module1::Poutre.push_back(p);
    }
    Module1::NBPoutre = nb;

    const std::string ecrit = Fichier::Texte_Projet();
    const std::string f = Chemin("genere.CRVN");
    ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok) << "project " << projet;
    const Fichier::Resultat r = Fichier::Lit_Fichier(f);
    ASSERT_TRUE(r.ok) << "project " << projet << ": " << r.message;
    EXPECT_EQ(Fichier::Texte_Projet(), ecrit) << "project " << projet;
    // Nothing the reader made of the loads is out of measure.
    for (const auto& p : Module1::Poutre)
      for (int k = 11; k <= 30; ++k)
        for (int c = 1; c <= 3; ++c) EXPECT_TRUE(std::isfinite(p->Ch[k][c])) << "project " << projet;
  }
}

// A project holding values outside the beams' domain, as an older build let them be typed or
// written, still opens; the run names each such beam with its field and calculates the others.
TEST_F(ProjetFichier, AFileOutsideTheDomainOpensAndTheRunNamesItsBeams) {
  ASSERT_TRUE(Fichier::Lit_Preferences(Chemin("sans_preferences")).ok);
  Module1::NBPoutre = 0;
  exemples::Ajoute_Travee(1, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  exemples::Ajoute_Travee(2, 0, 0, -4.5, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  TPoutre& t = exemples::Ajoute_Travee(3, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  t.ChTrapeze[1] = TTrapeze{0, 2, 0.01, 1e308, 0, 0};
  exemples::Ajoute_Travee(4, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010).AppuiD.assign(500, '\t');
  const std::string f = Chemin("hors_domaine.CRVN");
  ASSERT_TRUE(Fichier::Ecrit_Fichier(f).ok);
  Module1::Poutre.clear();
  const Fichier::Resultat lu = Fichier::Lit_Fichier(f);
  ASSERT_TRUE(lu.ok) << lu.message;
  ASSERT_EQ(Module1::NBPoutre, 4);
  EXPECT_EQ(Module1::Poutre[1]->Don[0], -4.5);  // the correction pages show it as it is
  EXPECT_EQ(Module1::Poutre[2]->ChTrapeze[1].G2, 1e308);
  EXPECT_EQ(Module1::Poutre[3]->AppuiD, std::string(500, '\t'));

  SubCalcul::SetDisplay(nullptr);
  SubCalcul::FL_Edit_Aciers = false;
  SubCalcul::FlDessinCourbes = false;
  const std::vector<SubCalcul::Resultat_Poutre> rs = SubCalcul::Calcule_Projet();
  ASSERT_EQ(rs.size(), 4u);
  EXPECT_TRUE(rs[0].Ok);
  EXPECT_EQ(rs[0].Raison, "");
  EXPECT_FALSE(rs[1].Ok);
  // Said with the display's separator, '.' until the program sets the user's.
  EXPECT_EQ(rs[1].Raison.rfind("Portée = -4.5 m : attendu entre 0.1 et 100 m", 0), 0u) << rs[1].Raison;
  EXPECT_FALSE(rs[2].Ok);
  EXPECT_EQ(rs[2].Raison.rfind("Charge trapézoïdale (charge 1) = 1e+308 MN/m", 0), 0u) << rs[2].Raison;
  EXPECT_FALSE(rs[3].Ok);
  EXPECT_EQ(rs[3].Raison.rfind("Nom d'appui (droit) = 500 caractères : attendu sans tabulation", 0), 0u) << rs[3].Raison;
}
