#pragma once
// The parts of the default drawing style that the preference import also puts back when a file
// holds values that cannot stand.

namespace WDModule1 {

// The usual dimension lengths, flags, arrow ends and unit; the decimals are left to the caller.
// The dimension arrow must exist.
void Cotes_Usuelles();
// The usual grid step, length and angle units, decimals, fraction and unit display; the scale is
// left to the caller.
void Reglages_Usuels();

}  // namespace WDModule1
