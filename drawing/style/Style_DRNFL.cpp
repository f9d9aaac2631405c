#include "drawing/style/Style_DRNFL.h"

#include "drawing/model/WDModule1.h"

namespace WDModule1 {

void Init_Defauts_DRNFL() {}

void Lit_Pref_DRNFL(const std::filesystem::path&) {}

}  // namespace WDModule1
