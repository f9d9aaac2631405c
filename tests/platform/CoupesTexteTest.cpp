// A text's stretches read from its one shaping are as wide as the font engine makes each stretch
// measured alone, in families that join letters differently (ligatures, kerning pairs, marks,
// scripts that join, right to left), at several sizes asked in turn; and a cut the measurer
// calls exact is one where the parts' widths add up to the whole's.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <string_view>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/Desktop.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/TextMeasurer.h"

using namespace platform;

namespace {

// The families, each from a package of its own: skipped only where it is not installed. Then the
// names the drawings' texts are set in and the desktop's generic names, which stand for a face
// the desktop picks, for some of them by script ("Monospace" with Hebrew, "Sans Serif" with kana).
const char* const Familles[] = {"Liberation Sans", "Liberation Serif", "DejaVu Sans", "DejaVu Serif",
                                "C059",            "Nimbus Sans",      "WenQuanYi Micro Hei"};
const char* const Noms_Choisis[] = {"Helvetica", "Times", "Courier", "Sans Serif", "Serif", "Monospace"};

bool Choisi(const char* famille) {
  return std::find_if(std::begin(Noms_Choisis), std::end(Noms_Choisis),
                      [&](const char* n) { return std::string_view(n) == famille; }) != std::end(Noms_Choisis);
}

bool Installee(const char* famille) {
  return Choisi(famille) || QFontInfo(makeFont(famille, 10, false, false, false)).family() == QString::fromUtf8(famille);
}

std::vector<const char*> Toutes() {
  std::vector<const char*> t(std::begin(Familles), std::end(Familles));
  t.insert(t.end(), std::begin(Noms_Choisis), std::end(Noms_Choisis));
  return t;
}

// The engine's own width of a text alone, on the measurer's device, from a font made here.
double Seul(const char* famille, double taille, bool gras, const std::string& t) {
  Picture pic(100, 100);
  const QFontMetricsF f(makeFont(famille, taille, gras, false, false, &pic.image()), &pic.image());
  return f.horizontalAdvance(QString::fromStdString(t));
}

// Its ink, the same way.
QRectF Encre_Seule(const char* famille, double taille, bool gras, const std::string& t) {
  Picture pic(100, 100);
  const QFontMetricsF f(makeFont(famille, taille, gras, false, false, &pic.image()), &pic.image());
  return f.tightBoundingRect(QString::fromStdString(t));
}

// The starts of a text's characters, and its end.
std::vector<std::size_t> Debuts(const std::string& t) {
  std::vector<std::size_t> d;
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) d.push_back(i);
  d.push_back(t.size());
  return d;
}

// The draws of the texts below, one after the other from `graine`.
std::size_t Tire(std::uint32_t& graine, std::size_t n) {
  graine = graine * 1664525u + 1013904223u;
  return (graine >> 8) % n;
}

struct Cas {
  const char* nom;
  std::string texte;
};

// Texts that join across a cut, then texts drawn at random from all their signs.
std::vector<Cas> Textes() {
  std::vector<Cas> cas = {
      {"ligatures", "office affiche fi fl ffi ffl ff efficace"},
      {"paires", "AVATAR To Wa Ty Yo P. Nr. V. LT r, y. AW"},
      {"marques", "e\xCC\x81te\xCC\x81 a\xCC\x8A n\xCC\x83 A\xCC\x81\xCC\x82"},
      {"grec", "Ἀθῆναι ΑΥΤΟ δοκός"},
      {"CJK", "鋼筋混凝土梁，跨度 6 米。文字"},
      {"kana", "ひらがな カタカナ Poutre 梁 file ア A"},
      {"kana après latin", "Poutre カタ"},
      {"hébreu", "קורה ראשית 12"},
      {"arabe", "عارضة خرسانية مسلحة"},
      {"deux sens", "Appui קורה (nord) 12 عارضة"},
      // A support name of every script, as the long names' benchmark makes them.
      {"noms mêlés", "p12 خرسانة e\u0301tai 🧱🚧 πλάκα קורה (nord) コンクリート 12 עמוד 剪力墙 file"},
      {"de droite à gauche d'abord", "קורה poteau, file עמוד 3 nord (ouest) בטון"},
      {"emoji", "a😀b 🏗️ ok ❤"},
      {"espaces", "  Poteau   P12  "},
      // Signs of no script alone: the font's own spaces and digits between emoji of fallback
      // faces, sequences joined by U+200D, selectors and modifiers.
      {"emoji seuls", "🏗12 🧱 🏢🏢 🚧  ❤ 🏗️ 👍🏽 (7)"},
      {"suites d'emoji", "👷\u200d♀️ 👨\u200d🔧 👨\u200d👩\u200d👧 🧱 \u200d🏢 ️🚧 2"},
  };
  std::u32string signes;
  for (const Cas& c : cas)
    for (char32_t u : QString::fromStdString(c.texte).toStdU32String())
      if (signes.find(u) == std::u32string::npos) signes += u;
  std::uint32_t graine = 78;
  for (int i = 0; i < 12; ++i) {
    std::u32string t;
    for (int k = 0; k < 20 + 7 * i; ++k) {
      graine = graine * 1664525u + 1013904223u;
      t += signes[(graine >> 8) % signes.size()];
    }
    cas.push_back({"au hasard", QString::fromStdU32String(t).toStdString()});
  }
  return cas;
}

