#pragma once
// Measures text as the drawings lay it out: in a 100 by 100 off-screen picture at 72 dots per
// inch, so that every result is in points for a size in points.
//
// A run measures the same few hundred texts over and over (titles, bar marks, dimensions), and
// asking the font engine costs microseconds each time: the measures are kept by font, size,
// style and text, and forgotten whenever the desktop's fonts change.
#include <QFont>
#include <QFontMetricsF>
#include <QMetaObject>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Coupes_Texte.h"
#include "platform/Niveaux_Texte.h"
#include "platform/Picture.h"
#include "platform/TextMeasurer_Memoire.h"
#include "platform/core/TextMetrics.h"

namespace platform {

class TextMeasurer : public TextMetrics {
 public:
  TextMeasurer();
  ~TextMeasurer() override;
  TextMeasurer(const TextMeasurer&) = delete;
  TextMeasurer& operator=(const TextMeasurer&) = delete;

  void setFont(const std::string& name, double size, bool bold = false, bool italic = false,
               bool underline = false) override;
  double width(const std::string& text) override;
  // From the text's cuts (Coupes_Texte.h), found once for each font whatever its size: a
  // stretch between safe cuts is the sum of the parts between them, each measured once for
  // each font and size; a stretch that starts or ends at an unsafe cut is shaped anew only up
  // to (or from) the nearest cut that the shaper says joins as it is.
  std::unique_ptr<Stretches> stretches(const std::string& text) override;
  bool cutsExactly(const std::string& text, std::size_t from, std::size_t to) override;
  // Besides, at a cut beside a glyph that only kerning pairs name (Inertes).
  bool cutsKeepInk(const std::string& text, std::size_t from, std::size_t to) override;
  double ascent() override;
  double lineHeight() override;  // ascent, descent and leading
  // The glyphs' own bounds, as the picture's painter inks them: a text whose cuts are kept,
  // as the highest and lowest of its parts between safe cuts, whose glyphs are the whole's.
  Ink ink(const std::string& text) override;

  // Forgets every measure kept. Called when the application's fonts change (a font installed
  // or removed can change what a name resolves to); callers that change fonts otherwise call
  // it themselves.
  void clearCache();
  // The widths kept, all fonts together.
  std::size_t cachedWidths() const { return memoire_.nombre(Memoire::Largeur); }

  // What is kept of the texts (their widths, inks, joins, cuts and the shaper's runs), in
  // bytes, all together: a long session with ever new texts lets the least recently used go.
  static constexpr std::size_t Memoire_Max = std::size_t(16) << 20;
  // A text shorter than this is looked up, never sought in the text broken last.
  static constexpr std::size_t Partie_Min = 24;
  // A text this long is measured from its cuts, found for it if need be.
  static constexpr std::size_t Entier_Min = 128;
  // The memory's bound: the program's, or a smaller one a test fills quickly.
  struct Bornes {
    std::size_t memoire = Memoire_Max;
  };
  explicit TextMeasurer(const Bornes& bornes);
  // The bytes the memory holds, counted from what is there rather than from the weights it
  // kept them with.
  std::size_t held() const { return memoire_.tenu(); }
  // Whether the width of `text` in the font set is kept, asked without marking it used.
  bool widthKept(const std::string& text);

