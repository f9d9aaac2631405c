#pragma once
// The project's global state and the small number and steel routines every part shares.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "records/Position_Fenetre.h"
#include "records/TEntet.h"
#include "records/TPoutre.h"

class WDessin;  // the drawing sheet, declared with the drawing code

namespace Module1 {

// ----- the open project -----
// The spans in file order. A span whose Num[2] is not 0 is directly followed by that span.
// Several places may hold the same span while spans are inserted or deleted.
inline std::vector<std::shared_ptr<TPoutre>> Poutre;
inline int NBPoutre = -1;         // stored spans, Poutre[0 .. NBPoutre-1]; -1 = no project open
inline int PoutreEditee = 0;      // index in Poutre of the span being entered or computed
// The project header. Created when the preferences are read at start and kept until quit;
// empty before that.
inline std::shared_ptr<TEntet> Entet;
inline std::string OpenFile;      // path of the open project file; empty = none chosen

// ----- mode flags -----
inline bool FlEdition = false;    // data entry or a calculation run in progress
inline bool FlBoolean = false;    // answer of the last yes/no dialog
inline bool FlCorrig = false;     // correction mode of the data entry
inline bool Fl_Completer = false; // beams being added by "Compléter..."
inline bool FlOuvert = false;     // a project is open
inline bool FlPrefa = false;      // kept in the preferences only
inline int nc = 0;                // decimals of the loads on screen: 5, 1, 2 for Mn 1, 1000, 100

// ----- drawing sheets -----
inline std::shared_ptr<WDessin> FDessinP;       // beam drawings, landscape, start to quit
inline std::shared_ptr<WDessin> FDessinNC;      // calculation notes, start to quit
inline std::shared_ptr<WDessin> FDessinCourbe;  // moment and shear curves, start to quit
inline std::shared_ptr<WDessin> FDessin;        // previews' scratch sheet, while entry is open

inline Position_Fenetre PF_DialCalcul;  // saved place of the progress window (left, top used)

// ----- lifting of precast beams (kept in the preferences) -----
inline double PLevage_Lap = 0.2;        // first hook from each end, fraction of the span
inline double PLevage_Lap_mini = 0.5;   // m, least distance of the first hook from an end
inline double PLevage_Lap_maxi = 1.5;   // m, greatest distance of the first hook from an end
inline double PLevage_Long_maxi = 4;    // m, greatest distance between two hooks of a row
inline double PLevage_Larg_maxi = 0.6;  // m, widest web lifted with a single row of hooks

// ----- colours, 0xRRGGBB, set at start -----
inline int black = 0x000000;
inline int white = 0xFFFFFF;
inline int grey = 0x7E7E7E;  // greeked text

// ----- routines -----
// x with n decimals, rounded, the user's decimal separator, a minus sign only when negative.
std::string rtoa(double x, int n);

inline double SQR(double x) { return x * x; }

// The standard bar diameters, mm; row r of the steel table (SubCalcul::Tab) is Diametres[r].
inline constexpr std::array<int, 13> Diametres{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 40};

// Row of the steel table for a bar diameter in mm: 6 -> 0, 8 -> 1 ... 40 -> 12; any other -> 0.
int Index_Acier(int d);

}  // namespace Module1