// Where each word of `nom` starts, after a space, and its end: the lines a name's search tries.
std::vector<std::size_t> Debuts_Mots(const std::string& nom) {
  std::vector<std::size_t> mots{0};
  for (std::size_t i = 0; i < nom.size(); ++i)
    if (nom[i] == ' ') mots.push_back(i + 1);
  mots.push_back(nom.size());
  return mots;
}

}  // namespace

class CoupesTexteTest : public ::testing::Test {
 protected:
  void SetUp() override { ensureApplication(); }
};

// Every stretch between two characters' starts, asked of stretches made at three sizes, in turn,
// against the engine's width of the stretch alone at its own size; and its ink against the
// stretch inked alone.
TEST_F(CoupesTexteTest, EveryStretchIsAsWideAsTheEngineMeasuresItAloneInEveryFamily) {
  const std::vector<Cas> cas = Textes();
  const double tailles[] = {8, 10, 12.5};
  int familles = 0;
  for (const char* famille : Toutes()) {
    if (!Installee(famille)) continue;
    familles += Choisi(famille) ? 0 : 1;
    for (const bool gras : {false, true}) {
      TextMeasurer m;
      // Inks the parts alone, never asked for a text's cuts.
      TextMeasurer reference;
      reference.setFont(famille, tailles[1], gras);
      for (const Cas& c : cas) {
        std::unique_ptr<TextMetrics::Stretches> s[3];
        for (int k = 0; k < 3; ++k) {
          m.setFont(famille, tailles[k], gras);
          s[k] = m.stretches(c.texte);
        }
        const std::vector<std::size_t> d = Debuts(c.texte);
        for (std::size_t a = 0; a < d.size(); ++a)
          for (std::size_t b = a; b < d.size(); ++b)
            for (int k = 0; k < 3; ++k) {
              // Of a long text, every part from its start or to its end, and the short ones.
              if (d.size() > 30 && a > 0 && b + 1 < d.size() && b > a + 6) continue;
              const std::string part = c.texte.substr(d[a], d[b] - d[a]);
              ASSERT_NEAR(s[k]->width(d[a], d[b]), Seul(famille, tailles[k], gras, part), 1e-6)
                  << famille << (gras ? " gras " : " ") << tailles[k] << ", " << c.nom << ": \"" << part << '"';
              if (k != 1) continue;
              const TextMetrics::Ink e = s[k]->ink(d[a], d[b]), attendue = reference.ink(part);
              ASSERT_EQ(e.top, attendue.top) << famille << (gras ? " gras, " : ", ") << c.nom << ": \"" << part << '"';
              ASSERT_EQ(e.bottom, attendue.bottom) << famille << (gras ? " gras, " : ", ") << c.nom << ": \"" << part << '"';
            }
      }
    }
  }
  if (familles < 3) GTEST_SKIP() << "fewer than three of the families are installed";
}