 private:
  struct Cle {
    std::string name;
    std::uint64_t size = 0;  // the size's bits: a NaN finds its own entry too
    unsigned style = 0;      // bold 1, italic 2, underline 4
    bool operator==(const Cle&) const = default;
  };
  struct HashCle {
    std::size_t operator()(const Cle& c) const;
  };
  // The sums of a text's parts between safe cuts from its start, and the parts' inks, in one
  // font and size, as far as they have been read.
  struct Parties {
    std::vector<double> sommes{0};  // by safe cut
    std::vector<Ink> encres;        // by safe cut, of the part that starts there
    // Where a stretch that starts (debuts) or ends (fins) at an unsafe cut joins the text's
    // glyphs, and the width and ink of its part shaped anew up to (or from) there, by the
    // place it starts (or ends) at: a line's start is tried with every end the line search
    // asks, and its end with the next lines' widths.
    struct Bout {
      static constexpr std::uint32_t Inconnu = UINT32_MAX;
      std::uint32_t o = Inconnu;  // 0: none within three tries
      bool encre_lue = false;
      double largeur = 0;
      Ink encre;
      // For a start in a word of the other direction (Etendues::autreSens), the first letter of
      // the text's own direction after it (0: none to part at), and the width up to it.
      std::uint32_t propre = Inconnu;
      double avant_propre = 0;
    };
    std::vector<Bout> debuts, fins;  // by byte, from the first one asked
    // In a text of both directions, by byte, the first character at or after it that a part
    // of the text's own direction may not hold (Etendues::autreSens); made when first asked.
    std::vector<std::uint32_t> contraires;
    // In the same texts, by byte, the next place at or after it where Qt starts a run of
    // another script at a safe cut, and the place of the last character of a script of its
    // own before it (Etendues::parRuns); made when first asked.
    std::vector<std::uint32_t> frontieres, ecrites;
    // By byte, the first character at or after it that is no space (items_lettres), that no
    // one run from right to left may hold (items_hors), and that is either or a letter of a
    // script other than the letter before it (items_ruptures): a name's lines are asked
    // whether they are one such run for each width tried (Etendues::unItem); made when first asked.
    std::vector<std::uint32_t> items_lettres, items_hors, items_ruptures;
    // In the same texts, what their stretches' levels and scripts are resolved from, by
    // character, and by byte the character that starts there (UINT32_MAX inside one): a line
    // that starts or ends where the text's cuts are unsafe is the sum of the runs Qt lays it
    // out in (Etendues::parNiveaux). Made when first asked.
    std::vector<Car_Niveau> niveaux;
    std::vector<std::uint32_t> niveaux_index;
    std::vector<std::array<std::uint32_t, 5>> niveaux_comptes;  // see Etendues::seulItem
    // The widths of its stretches with an unsafe end, by their ends (Etendues::deuxSens).
    std::unordered_map<std::uint64_t, double> deux_sens;
    // By script and direction, its first letter of them (Etendues::neutres).
    std::vector<std::pair<std::uint64_t, std::uint32_t>> premieres;
  };
  struct Police {
    QFont font;
    QFontMetricsF metrics;
    double ascent = 0;
    double lineHeight = 0;
    // Its own number, that its texts' widths and inks are kept by, as the memory's keys, and
    // their fingerprints' seeds.
    std::uint32_t id = 0;
    std::uint32_t cle_largeurs = 0, cle_encres = 0;
    std::uint64_t graine_largeurs = 0, graine_encres = 0;
    // The parts of the texts broken last in this font and size, by their cuts, the latest
    // first: a name's line search asks a new set of stretches for each width it tries, and
    // the names of a beam in turn.
    std::array<std::pair<std::shared_ptr<const Coupes>, std::shared_ptr<Parties>>, 8> parties{};
    // The glyphs its face's rules name, found when first asked (null where every text is
    // shaped whole), and the widths of the characters measured alone below Avances_Max.
    Inertes* inertes = nullptr;
    bool inertes_lus = false;
    std::vector<float> avances;
    std::vector<std::array<float, 2>> encres_car;  // the same for their inks (NaN: not yet asked)
    unsigned nom = 0;  // the number of its font's name, whatever the size and style
    // Its name's number with its weight and slant: what a text's cuts depend on, its size and
    // underline apart.
    std::uint32_t forme = 0;
  };
  // The parts of the text cut as `c` in the font p, kept for the next stretches of that text.
  std::shared_ptr<Parties> parties(Police& p, const std::shared_ptr<const Coupes>& c);
  class Etendues;  // a text's stretches (stretches)
  // The width and ink of a text (or part of one) as the font engine gives them, kept.
  double largeur(Police& p, std::string_view texte);
  // The width of a text of one script summed from its pieces on the two sides of each glyph
  // that no rule of the font names, each measured alone (Inertes); false where it is to be
  // measured whole.
  bool somme(Police& p, std::string_view texte, double& w);
  bool decoupe(Police& p, std::string_view texte, std::vector<Inertes::Piece>& r, std::uint32_t& ecriture,
               bool paires);
  double mot(Police& p, std::string_view mot, std::uint32_t ecriture);  // a word's width, kept
  bool tranches(Police& p, std::string_view texte, double& w);  // a text longer than Qt's runs
  bool paires(Police& p, std::string_view texte, std::uint32_t ecriture, double& w);
  double seule(Police& p, std::string_view piece);  // a piece's width, measured whole, kept
  // The width kept for a text, else what `mesure` sums of it (false: measured whole), kept.
  template <class Mesure>
  double gardee(Police& p, std::string_view texte, Mesure&& mesure);
  double avance(Police& p, char32_t c, std::string_view car);
  // A part of a text between two safe cuts, measured or inked alone: from the characters'
  // tables where it is one character, as most parts of kerned capitals are.
  // Inline for a character already measured: a stretch's sums read part after part.
  double largeurPart(Police& p, std::string_view part) {
    if (part.size() == 1) {
      const auto c = static_cast<unsigned char>(part[0]);
      if (c < 0x80 && c < p.avances.size() && !std::isnan(p.avances[c])) [[likely]]
        return p.avances[c];
    }
    return largeurPartLue(p, part);
  }
  Ink encrePart(Police& p, std::string_view part) {
    if (part.size() == 1) {
      const auto c = static_cast<unsigned char>(part[0]);
      if (c < 0x80 && c < p.encres_car.size() && !std::isnan(p.encres_car[c][0])) [[likely]]
        return {p.encres_car[c][0], p.encres_car[c][1]};
    }
    return encrePartLue(p, part);
  }
  double largeurPartLue(Police& p, std::string_view part);
  Ink encrePartLue(Police& p, std::string_view part);
  Ink encre(Police& p, std::string_view texte);
  Ink encreSeule(Police& p, std::string_view piece);  // a piece's ink, inked whole, kept
  static Ink encreQt(Police& p, std::string_view texte);
  // Whether the shaper says nothing put before the text would change its glyphs: asked of a
  // stretch's end shaped anew (see Etendues).
  bool debutLie(Police& p, std::string_view texte);
  // Whether it says that of the cut at o in `texte` (asked of a stretch's start shaped anew).
  bool finLiee(Police& p, std::string_view texte, std::size_t o);
  // cutsExactly, or with `Encre` cutsKeepInk.
  template <bool Encre>
  bool coupesSures(const std::string& text, std::size_t from, std::size_t to);
  // The cuts of a text in the font set, found if `trouve` (else null when not kept).
  // The pointer stays until the next call.
  const std::shared_ptr<const Coupes>& coupes(Police& p, std::string_view texte, bool trouve);
  // The stretches of a text whose cuts were asked last, where `text` is a part of it (found
  // at o) in the same font: a name's lines, drawn and boxed one after the other once the name
  // is broken, are measured from the name's own shaping. Else null.
  Etendues* source(Police& p, const std::string& text, std::size_t& o);
  [[gnu::noinline]] double largeurPartie(Police& p, const std::string& text);  // width() of a longer text
  // The font set last: found once after each change, then at the cost of a test.
  Police& police() { return courante_ ? *courante_ : trouvePolice(); }
  Police& trouvePolice();
  void changeFont(const std::string& name, double size, bool bold, bool italic, bool underline);

