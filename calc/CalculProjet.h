#pragma once
// The calculation of a whole run of beams, span after span in file order, without any window.
// The calculation window drives the same loop one pass at a time (Poutre_suivante) and draws
// what it allows through the drawing hook; a run without window just loops to the end.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/SubCalcul.h"

struct TPoutre;

namespace SubCalcul {

// What a run is asked to produce (the "Dessiner" menu), and the bound on the design passes.
struct Options_Calcul {
  bool DessinPoutres = true;       // beam sheets wanted: the spans are designed
  bool DessinNotesCalcul = false;  // calculation notes wanted: the spans are designed
  // Design passes of one span before its effective depth is given up as unconfirmed. Each
  // unconfirmed pass lowers the depth by at least 1 mm, so a sound span needs only a few.
  int PassesMax = 50;
  // The beams to draw; the spans before the range are calculated for what they carry to the
  // next, and the run ends after the last span of the range.
  Plage_Poutres Plage;
};

// The main results of one span, copied when its calculation is over.
struct Resultat_Poutre {
  int Index = -1;               // place in Module1::Poutre
  int Numero = 0;               // the span's own number
  bool Analyse = false;         // the span analysis could be made
  bool Dimensionne = false;     // the design ran
  bool Ok = false;              // the design allows the span to be drawn
  bool Dans_Plage = false;      // the span lies in the range: drawn, or named with its reason
  bool d_Non_Confirme = false;  // the effective depth was still lowered by the last pass allowed
  int Passes = 0;               // design passes made
  double MGCC = 0, MGCD = 0, MGDC = 0, MDCC = 0, MDCD = 0, MDDC = 0;
  double MMax = 0, MMin = 0, TGC = 0, TDC = 0, Gamma = 0, D = 0;
  double SAI = 0, SAC = 0, AA = 0, BT = 0;      // cm² required, and the flange width (m)
  double Sigma_bcT = 0, Sigma_stT = 0, Sigma_bcA = 0, Sigma_stA = 0;  // MPa, span / right support
  TabAcier AI, AG, AD, A_015M0;
  int Nli = 0, Nlg = 0, Nls = 0, S1 = 0, S2 = 0;
  std::string Espact;
  int Diametre_Cadres = 0;      // T(1, 1), mm
  std::array<bool, 13> FlErcal{};
  // Why the span was not designed or may not be drawn, in French, for the run's report;
  // empty when it was designed and may be drawn, or lies outside the range asked for.
  std::string Raison;
};

// The loop over the beams, one beam per pass.
class CalculProjet {
 public:
  // Called for a span that the design allows to draw, in place of the reaction split; the
  // window draws the beam sheet and the note there.
  using Dessin = std::function<void(TPoutre&)>;

  explicit CalculProjet(Options_Calcul options = {}, Dessin dessine = {});

  // Starts a run: resets the calculation state and marks the run as in progress.
  void Demarre();
  // One pass: the next span in file order is set up, analysed and designed. Answers whether
  // a span was calculated; Termine() tells when the run is over.
  bool Poutre_suivante();
  bool Termine() const { return fin_; }
  // "Arrêter": no further span is read.
  void Arrete();
  // Ends the run: the project commands are available again.
  void Ferme();

  // The span calculated by the last pass.
  const Resultat_Poutre& Dernier() const { return dernier_; }
  // Once the run is over, why it met no span of its range, or was stopped, in French for its
  // report; empty when it went through the whole range.
  std::string Plage_Manquee() const;
  // Why the run calculates no beam at all: a header value outside the domain, said once to
  // the display when the run starts, which then ends at once. Empty otherwise.
  const std::string& Refus_Entete() const { return refus_entete_; }

 private:
  void Dimensionne(TPoutre& poutre);
  void Partage_Reaction() const;
  // The span at index i may not be calculated: the reason, or empty.
  std::string Refus_Avant_Calcul(int i, const TPoutre& poutre) const;
  // Names the span left out of the sheets, when it lies in the range asked for.
  void Ecarte(const std::string& raison);

  Options_Calcul options_;
  Dessin dessine_;
  bool fin_ = true;
  // Where the run stands in the range: its first span met, its last span met, "Arrêter".
  bool commencee_ = false;
  bool finie_ = false;
  bool arretee_ = false;
  int fin_plage_ = -1;  // the place of the span that ends the range, -1 for the project's end
  int nombre_ = 0;  // spans of the project when the run started
  Resultat_Poutre dernier_;
  // Per index, why the continuous beam the span belongs to lies outside the domain; a span
  // of it cannot be calculated without its neighbours' moments.
  std::vector<std::string> hors_domaine_;
  std::string refus_entete_;
  // The number of the last span when it could not be analysed and a next one follows it:
  // that next span would start from support moments nobody calculated.
  std::optional<int> precedente_non_calculee_;
};

// Calculates the open project without a window over the range of the options (every span by
// default), the reactions carried between spans cleared first. The error list answers
// "suivante" unless another display is installed. Returns the results span by span; none when
// a header value lies outside the domain, which the display is told once.
std::vector<Resultat_Poutre> Calcule_Projet(const Options_Calcul& options = {});

}  // namespace SubCalcul
