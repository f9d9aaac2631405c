#pragma once
// The drawing style of the start-up: the default style, then the CAD program's preference
// file read over it. Both fill the WDModule1 globals.
#include <filesystem>

namespace WDModule1 {

// Sets the default drawing style: the palette, the general settings, the dimension and
// text-arrow styles, the arrow of new lines and the four tables of ten patterns.
void Init_Defauts_DRNFL();
// Reads the CAD program's preference file, when one is found in `dossier` (the preferences
// folder) under "DurnafelPrefV3.50", "DurnafelPrefV3.10", "DurnafelPrefV3" or "DurnafelPref",
// over the style in force; then sets back an unusable scale, length unit or angle unit. No value
// it leaves is one the drawing cannot use (see Pref_DRNFL.cpp). A file that cannot
// be read leaves the style as it was, and one that ends early leaves what it does not reach:
// whatever the file holds, the program starts.
void Lit_Pref_DRNFL(const std::filesystem::path& dossier);

}  // namespace WDModule1