// Worked examples: the shaper, not a rule of ours, says where a cut is exact, and it differs from
// one font to the next. In C059 at 10 points "Nr." is 10.453125 points wide, "N" and "r" kerned.
TEST_F(CoupesTexteTest, ExactCutsAreTheFontsOwn) {
  struct Coupe {
    const char* famille;
    std::string texte;
    std::size_t a;
    bool exacte;
  };
  const Coupe coupes[] = {
      {"C059", "Nr.", 1, false},          {"C059", "Nr.", 2, false},
      {"Liberation Sans", "Nr.", 1, true}, {"Liberation Sans", "Nr.", 2, false},
      {"Liberation Sans", "AV", 1, false}, {"Liberation Sans", "ab", 1, true},
      {"Liberation Sans", "file", 1, true}, {"DejaVu Sans", "file", 1, false},
      {"DejaVu Sans", "e\xCC\x81", 1, false}, {"DejaVu Sans", "بب", 2, false},
      // Beside a space of the font's own face, an emoji of a fallback face that picks its own.
      {"Liberation Sans", "🧱 🏢", 4, true},    {"Liberation Sans", "🧱 🏢", 5, true},
  };
  for (const Coupe& c : coupes) {
    if (!Installee(c.famille)) continue;
    TextMeasurer m;
    m.setFont(c.famille, 10);
    EXPECT_EQ(m.cutsExactly(c.texte, c.a, c.a), c.exacte) << c.famille << " \"" << c.texte << "\" at " << c.a;
    EXPECT_TRUE(m.cutsExactly(c.texte, 0, 0) && m.cutsExactly(c.texte, c.texte.size(), c.texte.size()));
  }
  if (Installee("C059")) {
    TextMeasurer m;
    m.setFont("C059", 10);
    EXPECT_NEAR(m.stretches("Nr. 12")->width(0, 3), 10.453125, 1e-6);
    EXPECT_NEAR(m.width("Nr."), 10.453125, 1e-6);
  }
}

// The smallest texts found at random whose stretches or exact cuts differed from the engine's:
// a right-to-left mark or override, or a tatweel, turns a Latin text's line, and Qt parts it
// into runs by direction; a mark before a letter only a fallback face has takes that face.
TEST_F(CoupesTexteTest, SignsThatTurnTheLineOrTakeTheNextFaceMeasureAsTheEngine) {
  const struct {
    const char* famille;
    double taille;
    bool gras;
    std::string texte;
  } cas[] = {
      {"Helvetica", 10, false, "\u200FP.2"},       {"DejaVu Serif", 11, false, "\u200FP."},
      {"Times", 11.9, false, "\u202E\u00E9r,"},   {"DejaVu Serif", 13.5, false, "\u0640iW,"},
      {"Monospace", 13.8, false, "\u0303\uD55C"}, {"Sans Serif", 13.2, true, "\u0640r,"},
      {"Helvetica", 10, false, "AV\u200F.2 To"},   {"Helvetica", 10, false, "\u202Dr. 12\u202C To"},
      // Texts of both directions: a ligature Qt does not form across a right-to-left mark,
      // brackets paired across a word of the other direction, and stretches that start in a
      // word of the other direction before a sign of no script or a letter that takes its
      // script from the one before.
      {"DejaVu Sans", 7.6, false, "\u00F4\u00E7\u0924\u0947f\u200Fffl\u3072\u30A2\u3072\u1FC6\u00E8"},
      {"Liberation Serif", 7.7, false, ")(iL-\u0639)\u200D\u0631"},
      {"WenQuanYi Micro Hei", 7.4, false, "\u0639\u0938\u094D\u200El\u03A9\u0640\u0790\u0303\uFE0F"},
      {"Courier", 9.1, false, "n\u0640\u0938\u094D"},
      {"Serif", 10.5, false, "P.\u200F\u3072nWaf\u00F4"},
      // A letter from left to right that no face stands alone for (the font lacks Devanagari)
      // before letters from right to left: still a text of both directions.
      {"Helvetica", 12.2, false, "\u092E\u05DD\u0636\u200D"},
      // A mark with no letter before it, at the text's start or a part's, sets the kana after
      // it in another face; a joiner the font lacks still joins the letters on its two sides.
      {"Monospace", 6.1, false, "\u0301\U0001F600\u30AB"}, {"Monospace", 6.1, false, "we\u0301\U0001F600\u30AB"},
      {"Times", 6, false, "\u0640\u200D\u200F\u0631"},
  };
  for (const auto& c : cas) {
    if (!Installee(c.famille)) continue;
    TextMeasurer m;
    m.setFont(c.famille, c.taille, c.gras);
    const std::string lieu = std::string(c.famille) + ' ' + std::to_string(c.taille) + (c.gras ? " gras" : "");
    EXPECT_NEAR(m.width(c.texte), Seul(c.famille, c.taille, c.gras, c.texte), 1e-6) << lieu << " \"" << c.texte << '"';
    const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(c.texte);
    const std::vector<std::size_t> d = Debuts(c.texte);
    for (std::size_t a = 0; a < d.size(); ++a)
      for (std::size_t b = a + 1; b < d.size(); ++b) {
        const std::string part = c.texte.substr(d[a], d[b] - d[a]);
        EXPECT_NEAR(s->width(d[a], d[b]), Seul(c.famille, c.taille, c.gras, part), 1e-6) << lieu << " \"" << part << '"';
      }
    for (std::size_t k = 1; k + 1 < d.size(); ++k) {
      if (m.cutsExactly(c.texte, d[k], d[k])) {
        EXPECT_NEAR(Seul(c.famille, c.taille, c.gras, c.texte.substr(0, d[k])) +
                        Seul(c.famille, c.taille, c.gras, c.texte.substr(d[k])),
                    Seul(c.famille, c.taille, c.gras, c.texte), 1e-6)
            << lieu << " \"" << c.texte << "\" at " << d[k];
      }
    }
  }
}

