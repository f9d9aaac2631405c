#pragma once
// The drawing style of the start-up: the default style, then the CAD program's preference
// file read over it. Both fill the WDModule1 globals.
#include <filesystem>

namespace WDModule1 {

// Sets the default drawing style.
void Init_Defauts_DRNFL();
// Reads the CAD program's preference file, when one is found in `dossier` (the preferences
// folder), over the style in force.
void Lit_Pref_DRNFL(const std::filesystem::path& dossier);

}  // namespace WDModule1
