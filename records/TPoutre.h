#pragma once
// One span of the project: its input, and the operations of calculation that act on it.
// Spans are shared by reference (several indexes of Module1::Poutre may name one span while
// spans are inserted or deleted), so the run holds std::shared_ptr<TPoutre>.

#include <array>
#include <memory>
#include <string>

struct TabAcier;  // bar table of the calculation state (calc/SubCalcul.h)

// One trapezoidal load, varying linearly from x1 to x1 + x2.
struct TTrapeze {
  double x1 = 0;  // m, start, from the inner face of the left support
  double x2 = 0;  // m, loaded length; 0 = no load
  double G1 = 0, G2 = 0;  // MN/m, permanent intensity at the start and the end
  double Q1 = 0, Q2 = 0;  // MN/m, variable intensity at the start and the end

  void Init() { *this = TTrapeze{}; }
};

// One group of starter bars: a grid of (Nb_ex + 1) x (Nb_ey + 1) vertical bars anchored below
// the top face and standing out above it. Fields in the order the project file keeps them.
struct TAttentes {
  int Diam = 0;     // mm; 0 or less = group not used
  double xd = 0;    // m, first bar along the beam, from the inner face of the left support
  double ex = 0;    // m, spacing along the beam
  double yd = 0;    // m, first bar across the beam, from the web's left face
  double ey = 0;    // m, spacing across the beam
  double Lb = 0;    // m, length below the top face
  double Lh = 0;    // m, length above the top face
  int Nb_ex = 0;    // spacings ex along the beam
  int Nb_ey = 0;    // spacings ey across the beam

  void Init() { *this = TAttentes{}; }
};

// An opening through the beam. Nothing reads or writes its contents yet: it is created with
// every beam and kept only so that each beam carries its three places.
struct TTrou {
  void Init() {}
};

struct TPoutre {
  // ===== input data =====
  // A new beam holds 0, empty texts and false everywhere (FlCoupe too); Init then gives the
  // entry defaults.
  std::array<int, 3> Num{};      // own number, previous span (0 = none), next span (0 = none)
  // Dimensions, m, but element 13:
  //  0 clear span between the inner faces of the supports   1 web width b0
  //  2 total height h                                         3, 4 left, right support width (0 = none)
  //  5, 6 left, right floor slab depth (> 0 cast against the beam, < 0 separate, 0 none)
  //  7 flange width given by the user (0 = none)              8 height used instead of 2 when > 0
  //  9, 10 drop of the left, right slab top below the beam top  11, 12 left, right precast plank
  // 13 share of the uniform load hung from the underside, a fraction
  std::array<double, 14> Don{};
  double G = 0, Q = 0;           // uniform permanent and variable loads, MN/m, unfactored
  // Point loads: rows 1..10 the user's, 11..20 and 21..30 made from trapezoidal loads 1 and 2.
  // Columns: 1 G (MN), 2 Q (MN), 3 abscissa from the left inner face (m), 4 width L and
  // 5 height H of the secondary beam bringing the load (m; L > 0 marks one). Row 0, column 0 unused.
  double Ch[31][6]{};
  std::array<TTrapeze, 3> ChTrapeze{};  // elements 1 and 2 used, element 0 never
  std::array<TAttentes, 3> Attentes{};  // the three starter-bar groups
  std::array<TTrou, 3> Trou{};          // the openings
  std::array<int, 3> Planelles{};       // cm, facing bricks on the left, bottom, right face; 0 = bare
  int E_amorce_parpaings = 0;    // mm, thickness of a block-work wall starter on top; <= 0 none
  int Dg_amorce_parpaings = 0;   // mm, its left face from the left end of the top face
  int E_amorce_beton = 0;        // mm, thickness of a concrete wall starter on top; <= 0 none
  int Dg_amorce_beton = 0;       // mm, its left face from the left end of the top face
  int L_attente_At = 0;          // mm, projection of the transverse bars above the top; 0 none
  std::string AppuiG, AppuiD;    // names of the left and right supports
  int Nb_identique = 0;          // number of identical beams this one stands for
  double Fruit_g = 0, Fruit_d = 0;  // m, batter of the left and right face (top corner outward)
  bool Fl_Prefa = false;         // precast beam ("Préfa.")
  bool FlCoupe = false;          // draw the cross-section ("Coupe")
  bool RChargauche = false, RChardroite = false;  // loads hung up at the left, right support
  bool Decalgauche = false, Decaldroite = false;  // hanger bars of that side shifted into the span
  bool Fl_BarresBateaux = false;  // secondary-beam loads hung by boat bars (else by stirrups)

  // Gives the entered data its entry defaults: everything 0 or empty, flags false but
  // FlCoupe, and the sub-records cleared. The results below are left as they are.
  void Init();

  // ===== results written by the calculation, not stored in the project file =====
  double G_RG = 0, G_RD = 0;  // MN, reactions of the last Reac
  double G_rel = 0;           // m, running abscissa of the cut-off searches
  // Lifting hooks of a precast beam: rows across the width, hooks per row, hook bar diameter (mm),
  // first hook from the end, the hook's horizontal and vertical legs (m).
  int nb_file_levage = 0, nb_levages_par_file = 0, Fi_levage = 0;
  double First_levage = 0, LH_levage = 0, LV_levage = 0;