// A text of both directions keeps the cuts where its own direction, its first letter's, holds
// on both sides: a part between two of them is laid out as it stands in the whole, and the
// parts add up. Beside a letter (or number) of the other direction no cut is safe, and in a
// text whose direction is turned by an override, parted by a tab or holding brackets (whose
// direction depends on what stands between a pair) none is.
TEST_F(CoupesTexteTest, ATextOfBothDirectionsCutsWhereItsOwnDirectionHoldsOnBothSides) {
  if (!Installee("Liberation Sans")) GTEST_SKIP() << "Liberation Sans is not installed";
  const struct {
    const char* nom;
    std::string texte;
    std::string avant;  // the cut asked is after the first occurrence of this
    bool sure;
  } cas[] = {
      {"latin entre latins", "Appui קורה poteau file nord", "poteau ", true},
      {"dans un mot latin", "Appui קורה poteau file nord", "fi", true},
      {"après l'hébreu", "Appui קורה poteau file nord", "קורה ", false},
      {"dans l'hébreu", "Appui קורה poteau file nord", "קו", false},
      {"avant l'hébreu", "Appui קורה poteau file nord", "Appui ", false},
      {"chiffres après latin", "Appui 12 nord קורה", "Appui 12 ", true},
      {"avant des chiffres", "Appui 12 nord קורה", "Appui ", false},
      {"chiffres après l'hébreu", "Appui קורה 12 nord", "קורה 12 ", false},
      {"hébreu d'abord, dans l'hébreu", "קורה ראשית poteau בטון", "קורה ", true},
      {"hébreu d'abord, latin", "קורה ראשית poteau file בטון", "poteau ", false},
      {"renversé", "Appui \u202Eקורה poteau\u202C file nord", "poteau ", false},
      {"tabulation", "Appui קורה poteau\tfile nord", "po", false},
      {"crochets", "Appui (nord) קורה poteau file", "Appui (n", false},
  };
  Picture pic(100, 100);
  const QFont police = makeFont("Liberation Sans", 10, false, false, false, &pic.image());
  Faconneur f;
  for (const auto& c : cas) {
    const std::size_t o = c.texte.find(c.avant) + c.avant.size();
    const std::shared_ptr<const Coupes> coupes = f.coupes(c.texte, police, &pic.image());
    EXPECT_EQ(coupes->sure(o), c.sure) << c.nom << ": \"" << c.texte << "\" at " << o;
    for (const std::uint32_t k : coupes->sures())
      EXPECT_NEAR(Seul("Liberation Sans", 10, false, c.texte.substr(0, k)) +
                      Seul("Liberation Sans", 10, false, c.texte.substr(k)),
                  Seul("Liberation Sans", 10, false, c.texte), 1e-6)
          << c.nom << ": \"" << c.texte << "\" at " << k;
  }
}

