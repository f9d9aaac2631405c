#pragma once
// How Qt lays a text of both directions out on its own: in runs of one bidirectional level and
// one script ("items"), each shaped alone, whose widths add up to the text's. Read for a text
// with no embedding, isolate, bracket, tab or control character (a text that holds one is
// measured whole), as the Unicode bidirectional algorithm resolves a paragraph of one line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// What the levels are resolved from, for each character.
struct Car_Niveau {
  enum Classe : std::uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, BN, WS, Neutre, Autre };
  std::uint32_t o = 0;         // its first byte
  std::uint32_t ecriture = 0;  // its own script (hb_script_t)
  Classe classe = Autre;       // its bidirectional class; Neutre for the other neutrals
  bool marque = false;         // a mark, or a character that takes the script of the one before
  bool sans_ecriture = false;  // of no script of its own (common, inherited, unknown)
};

// The characters of `texte`, each read once: what the items of its stretches are resolved from.
std::vector<Car_Niveau> Cars_Niveaux(std::string_view texte);

struct Item_Niveau {
  std::uint32_t de = 0, a = 0;  // characters, from the first one given
  std::uint8_t niveau = 0;
  std::uint32_t ecriture = 0;   // the script Qt shapes the run in
};

// The items of the n characters from c, laid out alone in the direction of their first letter
// (left to right if none); false where a character's level is not one this reading resolves
// (a class it does not read, or a joiner between characters of two levels).
bool Items_Niveaux(const Car_Niveau* c, std::size_t n, std::vector<Item_Niveau>& items);

}  // namespace platform
