#include "ui/Apercus.h"

namespace ui::Apercus {

void Montre() {}
void Ferme() {}
void Repeint() {}

}  // namespace ui::Apercus