// Where the measurer calls a cut exact, the two sides measured alone add up to the whole and ink
// together as the whole does; a text whose every cut is exact says so for all of them at once.
// Where it says only that a cut keeps the ink (kerned capitals), the sides ink as the whole.
TEST_F(CoupesTexteTest, AnExactCutAddsUp) {
  std::vector<Cas> cas = Textes();
  cas.push_back({"capitales", "POUTRE NORD AVAL 12 TRAVEE VOUTE"});
  int gardees = 0;  // cuts kerned apart
  for (const char* famille : Toutes()) {
    if (!Installee(famille)) continue;
    TextMeasurer m;
    m.setFont(famille, 10);
    for (const Cas& c : cas) {
      const std::vector<std::size_t> d = Debuts(c.texte);
      bool toutes = true;
      for (std::size_t k = 1; k + 1 < d.size(); ++k) {
        const std::size_t o = d[k];
        if (!m.cutsExactly(c.texte, o, o)) {
          toutes = false;
          // A cut that keeps the glyphs, kerned apart: the sides ink together as the whole.
          if (!m.cutsKeepInk(c.texte, o, o)) continue;
          const QRectF g = Encre_Seule(famille, 10, false, c.texte.substr(0, o)),
                       dr = Encre_Seule(famille, 10, false, c.texte.substr(o)),
                       e = Encre_Seule(famille, 10, false, c.texte);
          EXPECT_EQ(std::min(g.top(), dr.top()), e.top()) << famille << ", " << c.nom << " at " << o;
          EXPECT_EQ(std::max(g.bottom(), dr.bottom()), e.bottom()) << famille << ", " << c.nom << " at " << o;
          ++gardees;
          continue;
        }
        const std::string g = c.texte.substr(0, o), dr = c.texte.substr(o);
        EXPECT_NEAR(Seul(famille, 10, false, g) + Seul(famille, 10, false, dr), Seul(famille, 10, false, c.texte), 1e-6)
            << famille << ", " << c.nom << ": \"" << g << "\" | \"" << dr << '"';
        const TextMetrics::Ink eg = m.ink(g), ed = m.ink(dr), e = m.ink(c.texte);
        EXPECT_EQ(std::min(eg.top, ed.top), e.top) << famille << ", " << c.nom << " at " << o;
        EXPECT_EQ(std::max(eg.bottom, ed.bottom), e.bottom) << famille << ", " << c.nom << " at " << o;
      }
      EXPECT_EQ(m.cutsExactly(c.texte, 0, c.texte.size()), toutes) << famille << ", " << c.nom;
    }
  }
  if (Installee("Nimbus Sans")) {
    EXPECT_GT(gardees, 0);
  }
}