  // ===== span analysis (calc/Poutre_Analyse*.cpp) =====
  // Called on Module1::Poutre[Module1::PoutreEditee]; results go to SubCalcul. The load
  // evaluators (Reac, Moment, Tranch, RE2, Tranch_Reduit) use the factors SubCalcul::Coef_G and
  // Coef_Q that the caller set.
  void InitCalcul();   // copies the span into the calculation state, carries the left-support bars
  // Analyses the span: isostatic span, support moments, span moments, support shears. False
  // when the span cannot be analysed (length not above 0, a next span or the one after it
  // announced but missing, a section of no size at a continuous support); its unknown
  // results are then 0.
  bool Calcul_RdM();
  void Poutriso();     // reactions and largest moment of the span taken as simply supported
  void Reac();         // reactions G_RG, G_RD and the shear deductions SubCalcul::Tab_Vu
  double Moment(double R, double x) const;  // isostatic moment at x (MN.m, sagging > 0)
  double Tranch(double R, double x) const;  // loads from 0 to x minus R: the shear, sign reversed
  // Abscissa where the shear with support moments Mg, Md changes sign (within 0.02 m).
  double RE2(double R, double Mg, double Md) const;
  void Decompose_ChTrapeze();  // trapezoidal loads 1, 2 -> point loads in rows 11..20, 21..30
  // Moments at the right support (Caquot, or statics beside a cantilever). False when the
  // next span is missing from Module1::Poutre or a span or section has no size.
  bool MomAppui();
  double CMAP(double qw, double qe, double lw, double le, double r) const;  // one Caquot case
  void MomTrave();     // largest and smallest span moments with their abscissae
  // Shear at x with the loads near the supports partly left out, sign reversed; only the
  // reduced left reaction RGC_R and x enter the result.
  double Tranch_Reduit(double RGC, double RGC_R, double RDC_R, double x) const;

  // ===== section design: flange, concreting, edited bars (calc/Poutre_Sections*.cpp) =====
  // Flange of a T section: SubCalcul::BT, H0, Alt and the summary Chaine_table.
  void LargeTable();
  // Raises SubCalcul::FlErcal[12] when the chosen bottom bars leave no room for the concrete.
  void Verif_Betonnage();
  // Puts the user's edited span bars in place when they still cover SAI and SAC.
  bool Test_Sec_E_Aciers();
  // Opens the span bar editing dialog.
  void Edit_Aciers();

  // ===== stirrups, lifting bars (calc/Poutre_Cadres*.cpp) =====
  // Shear check, kinds and diameter of the transverse bars, and their spacing layout
  // (SubCalcul::T, Espact, Ntr, Ang, Tau_*; flag 10).
  void Cadres();
  // Bent bars at the supports: turns the areas left by SubCalcul::AsurAppui into bars.
  void Choix_Aciers_bielles();
  // Boat-shaped bars hanging the secondary beams' loads (SubCalcul::B_bateau).
  void Calc_barres_bateau();
  // Lifting hooks of a precast element (the *_levage fields), from SubCalcul::Porte, B0, Ht.
  void Calcul_Aciers_Levage();

  // ===== span design run and bar detailing (calc/Poutre_BAEL*.cpp, calc/Poutre_Arrets*.cpp) =====
  // One design pass of the current span; true when it may be drawn.
  bool Calcul_BAEL();
  // Cut-offs of the bottom layers: columns 2 and 3 of SubCalcul::AI.
  void ArretNI();
  // Cut-offs of the top bars over one support, written into column Col (3 left, 2 right).
  void ArretNS(double X_depart, double Pas, double Pas_fin, bool FlFeu_portee, bool Fl_015M0,
               int Col, int NbRangs, TabAcier& Aciers);
  // One step of the bottom-bar search (R: left reaction, MN) and of the top-bar search.
  void Chercher(double R, double dx);
  void ChercherNS(double dx);
  // Top bars for 0.15 M0 over the end supports; As: area of the top assembly bars, cm².
  void Calc_A_015M0(double As);
  // The user's edited cut-offs: accepted (and copied into AI) when they cover the computed ones.
  bool Test_Arret_E_Aciers();
  void Edit_Arrets_barres();
  // Where bottom layer i ends inside the left / right support (bar schedules).
  void TestGauche(int i);
  void TestDroite(int i);
  // Set-back from the support's outer face of a top bar end; x is the default set-back.
  double Test_Sup_Gauche(double x) const;
  double Test_Sup_Droit(double x) const;
};

inline void TPoutre::Init() {
  Num = {};
  Don = {};
  G = Q = 0;
  for (auto& row : Ch)
    for (double& c : row) c = 0;
  for (int i = 1; i <= 2; ++i) ChTrapeze[i].Init();
  for (auto& a : Attentes) a.Init();
  for (auto& t : Trou) t.Init();
  Planelles = {};
  E_amorce_parpaings = Dg_amorce_parpaings = 0;
  E_amorce_beton = Dg_amorce_beton = 0;
  L_attente_At = 0;
  AppuiG.clear();
  AppuiD.clear();
  Nb_identique = 0;
  Fruit_g = Fruit_d = 0;
  Fl_Prefa = false;
  FlCoupe = true;
  RChargauche = RChardroite = false;
  Decalgauche = Decaldroite = false;
  Fl_BarresBateaux = false;
}

using TPoutreRef = std::shared_ptr<TPoutre>;
