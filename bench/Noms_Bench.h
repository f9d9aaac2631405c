#pragma once
// Support and site names as projects have them, for the benchmarks of long names: words of the
// trade in lowercase French, accents and all ("poteau p12 file c", "voile préfabriqué en
// attente"), or in another script, each name its own. Capitals drawn at random, the names the
// first benchmarks of long names measured, stay as a case to compare with. Scripts set from
// fallback faces (emoji, and emoji sequences joined by U+200D), written from right to left
// (Arabic, Hebrew) or mixed in one name measure what a name costs beyond the font's own face.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bench {

enum class Ecriture : int { Francais, Accents, Capitales, Grec, Cjk, Arabe, Hebreu, Emoji, Emoji_Zwj, Mixte };

inline constexpr std::array<std::string_view, 10> Noms_Ecritures{
    "francais", "accents", "capitales", "grec", "cjk", "arabe", "hebreu", "emoji", "emoji_zwj", "mixte"};

inline std::string_view Nom_Ecriture(Ecriture e) { return Noms_Ecritures[static_cast<std::size_t>(e)]; }

inline std::optional<Ecriture> Ecriture_De(std::string_view nom) {
  for (std::size_t k = 0; k < Noms_Ecritures.size(); ++k)
    if (Noms_Ecritures[k] == nom) return static_cast<Ecriture>(k);
  return std::nullopt;
}