// A text of one script is summed from its pieces on the two sides of each glyph that none of the
// font's rules names: as wide, and inked as high and low, as the engine measures it whole, in each family, for texts of
// Latin, Greek, Cyrillic and Chinese letters with the signs of no script between them, for the
// note's own lines, for texts longer than Qt shapes at once, and for texts the measurer takes
// whole (two scripts, marks, a tab).
TEST_F(CoupesTexteTest, ATextSummedFromItsPiecesIsAsWideAsShapedWhole) {
  const std::u32string communs = U" 0123456789.,;:-=()/+%'\"°²³µ«»–…";
  const std::u32string ecritures[] = {U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèàçôÉ",
                                      U"αβγδεζηθικλμνξοπρστυφχψωΑΒΓΔΕΖΗΘΛΞΠΣΦΨΩάέ",
                                      U"абвгдежзийклмнопрстуфхцчшщыэюяАБВГДЖЗИЛПФЦЯ", U"鋼筋混凝土梁跨度米文字"};
  std::vector<std::string> textes = {"Sigma st = 230.89 MPa", "E.L.U.   123.51   -101.44",
                                     "Poids des aciers 132.12 kg (= 125.83 kg/m3)", "Retombée = 1.88 t ( 7.50 m2)",
                                     "Tau u ultime = 4.50 MPa", "AVA 10 To 7 Wy 8", "office 12 affiche",
                                     "Appui α 12", "P-² Αy:È", "grU7³1zZUS ΑΑR³rwYXue", "e\xCC\x81te\xCC\x81 12", "a\tb 12", "12 - 13"};
  std::uint32_t graine = 2026;
  // Two scripts in one text, which Qt shapes in runs of their own: measured whole.
  const std::u32string deux = ecritures[0] + ecritures[1];
  for (int i = 0; i < 300; ++i) {
    std::u32string t;
    for (int k = 0; k < 4 + i % 20; ++k) t += deux[Tire(graine, deux.size())];
    textes.push_back(QString::fromStdU32String(t).toStdString());
  }
  for (const std::u32string& e : ecritures)
    for (int i = 0; i < 150; ++i) {
      std::u32string t;
      for (int k = 0; k < 2 + i % 20; ++k) {
        const std::u32string& s = Tire(graine, 3) == 0 ? communs : e;
        t += s[Tire(graine, s.size())];
      }
      textes.push_back(QString::fromStdU32String(t).toStdString());
    }
  // Longer than Qt's runs of one script, which it shapes in parts of 4096 UTF-16 units each
  // alone: capitals kerned across a part's end, accented words, Greek, Chinese, and a character
  // of two units across the end.
  const auto fois = [](std::string_view t, std::size_t n) {
    std::string r;
    while (r.size() < n) r += t;
    return r;
  };
  textes.push_back(fois("AVATAR TOWAY LTVA ", 9000));
  textes.push_back(fois("Résidence des Fileuses : façades préfabriquées, ", 9000));
  textes.push_back(fois("Ἀθῆναι δοκός ", 9000));
  textes.push_back(fois("鋼筋混凝土梁跨度米", 10000));
  textes.push_back(std::string(4095, 'A') + "\xF0\x9D\x90\x80" + std::string(300, 'V'));
  int familles = 0;
  for (const char* famille : Toutes()) {
    if (!Installee(famille)) continue;
    familles += Choisi(famille) ? 0 : 1;
    for (const bool gras : {false, true})
      for (const double taille : {8.0, 9.5, 12.0}) {
        TextMeasurer m;
        m.setFont(famille, taille, gras);
        for (const std::string& t : textes) {
          ASSERT_NEAR(m.width(t), Seul(famille, taille, gras, t), 1e-6)
              << famille << (gras ? " gras " : " ") << taille << ": \"" << t.substr(0, 80) << '"';
          const TextMetrics::Ink e = m.ink(t);
          const QRectF r = Encre_Seule(famille, taille, gras, t);
          ASSERT_EQ(e.top, r.top()) << famille << (gras ? " gras " : " ") << taille << ": \"" << t << '"';
          ASSERT_EQ(e.bottom, r.bottom()) << famille << (gras ? " gras " : " ") << taille << ": \"" << t << '"';
        }
      }
  }
  if (familles < 3) GTEST_SKIP() << "fewer than three of the families are installed";
}

