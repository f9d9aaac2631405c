#pragma once
// Measures text as the drawings lay it out: in a 100 by 100 off-screen picture at 72 dots per
// inch, so that every result is in points for a size in points.
//
// A run measures the same few hundred texts over and over (titles, bar marks, dimensions), and
// asking the font engine costs microseconds each time: the measures are kept by font, size,
// style and text, and forgotten whenever the desktop's fonts change.
#include <QFontMetricsF>
#include <QMetaObject>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Picture.h"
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
  // From the text's characters and pairs, summed once, as parCaracteres sums each stretch;
  // a stretch that does not shape pair by pair is shaped whole, as width() shapes it.
  std::unique_ptr<Stretches> stretches(const std::string& text) override;
  double ascent() override;
  double lineHeight() override;  // ascent, descent and leading
  // The glyphs' own bounds, as the picture's painter inks them.
  Ink ink(const std::string& text) override;

  // Forgets every measure kept. Called when the application's fonts change (a font installed
  // or removed can change what a name resolves to); callers that change fonts otherwise call
  // it themselves.
  void clearCache();
  // The measures kept, all fonts together.
  std::size_t cachedWidths() const { return largeurs_; }

  // Past this many texts kept the widths start afresh, so that a long session with ever new
  // texts does not grow without end.
  static constexpr std::size_t Largeurs_Max = 200000;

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
  // The widths of the texts measured, by text: open addressing over one block of texts, so
  // that a look-up costs a hash and, most often, one comparison.
  class Largeurs {
   public:
    const double* cherche(std::string_view texte, std::uint64_t h) const;
    void ajoute(std::string_view texte, std::uint64_t h, double largeur);

   private:
    struct Case {
      std::uint64_t h = 0;  // 0: empty
      std::uint32_t debut = 0, longueur = 0;
      double largeur = 0;
    };
    void agrandit();
    std::vector<Case> cases_;  // a power of two of them, at most half used
    std::string textes_;
    std::size_t n_ = 0;
  };
  struct Police {
    QFontMetricsF metrics;
    double ascent = 0;
    double lineHeight = 0;
    Largeurs largeurs;
    // A new text of Latin letters is the sum of its characters' advances and of what each
    // pair of neighbours changes (kerning, a ligature), each asked of the font once: shaping
    // the whole text costs microseconds, and a run meets tens of thousands of new texts.
    std::vector<double> avances;                        // by code point, NaN until asked
    std::vector<float> paires_ascii;  // printable ASCII pairs, NaN until asked (exact: 1/64ths)
    std::unordered_map<std::uint32_t, double> paires;  // the others, (first << 16) | second
    // A text of such letters inks as the highest and lowest of its glyphs, each inked alone:
    // the shaper sets them side by side, none above another. By code point up to the highest
    // asked, NaN until asked.
    std::vector<Ink> encres;
    // Whether every advance and pair asked so far is a whole number of 64ths of a point, as
    // the font engine gives them: then sums of them are exact (see stretches).
    bool en_64e = true;
  };
  class Etendues;  // a text's stretches (stretches)
  // Makes the advances' and the ASCII pairs' tables, which never move once made, before a loop
  // reads them.
  static void faitTables(Police& p);
  double avance(Police& p, char32_t c);
  double paire(Police& p, char32_t a, char32_t b);
  double ecartPaire(Police& p, char32_t a, char32_t b);  // asked of the font
  const Ink& encre(Police& p, char32_t c);
  // The text's ink from its characters' own; false when it is not a text that shapes glyph by
  // glyph (as parCaracteres), or one long enough for the shaper to take in several runs.
  bool encreParCaracteres(Police& p, std::string_view texte, Ink& e);
  // The text's width from its characters and pairs; false when it is not a text that shapes
  // pair by pair (another script, a control character, a letter after an 'f' that could make a
  // ligature of three).
  bool parCaracteres(Police& p, std::string_view texte, double& largeur);
  // The font set last: found once after each change, then at the cost of a test.
  Police& police() { return courante_ ? *courante_ : trouvePolice(); }
  Police& trouvePolice();
  void changeFont(const std::string& name, double size, bool bold, bool italic, bool underline);

  Picture picture_;  // the device whose resolution the fonts are sized for
  std::string name_ = "System";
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
  std::size_t largeurs_ = 0;
  QMetaObject::Connection suivi_;
};

}  // namespace platform