namespace noms {

// Words as a site's engineers write them: "f" before a letter (file, affaissement, définitif),
// accents, short words. Some seven letters a word.
inline constexpr std::string_view Francais[] = {
    "poteau", "file",   "voile",    "préfabriqué", "en",        "attente", "affaissement", "appui",
    "poutre", "refend", "précontraint", "de",          "façade",    "côté",    "chaînage",     "linteau",
    "trémie", "dalle",  "semelle",  "filante",     "effort",    "gaine",   "escalier",     "palier",
    "étage",  "niveau", "diaphragme", "réservation", "coffrage",  "fer",     "définitif",    "étai",
    "poutrelle", "contreventement", "ouest", "sous-sol",  "office",  "chaufferie",   "raidisseur"};
// Words that each hold an accented letter.
inline constexpr std::string_view Accents[] = {
    "préfabriqué", "façade",  "côté",     "chaînage", "trémie",    "étage",   "réservation", "définitif",
    "étai",        "élévé",   "dégagé",   "bâtiment", "béton",     "armé",    "coulé",       "décalé",
    "protégé",     "arrêt",   "extérieur", "intérieur", "là",     "première", "créée",       "accès"};
inline constexpr std::string_view Grec[] = {
    "δοκός",  "υποστύλωμα", "τοίχος",  "πλάκα",    "στήριξη", "άξονας", "όροφος", "προκατασκευή",
    "οπλισμός", "σκυρόδεμα", "φέρων",  "ζώνη",     "θεμέλιο", "πέδιλο", "κλίμακα", "άνοιγμα",
    "βορράς", "νότος",      "της",     "και"};
inline constexpr std::string_view Arabe[] = {
    "عمود", "جدار", "بلاطة", "دعامة", "خرسانة", "مسلحة", "محور", "طابق", "أساس", "درج",
    "شمال", "جنوب", "فتحة", "كمرة", "حديد", "تسليح", "مسبقة", "الصب", "في", "على"};
inline constexpr std::string_view Hebreu[] = {
    "קורה", "עמוד", "קיר", "תקרה", "סמך", "בטון", "מזוין", "ציר", "קומה", "יסוד",
    "מדרגות", "צפון", "דרום", "פתח", "ברזל", "טרומי", "של", "על"};
// Emoji of one to three, none of them in the drawings' fonts.
inline constexpr std::string_view Emoji[] = {
    "🏗", "🧱", "🏢🏢", "🏠", "🔩🔩", "🪵", "📐📏", "🚧", "🏛", "🔨🪜", "🌉", "🏭", "🚪🪟", "🧰", "⛏🚜", "🏚"};
// Emoji sequences: a person and a tool, a family, a flag, each joined by U+200D.
inline constexpr std::string_view Emoji_Zwj[] = {
    "👷\u200d♀️", "👨\u200d🔧", "👩\u200d🔧", "👨\u200d👩\u200d👧", "🏳️\u200d🌈", "👩\u200d🏭",
    "🧑\u200d🔧", "👨\u200d🏭", "👩\u200d🚒", "🧑\u200d🤝\u200d🧑", "👁️\u200d🗨️", "🐻\u200d❄️"};
// Words of every kind in one name: Latin, Greek, Chinese, kana, Arabic, Hebrew, letters with
// combining marks, emoji and sequences.
inline constexpr std::string_view Mixte[] = {
    "poteau", "façade", "δοκός", "πλάκα", "剪力墙", "梁端", "はしら", "コンクリート", "عمود", "خرسانة",
    "קורה", "בטון", "e\u0301tai", "pre\u0301fabrique\u0301", "a\u0308\u0323", "🏗", "🧱🚧", "👷\u200d♀️",
    "👨\u200d🔧"};
// Words of one to three characters, set in tokens of some seven without a space between them.
inline constexpr std::string_view Cjk[] = {"梁", "柱", "墙", "支座", "预制", "混凝土", "钢筋", "轴线", "楼层",
                                           "沉降", "基础", "楼梯", "剪力墙", "北侧", "南侧", "待浇", "梁端", "预留洞"};

// The length in bytes of the UTF-8 sequence that starts with c.
inline std::size_t Octets(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// The pseudo-random sequence the names are drawn from, one for each seed.
struct Tirage {
  std::uint64_t x;
  explicit Tirage(std::uint64_t graine) : x(graine * 0x9e3779b97f4a7c15ULL + 1) {}
  std::size_t operator()(std::size_t n) {
    x = x * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::size_t>((x >> 33) % n);
  }
};

// Appends the characters of `mot` to r while it holds fewer than n, counting them in k.
inline void Ajoute(std::string& r, std::size_t& k, std::size_t n, std::string_view mot) {
  for (std::size_t i = 0; i < mot.size() && k < n; ++k) {
    const std::size_t o = Octets(static_cast<unsigned char>(mot[i]));
    r.append(mot.substr(i, o));
    i += o;
  }
}

}  // namespace noms

// A name of n characters (not bytes): words of 7 letters and a space, or with `un_mot` one
// word.
inline std::string Nom_Long(std::size_t n, bool un_mot) {
  std::string r;
  for (std::size_t i = 0; i < n; ++i) r += !un_mot && i % 8 == 7 ? ' ' : char('A' + i % 26);
  return r;
}

// A support name of n characters (not bytes) in the script `e`, its own for each `graine`:
// every beam of a project names its supports, each its own, and a benchmark whose every beam
// repeated one name would measure only the measures' memory. It starts with the support's mark
// ("p12", "κ12", "柱12"), then words drawn at random, a space between them, or none with
// `un_mot`; it never ends in a space.
inline std::string Nom_Propre(std::size_t n, bool un_mot, std::uint64_t graine, Ecriture e = Ecriture::Francais) {
  noms::Tirage tire(graine);
  std::string r;
  if (e == Ecriture::Capitales) {
    for (std::size_t i = 0; i < n; ++i) r += !un_mot && i % 8 == 7 ? ' ' : char('A' + tire(26));
    return r;
  }
  const auto liste = [&]() -> std::pair<const std::string_view*, std::size_t> {
    switch (e) {
      case Ecriture::Accents: return {noms::Accents, std::size(noms::Accents)};
      case Ecriture::Grec: return {noms::Grec, std::size(noms::Grec)};
      case Ecriture::Cjk: return {noms::Cjk, std::size(noms::Cjk)};
      case Ecriture::Arabe: return {noms::Arabe, std::size(noms::Arabe)};
      case Ecriture::Hebreu: return {noms::Hebreu, std::size(noms::Hebreu)};
      case Ecriture::Emoji: return {noms::Emoji, std::size(noms::Emoji)};
      case Ecriture::Emoji_Zwj: return {noms::Emoji_Zwj, std::size(noms::Emoji_Zwj)};
      case Ecriture::Mixte: return {noms::Mixte, std::size(noms::Mixte)};
      default: return {noms::Francais, std::size(noms::Francais)};
    }
  }();
  const std::string_view* mots = liste.first;
  const std::size_t nb = liste.second;
  std::size_t k = 0;  // characters so far
  const auto ajoute = [&](std::string_view mot) { noms::Ajoute(r, k, n, mot); };
  const std::string_view marque = e == Ecriture::Grec        ? "κ"
                                  : e == Ecriture::Cjk       ? "柱"
                                  : e == Ecriture::Arabe     ? "ع"
                                  : e == Ecriture::Hebreu    ? "ע"
                                  : e == Ecriture::Emoji     ? "🏗"
                                  : e == Ecriture::Emoji_Zwj ? "👷"
                                                             : "p";
  ajoute(marque);
  ajoute(std::to_string(graine));
  while (k < n) {
    // No space as the last character: the word runs on instead.
    if (!un_mot && k + 1 < n) r += ' ', ++k;
    if (e != Ecriture::Cjk) {
      ajoute(mots[tire(nb)]);
      continue;
    }
    for (std::size_t debut = k; k < n && k < debut + 7;) ajoute(mots[tire(nb)]);
  }
  return r;
}

// A site name of n characters (not bytes): a French sentence of clauses drawn in turn, its
// "fi", "ff" and "fe" among them, or with `capitales` Nom_Long's capitals.
inline std::string Nom_Chantier(std::size_t n, bool capitales = false) {
  if (capitales) return Nom_Long(n, false);
  static constexpr std::string_view Propositions[] = {
      "construction d'un ensemble de logements collectifs sur deux niveaux de sous-sol",
      "fondations sur pieux forés et semelles filantes",
      "affaissement différentiel à surveiller en phase définitive",
      "planchers en dalles alvéolées préfabriquées",
      "façades en voiles coffrés, fenêtres filantes au dernier étage",
      "ferraillage suivant les fiches de fabrication",
      "effort tranchant vérifié au droit des trémies",
      "office et chaufferie au rez-de-chaussée, fers en attente pour la surélévation"};
  noms::Tirage tire(1);
  std::string r;
  std::size_t k = 0;
  noms::Ajoute(r, k, n, "Résidence des Fileuses : ");
  for (bool premiere = true; k < n; premiere = false) {
    if (!premiere) noms::Ajoute(r, k, n, ", ");
    noms::Ajoute(r, k, n, Propositions[tire(std::size(Propositions))]);
  }
  // Cut after a comma, it does not end in a space.
  if (!r.empty() && r.back() == ' ') r.back() = 'e';
  return r;
}

}  // namespace bench
