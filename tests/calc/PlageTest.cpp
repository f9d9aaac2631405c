// The run's range of beams, whatever numbers the beams bear: every span of the range drawn or
// named exactly once, the spans outside it neither, on chosen projects and generated ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalculProjet.h"
#include "calc/RecordingCalcDisplay.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "tests/calc/ProjetsTypes.h"
#include "tests/records/CasDomaine.h"

namespace {

using SubCalcul::Plage_Poutres;
using std::nullopt;

// What a run drew and named, by the spans' places in the project, since numbers repeat.
struct Issue {
  std::vector<int> dessinees, nommees;
  std::vector<std::string> raisons;
  std::string manquee;
  std::vector<std::string> entete;  // the run refused as a whole
};

struct Ecran : RecordingCalcDisplay {
  Issue* issue = nullptr;
  void Poutre_Ecartee(int numero, const std::string& raison) override {
    RecordingCalcDisplay::Poutre_Ecartee(numero, raison);
    issue->nommees.push_back(Module1::PoutreEditee);
    issue->raisons.push_back(raison);
  }
};

Issue Lance(const Plage_Poutres& plage, bool dessiner_malgre_erreurs = false) {
  Issue r;
  Ecran ecran;
  ecran.issue = &r;
  ecran.AnswerDessiner = dessiner_malgre_erreurs;
  SubCalcul::SetDisplay(&ecran);
  SubCalcul::Options_Calcul o;
  o.Plage = plage;
  SubCalcul::CalculProjet run(o, [&](TPoutre&) { r.dessinees.push_back(Module1::PoutreEditee); });
  run.Demarre();
  while (!run.Termine()) run.Poutre_suivante();
  run.Ferme();
  SubCalcul::SetDisplay(nullptr);
  r.manquee = run.Plage_Manquee();
  r.entete = ecran.Projets_Ecartes;
  return r;
}

std::string Texte(const std::vector<int>& numeros, const Plage_Poutres& plage) {
  std::ostringstream s;
  s << "numbers";
  for (int n : numeros) s << ' ' << n;
  s << ", from " << (plage.Premiere ? std::to_string(*plage.Premiere) : "the first") << " to "
    << (plage.Derniere ? std::to_string(*plage.Derniere) : "the last");
  return s.str();
}

TEST(Plage, OnlyTheNumbersAskedOpenOrCloseTheRange) {
  struct Cas {
    const char* name;
    std::vector<int> numeros;
    Plage_Poutres plage;
    std::vector<int> dessinees, nommees;  // places
    std::string manquee;
  };
  const Cas cas[] = {
      {"-1 among others", {1, -1, 3}, {}, {0, 2}, {1}, ""},
      {"32767 in the middle", {1, 32767, 3}, {}, {0, 1, 2}, {}, ""},
      {"32767 in the middle, from 1 to 3", {1, 32767, 3}, {1, 3}, {0, 1, 2}, {}, ""},
      {"0 and 32768", {0, 32768, 2}, {}, {0, 2}, {1}, ""},
      {"repeated: the first one opens and closes", {1, 2, 3, 2}, {2, 2}, {1}, {}, ""},
      {"descending", {3, 2, 1}, {3, 1}, {0, 1, 2}, {}, ""},
      {"up to a number after a -1", {-1, 5, 7, 8}, {nullopt, 7}, {1, 2}, {0}, ""},
      {"from a span outside the domain", {5, -1, 6}, {-1, nullopt}, {2}, {1}, ""},
      {"the last before the first", {1, 2, 3}, {3, 1}, {}, {},
       "aucune poutre après la poutre 3 ne porte le numéro 1, fin de la plage demandée"},
      {"the last number repeated before the first", {5, 3, 5, 7}, {3, 5}, {1, 2}, {}, ""},
      {"the last number before the first and at it", {5, 3, 7}, {3, 3}, {1}, {}, ""},
      {"no span bears the first number", {1, 2, 3}, {7, nullopt}, {}, {}, "aucune poutre du projet ne porte le numéro 7"},
      {"the last number met, the first borne by none", {1, 2, 3}, {7, 2}, {}, {},
       "aucune poutre du projet ne porte le numéro 7"},
      {"no span bears the last number", {1, 2}, {nullopt, 7}, {0, 1}, {}, ""},
      {"an empty project", {}, {}, {}, {}, "le projet ne contient aucune poutre"},
  };
  for (const Cas& c : cas) {
    projets_types::Nouveau_Projet();
    for (int n : c.numeros) projets_types::Ajoute_Travee(n, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
    const Issue r = Lance(c.plage);
    EXPECT_EQ(r.dessinees, c.dessinees) << c.name;
    EXPECT_EQ(r.nommees, c.nommees) << c.name;
    EXPECT_EQ(r.manquee, c.manquee) << c.name;
    for (const std::string& raison : r.raisons)
      EXPECT_EQ(raison.rfind("Numéro de poutre = ", 0), 0u) << c.name << ": " << raison;
  }
}

TEST(Plage, StoppedBeforeOrInsideTheRangeSaysSo) {
  projets_types::Nouveau_Projet();
  for (int n : {1, 2, 3}) projets_types::Ajoute_Travee(n, 0, 0, 5.0, 0.25, 0.50, 0.20, 0.20, 0.020, 0.010);
  const struct {
    Plage_Poutres plage;
    std::string manquee;
  } cas[] = {{{3, nullopt}, "le calcul a été arrêté avant la poutre 3"},
             {{}, "le calcul a été arrêté avant la fin de la plage demandée"}};
  for (const auto& c : cas) {
    SubCalcul::Options_Calcul o;
    o.Plage = c.plage;
    SubCalcul::CalculProjet run(o);
    run.Demarre();
    run.Poutre_suivante();
    run.Arrete();
    run.Ferme();
    EXPECT_EQ(run.Plage_Manquee(), c.manquee);
  }
  // Stopped at the end of the project's last span: nothing was left out.
  SubCalcul::CalculProjet run;
  run.Demarre();
  for (int k = 0; k < 3; ++k) run.Poutre_suivante();
  run.Arrete();
  run.Ferme();
  EXPECT_EQ(run.Plage_Manquee(), "");
}

// Generated projects: numbers at and beyond the domain's bounds, repeated, descending, in no
// order; continuous beams of up to three spans announcing their neighbours, a next span
// announced that may be missing, spans outside the domain, spans whose error list answers
// either way; every kind of range, on numbers of the project or on none of them; header values
// at their bounds (several at once) or one beyond. The range expected runs from the first span
// bearing its first number (or the project's first span) to the first bearing its last number
// at or after it (or the project's last span when no span bears it; nothing when only spans
// before the start do). A header value beyond its bound refuses the whole run once,
// which stands for every span: none is then drawn or named on its own.
TEST(Plage, EverySpanOfTheRangeIsDrawnOrNamedOnceOverGeneratedProjects) {
  std::mt19937 alea(20261218);
  const auto tire = [&](std::size_t n) { return static_cast<int>(alea() % n); };
  const int remarquables[] = {-1, 0, 1, 2, 3, 32767, 32768, INT_MIN, INT_MAX};
  const auto remarquable = [&] { return remarquables[tire(std::size(remarquables))]; };
  // The domain's rows of the header; the covers' half-section rows are judged against each
  // beam, not against the header alone.
  std::vector<const cas_domaine::Cas*> entete;
  for (const cas_domaine::Cas& c : cas_domaine::kCas)
    if (c.champ >= Domaine::Champ::Fc28 && c.champ <= Domaine::Champ::Liaison_Table) entete.push_back(&c);
  const auto par_poutre = [](const cas_domaine::Cas& c) { return c.champ == Domaine::Champ::Enrobage && !c.borne_admise; };
  for (int projet = 0; projet < 300; ++projet) {
    projets_types::Nouveau_Projet();
    // The header: untouched, up to three values inside or at their bounds, or one beyond.
    cas_domaine::Projet x;
    std::string valeurs_entete;
    bool entete_refusee = false;
    const auto met = [&](const cas_domaine::Cas& c, double v) {
      c.met(x, v);
      valeurs_entete += std::string(", ") + c.nom + " = " + std::to_string(v);
    };
    switch (tire(3)) {
      case 0: break;
      case 1:
        for (int k = tire(4); k > 0; --k) {
          const cas_domaine::Cas& c = *entete[static_cast<std::size_t>(tire(entete.size()))];
          met(c, tire(3) > 0 ? c.borne : c.dedans);
        }
        break;
      default: {
        const cas_domaine::Cas& c = *entete[static_cast<std::size_t>(tire(entete.size()))];
        met(c, c.dehors);
        entete_refusee = !par_poutre(c);
        break;
      }
    }
    *Module1::Entet = x.e;
    const int nb = tire(9);
    std::vector<int> numeros;
    for (int i = 0; i < nb; ++i) {
      switch (tire(4)) {
        case 0: numeros.push_back(remarquable()); break;
        case 1: numeros.push_back(nb - i); break;
        case 2: numeros.push_back(i > 0 ? numeros[static_cast<std::size_t>(tire(static_cast<std::size_t>(i)))] : 1); break;
        default: numeros.push_back(1 + tire(20)); break;
      }
    }
    for (int i = 0; i < nb;) {
      const int travees = std::min(1 + tire(3), nb - i);
      for (int k = 0; k < travees; ++k, ++i) {
        const auto u = static_cast<std::size_t>(i);
        TPoutre& t = projets_types::Ajoute_Travee(numeros[u], k > 0 ? numeros[u - 1] : 0,
                                                  k < travees - 1 ? numeros[u + 1] : 0, 3.0 + tire(5), 0.25, 0.45,
                                                  0.25, 0.25, 0.015, 0.008);
        switch (tire(12)) {
          case 0: t.Don[0] = -4.5; break;
          case 1: t.G = 1e300; break;
          case 2: t.Num[2] = 99; break;
          case 3: t.Don[3] = t.Don[4] = 0.03; break;  // supports too narrow: the error list
          default: break;
        }
      }
    }
    const auto un_numero = [&] { return nb > 0 && tire(4) > 0 ? numeros[static_cast<std::size_t>(tire(static_cast<std::size_t>(nb)))] : remarquable(); };
    Plage_Poutres plage;
    if (tire(2) > 0) plage.Premiere = un_numero();
    if (tire(2) > 0) plage.Derniere = un_numero();

    const auto place = [&](std::optional<int> n, int sans, int depuis) {
      if (!n) return sans;
      const auto p = std::find(numeros.begin() + std::max(depuis, 0), numeros.end(), *n);
      return p == numeros.end() ? -1 : static_cast<int>(p - numeros.begin());
    };
    const int debut = place(plage.Premiere, 0, 0);
    int fin = place(plage.Derniere, nb - 1, debut);
    if (fin < 0 && place(plage.Derniere, nb - 1, 0) < 0) fin = nb - 1;
    std::vector<int> attendues;
    for (int i = debut; debut >= 0 && i <= fin; ++i) attendues.push_back(i);

    const Issue r = Lance(plage, tire(2) > 0);
    const std::string cas = "project " + std::to_string(projet) + ": " + Texte(numeros, plage) + valeurs_entete;
    std::vector<int> vues = r.dessinees;
    vues.insert(vues.end(), r.nommees.begin(), r.nommees.end());
    std::sort(vues.begin(), vues.end());
    if (entete_refusee) {
      EXPECT_EQ(vues, std::vector<int>{}) << cas;
      ASSERT_EQ(r.entete.size(), 1u) << cas;
      EXPECT_EQ(r.entete[0].rfind("En-tête : ", 0), 0u) << r.entete[0] << "\n" << cas;
      EXPECT_TRUE(r.entete[0].ends_with(" ; aucune poutre calculée.")) << r.entete[0] << "\n" << cas;
      EXPECT_EQ(r.manquee, "") << cas;
    } else {
      EXPECT_EQ(vues, attendues) << cas;
      EXPECT_EQ(r.entete, std::vector<std::string>{}) << cas;
      EXPECT_EQ(r.manquee.empty(), !attendues.empty()) << cas;
    }
  }
}

}  // namespace