// Texts drawn at random from signs that join, kern, stack, turn the line or need a fallback face,
// in every family, at sizes from 6 to 14 points, bold or not: each text's width, stretches drawn
// at random among its characters' starts (and every one from its start) and the cuts the
// measurer calls exact, against the engine's answers. CORVANE_TEXTES sets how many texts
// (CORVANE_GRAINE where they start): a thousand here, a million or more as a check by hand.
TEST_F(CoupesTexteTest, RandomTextsOfEveryKindMeasureAsTheEngine) {
  const char* const signes[] = {
      "a", "e", "i", "o", "r", "n", "f", "l", "t", "y", "w", "P", "A", "V", "T", "W", "Y", "L", "N", " ", " ", ".",
      ",", "-", "2", "7", "(", ")", "fi", "ffl", "AV", "To", "P.", "r,", "Wa", "é", "è", "ç", "É", "ô",
      "e\u0301", "a\u030A", "n\u0303", "\u0303", "\u0323\u0301", "α", "Ἀ", "ῆ", "Ω", "ש", "ל", "ו", "ם", "ع", "ر",
      "ض", "ة", "\u0640", "ひ", "カ", "ア", "鋼", "梁", "，", "한", "😀", "🏗️", "❤", "👩‍👩‍👧", "👍🏽", "\u200D",
      "\uFE0F", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2069",
      "\t", "\xFF", "\xE2\x82", "\xC3", "न", "म", "स्", "ते", "ܫ", "ސ",
  };
  const auto nombre = [](const char* nom, long defaut) {
    const char* v = std::getenv(nom);
    return v ? std::atol(v) : defaut;
  };
  const long textes = nombre("CORVANE_TEXTES", 1000);
  std::uint32_t graine = std::uint32_t(nombre("CORVANE_GRAINE", 86));
  std::vector<const char*> familles;
  for (const char* f : Toutes())
    if (Installee(f)) familles.push_back(f);
  Picture pic(100, 100);
  std::map<std::tuple<std::size_t, int, bool>, std::unique_ptr<QFontMetricsF>> moteurs;
  std::vector<std::unique_ptr<TextMeasurer>> mesures(2 * familles.size());
  for (auto& m : mesures) m = std::make_unique<TextMeasurer>();
  long ecarts = 0, etendues = 0, coupes = 0;
  std::string premiers;
  for (long i = 0; i < textes; ++i) {
    const std::size_t f = Tire(graine, familles.size());
    const int dixiemes = 60 + int(Tire(graine, 81));
    const bool gras = Tire(graine, 3) == 0;
    auto& moteur = moteurs[{f, dixiemes, gras}];
    if (!moteur)
      moteur = std::make_unique<QFontMetricsF>(makeFont(familles[f], dixiemes / 10.0, gras, false, false, &pic.image()),
                                               &pic.image());
    TextMeasurer& m = *mesures[2 * f + (gras ? 1 : 0)];
    m.setFont(familles[f], dixiemes / 10.0, gras);
    std::string t;
    const std::size_t n = 1 + Tire(graine, i % 10 == 0 ? 60 : 12);
    for (std::size_t k = 0; k < n; ++k) t += signes[Tire(graine, std::size(signes))];
    const auto qt = [&](std::size_t a, std::size_t b) { return moteur->horizontalAdvance(QString::fromStdString(t.substr(a, b - a))); };
    const auto ecart = [&](const char* quoi, double lu, double attendu, std::size_t a, std::size_t b) {
      if (std::abs(lu - attendu) <= 1e-6) return;
      if (++ecarts <= 20)
        premiers += std::string(quoi) + ' ' + familles[f] + ' ' + std::to_string(dixiemes / 10.0) + (gras ? " gras" : "") +
                    " \"" + t + "\" [" + std::to_string(a) + ", " + std::to_string(b) + "] " + std::to_string(lu) +
                    " / " + std::to_string(attendu) + '\n';
    };
    ecart("width", m.width(t), qt(0, t.size()), 0, t.size());
    const std::vector<std::size_t> d = Debuts(t);
    const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(t);
    for (std::size_t k = 0; k < 12; ++k) {
      std::size_t a = d[Tire(graine, d.size())], b = d[Tire(graine, d.size())];
      if (k < 2) a = 0;
      if (a > b) std::swap(a, b);
      if (a == b) continue;
      ++etendues;
      ecart("stretch", s->width(a, b), qt(a, b), a, b);
    }
    std::size_t a = d[Tire(graine, d.size())], b = d[Tire(graine, d.size())];
    if (a > b) std::swap(a, b);
    if (m.cutsExactly(t, a, b)) {
      ++coupes;
      for (const std::size_t o : d)
        if (o >= a && o <= b && o > 0 && o < t.size()) ecart("cut", qt(0, o) + qt(o, t.size()), qt(0, t.size()), o, o);
    }
  }
  std::cout << textes << " texts in " << familles.size() << " families, " << etendues << " stretches, " << coupes
            << " exact cuts, " << ecarts << " differences\n";
  EXPECT_EQ(ecarts, 0) << premiers;
}

