#include "calc/CalculProjet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/Domaine_Poutre.h"
#include "records/Module1.h"
#include "records/TPoutre.h"
#include "calc/CalcDisplay.h"
#include "calc/Erreurs_Calcul.h"
#include "calc/SubCalcul_Sections.h"

namespace SubCalcul {

namespace {

Resultat_Poutre Releve(int index, const TPoutre& poutre) {
  Resultat_Poutre r;
  r.Index = index;
  r.Numero = poutre.Num[0];
  r.MGCC = MGCC;
  r.MGCD = MGCD;
  r.MGDC = MGDC;
  r.MDCC = MDCC;
  r.MDCD = MDCD;
  r.MDDC = MDDC;
  r.MMax = MMax;
  r.MMin = MMin;
  r.TGC = TGC;
  r.TDC = TDC;
  r.Gamma = Gamma;
  r.D = D;
  r.SAI = SAI;
  r.SAC = SAC;
  r.AA = AA;
  r.BT = BT;
  r.Sigma_bcT = Sigma_bcT;
  r.Sigma_stT = Sigma_stT;
  r.Sigma_bcA = Sigma_bcA;
  r.Sigma_stA = Sigma_stA;
  r.AI = AI;
  r.AG = AG;
  r.AD = AD;
  r.A_015M0 = A_015M0;
  r.Nli = Nli;
  r.Nlg = Nlg;
  r.Nls = Nls;
  r.S1 = S1;
  r.S2 = S2;
  r.Espact = Espact;
  r.Diametre_Cadres = T[1][1];
  r.FlErcal = FlErcal;
  return r;
}

int Nombre_Poutres() {
  return std::min(Module1::NBPoutre, static_cast<int>(Module1::Poutre.size()));
}

// For each stored span, why it lies outside the domain, or why the continuous beam it belongs
// to does (its first span outside); empty when the whole beam lies inside.
std::vector<std::string> Verifie_Domaine() {
  const int nb = std::max(Nombre_Poutres(), 0);
  std::vector<std::string> raisons(static_cast<std::size_t>(nb));
  if (!Module1::Entet) return raisons;
  std::vector<std::optional<Domaine::Ecart>> propres(static_cast<std::size_t>(nb));
  int debut = 0;
  for (int i = 0; i < nb; ++i) {
    const TPoutre* p = Module1::Poutre[static_cast<std::size_t>(i)].get();
    if (p) propres[static_cast<std::size_t>(i)] = Domaine::Hors_Domaine(*p, *Module1::Entet);
    // A continuous beam ends with a span announcing no next one, or with the project.
    if (p && p->Num[2] != 0 && i < nb - 1) continue;
    int fautive = -1;
    for (int k = debut; k <= i && fautive < 0; ++k)
      if (propres[static_cast<std::size_t>(k)]) fautive = k;
    for (int k = debut; k <= i && fautive >= 0; ++k) {
      const auto& propre = propres[static_cast<std::size_t>(k)];
      raisons[static_cast<std::size_t>(k)] =
          propre ? Domaine::Texte(*propre)
                 : "la travée " + std::to_string(Module1::Poutre[static_cast<std::size_t>(fautive)]->Num[0]) +
                       " de la même poutre continue : " + Domaine::Texte(*propres[static_cast<std::size_t>(fautive)]);
    }
    debut = i + 1;
  }
  return raisons;
}

// The place of the first span at or after `depuis` bearing the number, or -1.
int Place(int numero, int depuis) {
  for (int i = std::max(depuis, 0); i < Nombre_Poutres(); ++i) {
    const auto& p = Module1::Poutre[static_cast<std::size_t>(i)];
    if (p && p->Num[0] == numero) return i;
  }
  return -1;
}

std::string Sans_Tiret(const std::string& t) { return t.rfind("- ", 0) == 0 ? t.substr(2) : t; }

}  // namespace

CalculProjet::CalculProjet(Options_Calcul options, Dessin dessine)
    : options_(options), dessine_(std::move(dessine)) {}

void CalculProjet::Demarre() {
  Initialise_Var_Calcul();
  Module1::PoutreEditee = -1;
  Module1::FlEdition = true;
  fin_ = false;
  commencee_ = finie_ = arretee_ = false;
  nombre_ = std::max(Nombre_Poutres(), 0);
  Dans_Plage = false;
  dernier_ = Resultat_Poutre{};
  hors_domaine_ = Verifie_Domaine();
  // The range ends at the first span bearing its last number at or after the span where it
  // starts, so that a number repeated before the start does not end it; when none after the
  // start bears it, the first one does, and the run draws nothing.
  fin_plage_ = -1;
  if (const Plage_Poutres& plage = options_.Plage; plage.Derniere) {
    const int debut = plage.Premiere ? Place(*plage.Premiere, 0) : 0;
    if (debut >= 0) fin_plage_ = Place(*plage.Derniere, debut);
    if (fin_plage_ < 0) fin_plage_ = Place(*plage.Derniere, 0);
  }
  precedente_non_calculee_.reset();
  // A header value outside the domain stands for every beam: named once, and nothing run.
  refus_entete_.clear();
  if (Module1::Entet)
    if (auto ecart = Domaine::Hors_Domaine_Entete(*Module1::Entet);
        ecart || (ecart = Domaine::Hors_Domaine_Feu(SubCalcul::Feu_Courant()))) {
      refus_entete_ = Domaine::Texte_Entete(*ecart);
      Display().Projet_Ecarte(refus_entete_);
      fin_ = true;
    }
}

void CalculProjet::Arrete() {
  // Stopped with spans still to read (the pass after the project's last span reads none).
  if (!fin_ && Module1::PoutreEditee + 1 < nombre_) arretee_ = true;
  fin_ = true;
}

void CalculProjet::Ferme() {
  fin_ = true;
  Dans_Plage = false;
  Module1::FlEdition = false;
}

std::string CalculProjet::Plage_Manquee() const {
  const Plage_Poutres& plage = options_.Plage;
  // The header's refusal is said on its own, and stands for every span.
  if (!refus_entete_.empty()) return "";
  if (commencee_) return arretee_ ? "le calcul a été arrêté avant la fin de la plage demandée" : "";
  if (nombre_ == 0) return "le projet ne contient aucune poutre";
  // Without a first number the range begins with the project's first span.
  const std::string premiere = plage.Premiere ? std::to_string(*plage.Premiere) : "";
  if (arretee_) return "le calcul a été arrêté avant " + (plage.Premiere ? "la poutre " + premiere : "la première poutre");
  // The last number met first only says something when a span does bear the first number.
  bool premiere_portee = false;
  for (int i = 0; i < nombre_ && !premiere_portee; ++i) {
    const auto& p = Module1::Poutre[static_cast<std::size_t>(i)];
    premiere_portee = p && plage.Premiere && p->Num[0] == *plage.Premiere;
  }
  if (finie_ && premiere_portee)
    return "aucune poutre après la poutre " + premiere + " ne porte le numéro " + std::to_string(plage.Derniere.value_or(0)) +
           ", fin de la plage demandée";
  return "aucune poutre du projet ne porte le numéro " + premiere;
}

bool CalculProjet::Poutre_suivante() {
  if (fin_) return false;
  const int i = ++Module1::PoutreEditee;
  const int nb = Nombre_Poutres();

  bool calculee = false;
  if (i < nb && Module1::Poutre[static_cast<std::size_t>(i)]) {
    TPoutre& poutre = *Module1::Poutre[static_cast<std::size_t>(i)];
    const int numero = poutre.Num[0];
    // Only the first span bearing the first number opens the range, and the span found when
    // the run started closes it; any other number, whatever its value, is a span like the others.
    const Plage_Poutres& plage = options_.Plage;
    if (!commencee_ && (!plage.Premiere || numero == *plage.Premiere)) commencee_ = true;
    finie_ = i == fin_plage_;
    Dans_Plage = commencee_;

    const std::string refus = Refus_Avant_Calcul(i, poutre);
    if (!refus.empty()) {
      // Nothing of this span is calculated: the state keeps the previous span's results,
      // which no drawing reads since the span is not drawn.
      dernier_ = Resultat_Poutre{};
      dernier_.Index = i;
      dernier_.Numero = numero;
      Ecarte(refus);
      if (poutre.Num[2] != 0) precedente_non_calculee_ = numero;
    } else {
      precedente_non_calculee_.reset();
      poutre.InitCalcul();
      const bool analyse = poutre.Calcul_RdM();
      dernier_ = Releve(i, poutre);
      dernier_.Analyse = analyse;
      if (!analyse) {
        Ecarte("analyse impossible : une travée suivante annoncée manque au projet.");
        if (poutre.Num[2] != 0) precedente_non_calculee_ = numero;
      }
      // The curves mode draws the curves from the analysis alone; that is the window's business.
      if (!FlDessinCourbes && (options_.DessinPoutres || options_.DessinNotesCalcul)) Dimensionne(poutre);
    }
    dernier_.Dans_Plage = commencee_;
    calculee = true;
  }

  if (i > nb - 1 || finie_) {
    fin_ = true;
    Dans_Plage = false;
  }
  return calculee;
}

std::string CalculProjet::Refus_Avant_Calcul(int i, const TPoutre& poutre) const {
  if (static_cast<std::size_t>(i) < hors_domaine_.size() && !hors_domaine_[static_cast<std::size_t>(i)].empty())
    return hors_domaine_[static_cast<std::size_t>(i)];
  // Support moments pass from a span to the next through the calculation state.
  if (precedente_non_calculee_ && poutre.Num[1] != 0)
    return "la travée précédente " + std::to_string(*precedente_non_calculee_) +
           " n'a pas pu être calculée, et ses moments sur appui manquent à celle-ci.";
  return {};
}

void CalculProjet::Ecarte(const std::string& raison) {
  dernier_.Raison = raison;
  // Spans before the range are calculated only for what they carry to the next.
  if (commencee_) Display().Poutre_Ecartee(dernier_.Numero, raison);
}

void CalculProjet::Dimensionne(TPoutre& poutre) {
  bool ok = false;
  int passes = 0;
  bool confirme = false;
  // A span that could not be analysed has no moments to design for.
  if (dernier_.Analyse) {
    // Each unconfirmed pass has lowered D; the next one redesigns with it.
    while (passes < options_.PassesMax && !confirme) {
      ok = poutre.Calcul_BAEL();
      ++passes;
      confirme = Verif_d();
    }
  }
  const int index = dernier_.Index;
  const bool analyse = dernier_.Analyse;
  const std::string raison = dernier_.Raison;
  dernier_ = Releve(index, poutre);
  dernier_.Analyse = analyse;
  dernier_.Raison = raison;
  dernier_.Dimensionne = passes > 0;
  dernier_.Passes = passes;
  dernier_.d_Non_Confirme = analyse && !confirme;
  if (analyse && dernier_.d_Non_Confirme) {
    Ecarte("hauteur utile non confirmée après " + std::to_string(passes) + (passes > 1 ? " passes" : " passe") +
           " de calcul.");
  } else if (analyse && !ok && commencee_) {
    // The error list was shown and the user chose not to draw the span, or the windowless
    // run answered for him.
    std::string erreurs;
    for (const std::string& t : Textes_Erreurs()) erreurs += (erreurs.empty() ? "" : ", ") + Sans_Tiret(t);
    Ecarte("erreurs de calcul : " + (erreurs.empty() ? std::string("aucune nommée") : erreurs) + ".");
  }
  if (dernier_.d_Non_Confirme) ok = false;
  if (!commencee_) ok = false;
  dernier_.Ok = ok;

  if (ok && dessine_)
    dessine_(poutre);
  else
    Partage_Reaction();
}

// The factored shear at the right support split into its permanent and variable parts at
// service level, which the next span's note takes as its left reaction.
void CalculProjet::Partage_Reaction() const {
  const double a = 1.35 - Gamma;
  const double b = 1.5 - Gamma;
  const double F = 1.35 * b - 1.5 * a;
  if (F == 0 || !std::isfinite(F)) return;
  ReacDG = std::fabs(b * TDC / F);
  ReacDQ = std::fabs(a * TDC / F);
}

std::vector<Resultat_Poutre> Calcule_Projet(const Options_Calcul& options) {
  // As the "Calculer..." command does: no reaction is carried in from an earlier run, on
  // either side.
  ReacGG = ReacGQ = ReacDG = ReacDQ = 0;
  std::vector<Resultat_Poutre> resultats;
  CalculProjet run(options);
  run.Demarre();
  while (!run.Termine()) {
    if (run.Poutre_suivante()) resultats.push_back(run.Dernier());
  }
  run.Ferme();
  return resultats;
}

}  // namespace SubCalcul