  Bornes bornes_;
  Picture picture_;  // the device whose resolution the fonts are sized for
  std::string name_ = "System";
  // The font names by a number of their own (Police::nom), so that a text's cuts asked again
  // are found without comparing its font's name.
  std::unordered_map<std::string, unsigned> numeros_;
  double size_ = 12;
  bool bold_ = false, italic_ = false, underline_ = false;
  std::unordered_map<Cle, std::unique_ptr<Police>, HashCle> polices_;
  Police* courante_ = nullptr;  // the font set last, once measured with
  struct Recente {
    std::string nom;
    std::uint64_t taille = 0;
    unsigned style = 0;
    Police* police = nullptr;
  };
  std::array<Recente, 4> recentes_;  // the fonts found last, in turn
  std::size_t prochaine_ = 0;
  // Every text's widths and inks by font; what debutLie and finLiee answered, by the font's
  // form (Police::forme) and text, so that one answer serves every size the line search tries;
  // the texts' cuts by font name and style; the shaper's runs.
  Memoire memoire_;
  std::unique_ptr<Faconneur> faconneur_;
  struct Derniere {
    std::string texte;
    unsigned nom = 0, style = 0;  // nom as Police::nom
    std::shared_ptr<const Coupes> coupes;
    std::unique_ptr<Etendues> etendues;  // its stretches, as source() last made them
    // The four-byte runs its text holds, hashed into as many bits as eight a byte: a text
    // with a run that is not there is no part of it, found at the cost of a few look-ups
    // where a search of a site of thousands of characters would read it all. Made when
    // first asked.
    std::vector<std::uint64_t> quatres;
    unsigned bits = 0;  // the hash's bits
    // Where the part found last ends: a text's lines are asked in turn, each one after the
    // spaces that end the line before.
    std::size_t suite = 0;
    bool tient(std::string_view part);
  };
  // The cuts asked last, the latest first: a beam's two names are broken in turn, and each
  // one's lines asked about once it is broken.
  std::array<Derniere, 4> dernieres_;
  QMetaObject::Connection suivi_;
};

}  // namespace platform