// A name from right to left, broken at its spaces: each line is inked as high and as low as
// the engine inks it alone, where its lines of letters alone are read from the name's parts,
// those with digits, which Qt lays out in runs of their own, from each run's ink, and those
// with a tatweel, brackets or letters of two scripts inked whole.
TEST_F(CoupesTexteTest, LinesFromRightToLeftInkAsTheEngine) {
  const std::string noms[] = {
      "عمود جدار بلاطة دعامة خرسانة مسلحة محور طابق أساس درج شمال جنوب فتحة كمرة حديد تسليح",
      "ع12 عمود  جدار بلاطة دعـــامة خرسانة مسلحة 7 محور طابق",
      "קורה עמוד קיר תקרה סמך בטון מזוין ציר קומה יסוד מדרגות צפון דרום פתח ברזל טרומי",
      "ע12 קורה עמוד קיר (תקרה) סמך בטון", "12 קורה 3 4 עמוד 56קיר 7", "ع7 ع 8 9عمود 10",
      // Two scripts from right to left: a line that holds both is two runs.
      "عمود جدار קורה עמוד بلاطة دعامة קיר תקרה خرسانة"};
  for (const char* famille : Toutes()) {
    if (!Installee(famille)) continue;
    for (const double taille : {8.0, 11.5}) {
      TextMeasurer m;
      m.setFont(famille, taille);
      for (const std::string& nom : noms) {
        const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(nom);
        const std::vector<std::size_t> mots = Debuts_Mots(nom);
        for (std::size_t a = 0; a < mots.size(); ++a)
          for (std::size_t b = a + 1; b < mots.size(); ++b) {
            const std::string ligne = nom.substr(mots[a], mots[b] - mots[a]);
            const QRectF r = Encre_Seule(famille, taille, false, ligne);
            const TextMetrics::Ink e = s->ink(mots[a], mots[b]);
            ASSERT_EQ(e.top, r.top()) << famille << ' ' << taille << " \"" << ligne << '"';
            ASSERT_EQ(e.bottom, r.bottom()) << famille << ' ' << taille << " \"" << ligne << '"';
          }
      }
    }
  }
}

// Names of every script together, as the long names' benchmark makes them. Each line a name's
// search tries (from a word's start to any character's) is as wide as the engine measures it
// alone, and each line of whole words inks as the engine inks it alone: its words of the other
// direction, and the spaces between words of two directions, are laid out otherwise than in
// the whole name.
TEST_F(CoupesTexteTest, LinesOfEveryScriptTogetherMeasureAndInkAsTheEngine) {
  const std::string noms[] = {
      "p12 خرسانة e\u0301tai 🧱🚧 πλάκα קורה コンクリート 12 עמוד 剪力墙 file 👷\u200d♀️ poteau عمود façade",
      "קורה poteau, file עמוד 3 nord בטון 🏗 δοκός はしら عمود 梁端 a\u0308\u0323 👨\u200d🔧 préfabriqué",
      "poteau عمود 🏗 خرسانة δοκός. בטון 🧱🚧 ض\u200d קורה 剪力墙 \u200Fא 7 b",
      // From left to right alone, in runs of several scripts, each inked apart.
      "p7 poteau 剪力墙 🏗 δοκός はしら 梁端 a\u0308\u0323 👨\u200d🔧 préfabriqué コンクリート 12 file 🧱🚧 πλάκα"};
  Picture pic(100, 100);
  for (const char* famille : Toutes()) {
    if (!Installee(famille)) continue;
    for (const double taille : {7.5, 11.0}) {
      const QFontMetricsF moteur(makeFont(famille, taille, false, false, false, &pic.image()), &pic.image());
      TextMeasurer m;
      m.setFont(famille, taille);
      for (const std::string& nom : noms) {
        const std::unique_ptr<TextMetrics::Stretches> s = m.stretches(nom);
        const std::vector<std::size_t> mots = Debuts_Mots(nom);
        for (std::size_t k = 0; k + 1 < mots.size(); ++k) {
          const std::size_t a = mots[k];
          for (const std::size_t b : Debuts(nom)) {
            if (b <= a || b > a + 60) continue;
            const std::string ligne = nom.substr(a, b - a);
            ASSERT_NEAR(s->width(a, b), moteur.horizontalAdvance(QString::fromStdString(ligne)), 1e-6)
                << famille << ' ' << taille << " \"" << ligne << '"';
          }
          for (std::size_t j = k + 1; j < mots.size() && j <= k + 5; ++j) {
            const std::size_t b = mots[j] - (j + 1 < mots.size() ? 1 : 0);
            const std::string ligne = nom.substr(a, b - a);
            const QRectF r = moteur.tightBoundingRect(QString::fromStdString(ligne));
            const TextMetrics::Ink e = s->ink(a, b);
            ASSERT_EQ(e.top, r.top()) << famille << ' ' << taille << " \"" << ligne << '"';
            ASSERT_EQ(e.bottom, r.bottom()) << famille << ' ' << taille << " \"" << ligne << '"';
          }
        }
      }
    }
  }
}
