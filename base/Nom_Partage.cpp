/*
 * Gives each distinct name its number through one shared table.
 */
#include "base/Nom_Partage.h"

std::uint32_t Nom_Partage::Vide() {
  // Interned once, so later default constructions reuse the number.
  static const std::uint32_t vide = Interne({});
  return vide;
}

std::uint32_t Nom_Partage::Interne(std::string_view nom) {
  return Table::Numero(
      nom, [](std::string_view n) { return std::string(n); },
      [](const std::string& copie) { return std::string_view(copie); });
}
