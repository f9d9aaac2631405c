#include "platform/TextMeasurer.h"

#include <hb.h>

#include <QGuiApplication>
#include <QRectF>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <functional>

#include "platform/QPainterGraphics.h"

namespace platform {

std::size_t TextMeasurer::HashCle::operator()(const Cle& c) const {
  std::size_t h = std::hash<std::string>{}(c.name);
  h ^= std::hash<std::uint64_t>{}(c.size) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h ^ (c.style * 0x85ebca6bU);
}

void TextMeasurer::setFont(const std::string& name, double size, bool bold, bool italic,
                           bool underline) {
  // The same font again (the usual case): nothing to change, not even the name copied.
  if (std::bit_cast<std::uint64_t>(size) == std::bit_cast<std::uint64_t>(size_) && bold == bold_ &&
      italic == italic_ && underline == underline_ && name == name_)
    return;
  changeFont(name, size, bold, italic, underline);
}

// Out of line, so that the usual case above costs no more than its tests.
[[gnu::noinline]] void TextMeasurer::changeFont(const std::string& name, double size, bool bold,
                                                bool italic, bool underline) {
  courante_ = nullptr;
  name_ = name;
  size_ = size;
  bold_ = bold;
  italic_ = italic;
  underline_ = underline;
}

TextMeasurer::Police& TextMeasurer::trouvePolice() {
  const unsigned style = (bold_ ? 1u : 0u) | (italic_ ? 2u : 0u) | (underline_ ? 4u : 0u);
  const auto taille = std::bit_cast<std::uint64_t>(size_);
  // Texts go back and forth between a few fonts (a title, its value): the last ones used are
  // found without hashing the name.
  for (const Recente& r : recentes_)
    if (r.police && r.taille == taille && r.style == style && r.nom == name_) return *(courante_ = r.police);
  Cle cle{name_, taille, style};
  auto& p = polices_[cle];
  if (!p) {
    // The picture's own font and device, as its drawing context measures.
    const QImage& device = picture_.image();
    const QFont font = makeFont(name_, size_, bold_, italic_, underline_, &device);
    p = std::make_unique<Police>(
        Police{font, QFontMetricsF(font, &device), 0, 0, 0, 0, 0, 0, 0, {}, nullptr, false, {}, {}, 0, 0});
    p->id = static_cast<std::uint32_t>(polices_.size());
    p->cle_largeurs = Memoire::Proprio(Memoire::Largeur, p->id);
    p->cle_encres = Memoire::Proprio(Memoire::Encre, p->id);
    p->graine_largeurs = Memoire::Graine(p->cle_largeurs);
    p->graine_encres = Memoire::Graine(p->cle_encres);
    p->ascent = p->metrics.ascent();
    p->lineHeight = p->metrics.lineSpacing();
    p->nom = numeros_.try_emplace(name_, unsigned(numeros_.size())).first->second;
    p->forme = p->nom << 2 | (style & 3u);
  }
  recentes_[prochaine_] = {name_, taille, style, p.get()};
  prochaine_ = (prochaine_ + 1) % recentes_.size();
  courante_ = p.get();
  return *p;
}

namespace {
// Whether Qt lays the text out as one run of one script written from right to left: letters of
// that script and spaces alone. It inks such a run as the union of its glyphs, as it does a run
// from left to right, and so each part of it, which is such a run too (or spaces alone).
// What a character is to such a run: a space, none of its characters, or a letter of a script.
hb_script_t Dans_Item(const Lu& l, hb_unicode_funcs_t* unicode) {
  if (l.n == 0) return HB_SCRIPT_INVALID;
  if (l.c == ' ') return HB_SCRIPT_COMMON;
  const QChar::Direction d = QChar::direction(l.c);
  if (d != QChar::DirR && d != QChar::DirAL) return HB_SCRIPT_INVALID;
  const hb_script_t s = hb_unicode_script(unicode, l.c);
  if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) return HB_SCRIPT_INVALID;
  return s;
}
bool Un_Item(std::string_view t) {
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  hb_script_t ecriture = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < t.size();) {
    const Lu l = Lit(t, i);
    const hb_script_t s = Dans_Item(l, unicode);
    if (s == HB_SCRIPT_INVALID) return false;
    i += l.n;
    if (s == HB_SCRIPT_COMMON) continue;
    if (ecriture != HB_SCRIPT_INVALID && s != ecriture) return false;
    ecriture = s;
  }
  return ecriture != HB_SCRIPT_INVALID;
}
}  // namespace

// A text's stretches from its cuts, in the font it was made in: each part between two safe
// cuts measured once for each font and size, and the sums of the parts from the text's start,
// as far as its stretches have been asked (a title block's cell breaks the first lines of a
// site of thousands of characters at each size it tries). The font engine's advances are
// whole 64ths of a point, so that every sum is exact, whatever the order: a stretch's width is
// that of the stretch measured alone, bit for bit. Its font is the measurer's, which lasts as
// long as the measurer's serial (as does any memory of its answers).
class TextMeasurer::Etendues : public TextMetrics::Stretches {
 public:
  Etendues(TextMeasurer& m, Police& p, std::string texte, std::shared_ptr<const Coupes> c)
      : m_(m), p_(p), texte_(std::move(texte)), coupes_(std::move(c)), parties_(m.parties(p, coupes_)) {}

  const Police& police() const { return p_; }
  const Coupes* coupes() const { return coupes_.get(); }

  double width(std::size_t from, std::size_t to) override {
    if (from >= to) return 0;
    const Coupes& c = *coupes_;
    if (to - from > Run_Max || c.seul_dedans(from, to)) [[unlikely]]
      return alone(from, to);
    if (!c.sure(from)) [[unlikely]] {
      // A part that starts with a mark has no letter for it: Qt may then set the letters
      // after it in another face than the whole does (a desktop's "Monospace" with kana).
      if (c.marque(from)) return alone(from, to);
      return c.sens() != 0 ? deuxSens(from, to) : c.garde_encre(from) ? debutKerne(from, to) : debutAnew(from, to);
    }
    if (c.sure(to)) [[likely]]
      return somme(from, to);
    if (c.sens() != 0) return deuxSens(from, to);
    return c.garde_encre(to) ? finKerne(from, to) : finAnew(from, to);
  }
  // A stretch of a text of both directions with an unsafe end, kept by its ends: a name's line
  // search asks the same stretches again at each width it tries.
  [[gnu::noinline]] double deuxSens(std::size_t from, std::size_t to) {
    auto& gardees = parties_->deux_sens;
    const std::uint64_t cle = std::uint64_t(from) << 32 | to;
    if (const auto i = gardees.find(cle); i != gardees.end()) return i->second;
    const Coupes& c = *coupes_;
    double w = 0;
    if (!parNiveaux(from, to, w)) {
      if (!c.sure(from)) w = c.garde_encre(from) ? debutKerne(from, to) : debutAnew(from, to);
      else w = suite(from, to);
    }
    // Bounded by the text's length: a text is asked a few hundred stretches a character at most.
    if (gardees.size() >= 64 * texte_.size() + 1024) gardees.clear();
    gardees.emplace(cle, w);
    return w;
  }

  // Qt inks a text of several runs as high as the highest of them and as deep as that plus the
  // tallest one's height. A line of one right-to-left script with digits is such runs: the
  // digits' and the rest's between them, each inked as it is alone, where the shaper sets the
  // digits in the font's own face (their ends are safe cuts). Else the line inked whole.
  [[gnu::noinline]] Ink parItems(std::size_t from, std::size_t to) {
    const std::string_view t(texte_);
    const auto chiffre = [&](std::size_t i) { return t[i] >= '0' && t[i] <= '9'; };
    std::size_t chiffres = 0;
    for (std::size_t i = from; i < to; ++i) chiffres += chiffre(i) ? 1 : 0;
    if (chiffres == 0 || chiffres == to - from) return m_.encre(p_, t.substr(from, to - from));
    std::string sans_chiffres(t.substr(from, to - from));
    for (char& k : sans_chiffres)
      if (k >= '0' && k <= '9') k = ' ';
    if (!Un_Item(sans_chiffres)) return m_.encre(p_, t.substr(from, to - from));
    for (std::size_t i = from + 1; i < to; ++i)
      if (chiffre(i) != chiffre(i - 1) && !coupes_->sure(i)) return m_.encre(p_, t.substr(from, to - from));
    double haut = std::numeric_limits<double>::infinity(), hauteur = 0;
    for (std::size_t i = from; i < to;) {
      std::size_t j = i + 1;
      while (j < to && chiffre(j) == chiffre(i)) ++j;
      const Ink g = ink(i, j);
      haut = std::min(haut, g.top);
      hauteur = std::max(hauteur, g.bottom - g.top);
      i = j;
    }
    return {haut, haut + hauteur};
  }

  // The glyphs of a stretch between safe cuts are the text's: its ink spans theirs, where Qt
  // inks the text in one run.
  Ink ink(std::size_t from, std::size_t to) override {
    const Coupes& c = *coupes_;
    const auto seule = [&](std::size_t de, std::size_t a) { return m_.encre(p_, std::string_view(texte_).substr(de, a - de)); };
    if (from >= to) return {};
    if (to - from > Run_Max || c.seul_dedans(from, to)) return seule(from, to);
    if (c.sens() != 0) {
      Ink e;
      if (parNiveauxEncre(from, to, e) || parRuns(from, to, e)) return e;
    }
    if (!c.une_passe() && !unItem(from, to)) {
      // A line of several scripts from left to right alone: its runs, as one of both directions.
      Ink e;
      if (c.sens() == 0 && parNiveauxEncre(from, to, e, true)) return e;
      return parItems(from, to);
    }
    Ink e;
    const auto ajoute = [&e](const Ink& g) {
      e.top = std::min(e.top, g.top);
      e.bottom = std::max(e.bottom, g.bottom);
    };
    // A stretch that starts or ends at an unsafe cut holds, as its width does, the text's
    // glyphs between cuts where neither side changes the other and those of the rest shaped
    // alone: its ink spans both. One that starts with a mark is inked whole: Qt's box of a part
    // that starts with a mark is no part of the box of the part it stands in.
    std::size_t a = from, b = to;
    const auto encre = [&](Bout& t, std::size_t de, std::size_t a) -> const Ink& {
      if (!t.encre_lue) t.encre = seule(de, a), t.encre_lue = true;
      return t.encre;
    };
    // An end kerned apart keeps the text's glyphs: the part up to (or from) the nearest safe
    // cut inks alone as it does there.
    if (!c.sure(a) && c.garde_encre(a)) {
      a = c.sures()[c.suivante(a)];
      if (a >= to) return seule(from, to);
      ajoute(seule(from, a));
    }
    if (!c.sure(b) && c.garde_encre(b)) {
      b = c.sures()[c.suivante(b) - 1];
      if (b <= a) return seule(from, to);
      ajoute(seule(b, to));
    }
    if (!c.sure(a)) {
      if (c.marque(a)) return seule(from, to);
      Bout& t = debut(from);
      a = t.o < to ? t.o : 0;
      if (a == 0) return seule(from, to);
      ajoute(encre(t, from, a));
    }
    if (!c.sure(b)) {
      Bout& t = fin(to);
      b = t.o > a ? t.o : 0;
      if (b == 0) return seule(from, to);
      ajoute(encre(t, b, to));
    }
    const std::uint32_t fin = c.suivante(b);
    // A text whose every character keeps its ink cut off, its parts not yet inked in this
    // size, as a name is whose whole ink is asked at each size its lines are tried at: its
    // characters' inks, read from the font's table, once for the one answer.
    if (fin > parties_->encres.size() && (c.partout() || c.encre_partout()) && encresCars(a, b, e)) return e;
    if (fin > parties_->encres.size()) [[unlikely]]
      litEncres(fin);
    const std::vector<Ink>& encres = parties_->encres;
    for (std::uint32_t k = c.suivante(a); k < fin; ++k) ajoute(encres[k]);
    return e;
  }

 private:
  double somme(std::size_t from, std::size_t to) {
    const std::uint32_t a = coupes_->suivante(from), b = coupes_->suivante(to);
    const std::vector<double>& s = parties_->sommes;
    if (b >= s.size()) [[unlikely]]
      lit(b);
    return s[b] - s[a];
  }
  // From a safe cut on.
  double suite(std::size_t from, std::size_t to) {
    const Coupes& c = *coupes_;
    if (c.sure(to)) [[likely]]
      return somme(from, to);
    return c.garde_encre(to) ? finKerne(from, to) : finAnew(from, to);
  }
  // A stretch that ends (or starts) where kerning alone joins the glyphs on the two sides keeps
  // the text's glyphs: it is the sum up to the last safe cut before its end and the rest
  // measured alone, a part of one word (or the other way round).
  [[gnu::noinline]] double finKerne(std::size_t from, std::size_t to) {
    const std::size_t c = coupes_->sures()[coupes_->suivante(to) - 1];
    return somme(from, c) + alone(c, to);
  }
  [[gnu::noinline]] double debutKerne(std::size_t from, std::size_t to) {
    const std::size_t c = coupes_->sures()[coupes_->suivante(from)];
    if (c >= to) return alone(from, to);
    return alone(from, c) + suite(c, to);
  }
  // A stretch that starts where a cut is unsafe is shaped anew up to the first cut on where
  // neither side changes the other, if its shaping with what follows that cut says as much of
  // it; the rest as the text has it. Else a cut further on, and at worst the whole.
  [[gnu::noinline]] double debutAnew(std::size_t from, std::size_t to) {
    const Bout& t = debut(from);
    if (t.o == 0 || t.o >= to) {
      double w = 0;
      return autreSens(from, to, w) ? w : alone(from, to);
    }
    return t.largeur + suite(t.o, to);
  }
  // A stretch of a text of both directions that starts in a word of the other direction is
  // laid out in that direction. Where the rest of it, from its first letter of the text's own
  // direction on, holds no letter or number that would turn a part laid out alone in the
  // text's direction, and ends with such a letter (or a mark on it), the two are runs of
  // their own in the stretch, each laid out as it is alone: the stretch is the part before
  // that letter, measured once for its start, and the rest, read from the text's cuts.
  bool autreSens(std::size_t from, std::size_t to, double& w) {
    const Coupes& c = *coupes_;
    if (c.sens() == 0) return false;
    Parties::Bout& t = propre(from);
    const std::size_t e = t.propre;
    if (e == 0 || e >= to || !finPropre(e, to)) return false;
    w = t.avant_propre + width(e, to);
    return true;
  }
  // Whether the stretch from e, the first letter of the text's own direction after a start in
  // a word of the other, to `to` is laid out alone as it is in the stretch from that start.
  bool finPropre(std::size_t e, std::size_t to) {
    const bool gauche = coupes_->sens() == 1;
    if (contraires(gauche)[e] < to) return false;
    // Its last character but marks.
    std::size_t j = to;
    for (;;) {
      do --j;
      while (j > e && (static_cast<unsigned char>(texte_[j]) & 0xC0) == 0x80);
      const QChar::Direction d = QChar::direction(Lit(texte_, j).c);
      if (d == QChar::DirNSM && j > e) continue;
      return Propre(d, gauche);
    }
  }
  // The entry of a start, with its first letter of the text's own direction found.
  Parties::Bout& propre(std::size_t from) {
    const bool gauche = coupes_->sens() == 1;
    Parties::Bout& t = entree(parties_->debuts, from);
    if (t.propre == Parties::Bout::Inconnu) {
      t.propre = 0;
      if (Coupes::Sens_Premier(texte_, from) == (gauche ? 2 : 1)) {
        QChar::Direction derniere = QChar::DirON;  // the last letter or number before
        // Whether a character of a script of its own stands before: signs of none the part
        // starts with take the script of the first that follows.
        bool ecrit = false;
        hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
        const auto a_une_ecriture = [&](char32_t c) {
          const hb_script_t e = hb_unicode_script(unicode, c);
          return e != HB_SCRIPT_COMMON && e != HB_SCRIPT_INHERITED && e != HB_SCRIPT_UNKNOWN;
        };
        // A mark, whatever its script, is set in its letter's run.
        const auto marque = [&](char32_t c) {
          const hb_unicode_general_category_t g = hb_unicode_general_category(unicode, c);
          return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                 g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
        };
        for (std::size_t i = from; i < texte_.size();) {
          const Lu l = Lit(texte_, i);
          const QChar::Direction d = QChar::direction(l.c);
          if (Propre(d, gauche)) {
            // After a number the two may be one run, and a letter of no script of its own
            // takes the script of the one before it: not parted.
            if (ecrit && derniere != QChar::DirEN && derniere != QChar::DirAN && a_une_ecriture(l.c) && !marque(l.c))
              t.propre = std::uint32_t(i);
            break;
          }
          ecrit = ecrit || a_une_ecriture(l.c);
          if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL || d == QChar::DirEN || d == QChar::DirAN)
            derniere = d;
          i += l.n == 0 ? 1 : l.n;
        }
        if (t.propre != 0) t.avant_propre = m_.largeur(p_, std::string_view(texte_).substr(from, t.propre - from));
      }
    }
    return t;
  }
  // The ink of a stretch of a text of both directions made of runs that Qt inks apart, each as
  // high as its glyphs and the whole as high as the highest and as deep as that and the
  // tallest: parted where a stretch that starts in a word of the other direction comes to the
  // text's own (see autreSens), or at a safe cut where a run of another script starts, after
  // the stretch's first letter, of the text's own direction. Each part is inked as it is alone.
  [[gnu::noinline]] bool parRuns(std::size_t from, std::size_t to, Ink& e) {
    const Coupes& c = *coupes_;
    std::size_t k = 0;
    const std::uint8_t s = Coupes::Sens_Premier(texte_, from);
    if (s != 0 && s != c.sens()) {
      k = propre(from).propre;
      if (k == 0 || k >= to || !finPropre(k, to)) return false;
    } else if (s == c.sens()) {
      if (parties_->frontieres.empty()) litFrontieres();
      // The first letter, and the first such cut after it.
      std::size_t f = from;
      while (f < to && !Propre(QChar::direction(Lit(texte_, f).c), c.sens() == 1)) ++f;
      if (f >= to) return false;
      k = parties_->frontieres[f + 1];
      if (k >= to || parties_->ecrites[k] < from) return false;
    } else {
      return false;
    }
    const Ink a = ink(from, k), b = ink(k, to);
    const double haut = std::min(a.top, b.top);
    e = {haut, haut + std::max(a.bottom - a.top, b.bottom - b.top)};
    return true;
  }
  // A stretch of a text of both directions is laid out alone in runs of one level and one
  // script, each shaped alone (Niveaux_Texte.h): its width is theirs added up, each run
  // measured alone where it is laid out alone as that one run (a word and its spaces, most
  // often, which the lines of a name share whatever their ends), and a run of neutrals alone
  // (a space between words of two directions, set at the level of neither and in the script
  // of the word before) from a text that sets it so between runs measured alone. Its ink spans
  // theirs as Qt inks a text of several runs. One run alone is the sum of its parts where its
  // ends are cuts only the direction around them makes unsafe (parFormes). False where a run
  // is neither: the stretch is then measured from the text's cuts.
  bool parNiveaux(std::size_t from, std::size_t to, double& w) {
    thread_local std::vector<Item_Niveau> items;
    if (!itemsNiveaux(from, to, items, 1)) return false;
    // One run that holds a letter of its script and letters of one direction (seulItem).
    if (items.size() == 1) return seulItem(items.front()) && parFormes(from, to, w);
    const Coupes& c = *coupes_;
    double s = 0;
    for (const Item_Niveau& it : items) {
      double v = 0;
      if (const auto ab = seulItem(it)) {
        const auto [a, b] = *ab;
        // From the text's cuts where the run ends at a safe one (its start's shaped anew once
        // for every end); else alone, a word most often.
        if (c.sure(b)) {
          const bool avant = niveaux_;
          niveaux_ = false;
          v = width(a, b);
          niveaux_ = avant;
        } else if (!parFormes(a, b, v)) {
          v = alone(a, b);
        }
      } else if (!neutres(from, it, v)) {
        return false;
      }
      s += v;
    }
    w = s;
    return true;
  }
  // A stretch laid out alone as one run of the direction and script the text gives its
  // characters, from and to places whose cuts only the direction around them makes unsafe
  // (Coupes::forme_sure): the sum of its parts between such cuts, each measured once (the
  // start of a word of the other direction, tried with each end, is its letters').
  bool parFormes(std::size_t a, std::size_t b, double& w) {
    const Coupes& c = *coupes_;
    if (!c.forme_sure(a) || !c.forme_sure(b)) return false;
    // A mark of direction is set in the run it stands in as it is not alone.
    const std::vector<Car_Niveau>& n = parties_->niveaux;
    for (std::uint32_t k = parties_->niveaux_index[a], z = parties_->niveaux_index[b]; k < z; ++k)
      if (n[k].sans_ecriture && (n[k].classe == Car_Niveau::L || n[k].classe == Car_Niveau::R || n[k].classe == Car_Niveau::AL))
        return false;
    double s = 0;
    for (std::size_t o = a; o < b;) {
      std::size_t e = o + 1;
      while (e < b && !c.forme_sure(e)) ++e;
      s += m_.largeurPart(p_, std::string_view(texte_).substr(o, e - o));
      o = e;
    }
    w = s;
    return true;
  }
  bool parNiveauxEncre(std::size_t from, std::size_t to, Ink& e, bool gauche = false) {
    thread_local std::vector<Item_Niveau> items;
    if (!itemsNiveaux(from, to, items, 2, gauche)) return false;
    double haut = std::numeric_limits<double>::infinity(), hauteur = 0;
    for (const Item_Niveau& it : items) {
      const auto [a, b] = octets(it);
      const std::string_view t = std::string_view(texte_).substr(a, b - a);
      // Spaces alone ink as nothing, in any face: as they do alone. So does a run of signs of
      // no script, each in the face it has alone: its glyphs are those it has alone.
      if (!seulItem(it) && t.find_first_not_of(' ') != std::string_view::npos && !signesSeuls(it, a, b)) return false;
      const Ink g = m_.encre(p_, t);
      haut = std::min(haut, g.top);
      hauteur = std::max(hauteur, g.bottom - g.top);
    }
    e = {haut, haut + hauteur};
    return true;
  }
  // Whether the run holds signs of no script alone, no mark among them, each set in the face
  // Qt sets it in alone: alone, they are one run of the same glyphs.
  bool signesSeuls(const Item_Niveau& it, std::size_t a, std::size_t b) const {
    const std::vector<Car_Niveau>& c = parties_->niveaux;
    for (std::uint32_t k = it.de; k < it.a; ++k)
      if (!c[k].sans_ecriture || c[k].marque || (c[k].classe != Car_Niveau::Neutre && c[k].classe != Car_Niveau::WS))
        return false;
    return coupes_->faces_seules(a, b);
  }
  // The stretch's runs, their characters counted in the text; false for one run, or none read.
  // With `gauche`, also in a text of several scripts from left to right alone.
  bool itemsNiveaux(std::size_t from, std::size_t to, std::vector<Item_Niveau>& items, std::size_t min = 2,
                    bool gauche = false) {
    const bool sens = coupes_->sens() != 0;
    if (!niveaux_ || (!sens && (!gauche || coupes_->une_passe() || !coupes_->gauche_seule())) || to - from > Run_Max)
      return false;
    Parties& p = *parties_;
    if (p.niveaux.empty()) {
      p.niveaux = Cars_Niveaux(texte_);
      p.niveaux_index.assign(texte_.size() + 1, UINT32_MAX);
      for (std::size_t k = 0; k < p.niveaux.size(); ++k) p.niveaux_index[p.niveaux[k].o] = std::uint32_t(k);
      p.niveaux_index[texte_.size()] = std::uint32_t(p.niveaux.size());
      // Counted from the text's start: letters from left to right, from right to left, Arabic
      // and European numbers, and letters of a script.
      p.niveaux_comptes.assign(p.niveaux.size() + 1, {});
      for (std::size_t k = 0; k < p.niveaux.size(); ++k) {
        const Car_Niveau& c = p.niveaux[k];
        auto n = p.niveaux_comptes[k];
        n[0] += c.classe == Car_Niveau::L;
        n[1] += c.classe == Car_Niveau::R || c.classe == Car_Niveau::AL;
        n[2] += c.classe == Car_Niveau::AN;
        n[3] += c.classe == Car_Niveau::EN;
        n[4] += !c.marque && !c.sans_ecriture;
        p.niveaux_comptes[k + 1] = n;
      }
    }
    // No letter from right to left, nor Arabic number: every run at the line's own level.
    if (!sens && (p.niveaux_comptes.back()[1] > 0 || p.niveaux_comptes.back()[2] > 0)) return false;
    const std::uint32_t kf = p.niveaux_index[from], kt = p.niveaux_index[to];
    if (kf == UINT32_MAX || kt == UINT32_MAX) return false;
    if (!Items_Niveaux(p.niveaux.data() + kf, kt - kf, items) || items.size() < min) return false;
    for (Item_Niveau& it : items) it.de += kf, it.a += kf;
    return true;
  }
  std::pair<std::size_t, std::size_t> octets(const Item_Niveau& it) const {
    const std::vector<Car_Niveau>& c = parties_->niveaux;
    return {c[it.de].o, it.a < c.size() ? c[it.a].o : texte_.size()};
  }
  // The run's bytes where the run alone is laid out as that one run, at a level of its
  // direction and in its script: where it holds a letter of its script, letters of one
  // direction, no Arabic number and European ones only among letters from left to right.
  // Its characters share a level, so that its letters are of its direction, and alone its
  // neutrals and numbers resolve to it as they do in the line.
  std::optional<std::pair<std::size_t, std::size_t>> seulItem(const Item_Niveau& it) const {
    const std::vector<std::array<std::uint32_t, 5>>& n = parties_->niveaux_comptes;
    const auto compte = [&](int i) { return n[it.a][i] - n[it.de][i]; };
    const bool gauche = compte(0) > 0, droite = compte(1) > 0;
    if (gauche == droite || compte(2) > 0 || (compte(3) > 0 && !gauche) || compte(4) == 0) return std::nullopt;
    return octets(it);
  }
  // A run of neutrals at the level of the line's own direction, after a letter of the other
  // (its script the letter's): as wide as it is in a text that starts and ends with a letter
  // of the line's direction and another script, with that letter before it, less the two and
  // the letter, each alone a run as in that text.
  bool neutres(std::size_t from, const Item_Niveau& it, double& w) {
    const std::vector<Car_Niveau>& c = parties_->niveaux;
    const auto neutre = [&](std::uint32_t k) { return c[k].classe == Car_Niveau::Neutre || c[k].classe == Car_Niveau::WS; };
    if (!neutre(it.de)) return false;
    for (std::uint32_t k = it.de; k < it.a; ++k)
      if (!neutre(k) && c[k].classe != Car_Niveau::NSM && c[k].classe != Car_Niveau::BN) return false;
    std::size_t q = it.de;
    while (q > 0 && c[q - 1].o >= from && (c[q - 1].marque || c[q - 1].sans_ecriture)) --q;
    if (q == 0 || c[q - 1].o < from) return false;
    const Car_Niveau& l = c[q - 1];
    const bool gauche = it.niveau % 2 == 0;
    if (l.ecriture != it.ecriture || l.ecriture == (gauche ? HB_SCRIPT_LATIN : HB_SCRIPT_HEBREW)) return false;
    if (gauche ? l.classe != Car_Niveau::R && l.classe != Car_Niveau::AL : l.classe != Car_Niveau::L) return false;
    const std::string_view u = gauche ? "x" : "\u05D0";
    // Any letter of the script and direction serves: the text's first, so that one text sets
    // the run apart wherever it stands.
    auto& premieres = parties_->premieres;
    const std::uint64_t cle = std::uint64_t(l.ecriture) << 1 | (gauche ? 1 : 0);
    auto i = std::find_if(premieres.begin(), premieres.end(), [&](const auto& e) { return e.first == cle; });
    if (i == premieres.end()) {
      std::uint32_t k = 0;
      const auto propre = [&](const Car_Niveau& x) {
        return gauche ? x.classe == Car_Niveau::R || x.classe == Car_Niveau::AL : x.classe == Car_Niveau::L;
      };
      while (!(c[k].ecriture == l.ecriture && !c[k].marque && propre(c[k]))) ++k;
      i = premieres.insert(premieres.end(), {cle, k});
    }
    const std::uint32_t k = i->second;
    const std::string_view t(texte_), lettre = t.substr(c[k].o, (k + 1 < c.size() ? c[k + 1].o : t.size()) - c[k].o);
    const auto [a, b] = octets(it);
    std::string sonde;
    sonde.append(u).append(lettre).append(t.substr(a, b - a)).append(u);
    w = m_.largeur(p_, sonde) - 2 * m_.largeur(p_, u) - m_.largeur(p_, lettre);
    return true;
  }
  // Un_Item of a stretch, from where its characters stand in the text: its first character
  // that is no space is a letter, and from there on none breaks the run.
  bool unItem(std::size_t from, std::size_t to) {
    const auto suite = [&](std::size_t o) { return o < texte_.size() && (static_cast<unsigned char>(texte_[o]) & 0xC0) == 0x80; };
    // A stretch that parts a character reads it as no character.
    if (suite(from) || suite(to)) [[unlikely]]
      return Un_Item(std::string_view(texte_).substr(from, to - from));
    if (parties_->items_lettres.empty()) litItems();
    const std::size_t p = parties_->items_lettres[from];
    return p < to && parties_->items_hors[p] >= to && parties_->items_ruptures[p + 1] >= to;
  }
  [[gnu::noinline]] void litItems() {
    const std::size_t n = texte_.size();
    hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    std::vector<std::uint32_t>& lettres = parties_->items_lettres;
    std::vector<std::uint32_t>& hors = parties_->items_hors;
    std::vector<std::uint32_t>& ruptures = parties_->items_ruptures;
    lettres.assign(n + 2, std::uint32_t(n));
    hors.assign(n + 2, std::uint32_t(n));
    ruptures.assign(n + 2, std::uint32_t(n));
    std::vector<std::uint8_t> genre(n, 0);  // 1 no space, 2 and none of a run's, 4 breaks it
    hb_script_t avant = HB_SCRIPT_INVALID;
    for (std::size_t i = 0; i < n;) {
      const Lu l = Lit(texte_, i);
      const hb_script_t s = Dans_Item(l, unicode);
      if (s == HB_SCRIPT_INVALID) {
        genre[i] = 1 | 2 | 4;
      } else if (s != HB_SCRIPT_COMMON) {
        genre[i] = std::uint8_t(1 | (avant != HB_SCRIPT_INVALID && s != avant ? 4 : 0));
        avant = s;
      }
      i += l.n == 0 ? 1 : l.n;
    }
    for (std::size_t o = n; o-- > 0;) {
      lettres[o] = genre[o] & 1 ? std::uint32_t(o) : lettres[o + 1];
      hors[o] = genre[o] & 2 ? std::uint32_t(o) : hors[o + 1];
      ruptures[o] = genre[o] & 4 ? std::uint32_t(o) : ruptures[o + 1];
    }
  }
  [[gnu::noinline]] void litFrontieres() {
    const Coupes& c = *coupes_;
    const std::size_t n = texte_.size();
    hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
    std::vector<std::uint32_t>& f = parties_->frontieres;
    std::vector<std::uint32_t>& w = parties_->ecrites;
    f.assign(n + 2, std::uint32_t(n));
    w.assign(n + 1, 0);
    std::vector<std::uint8_t> est(n + 1, 0);
    hb_script_t derniere = HB_SCRIPT_INVALID;
    std::uint32_t ou = 0;
    for (std::size_t i = 0; i < n;) {
      const Lu l = Lit(texte_, i);
      const hb_script_t s = hb_unicode_script(unicode, l.c);
      const bool ecrit = s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
      w[i] = ou;
      est[i] = ecrit && derniere != HB_SCRIPT_INVALID && s != derniere && c.sure(i);
      if (ecrit) derniere = s, ou = std::uint32_t(i);
      const std::size_t fin = i + (l.n == 0 ? 1 : l.n);
      for (std::size_t o = i + 1; o < fin && o <= n; ++o) w[o] = ou;
      i = fin;
    }
    w[n] = ou;
    for (std::size_t o = n; o-- > 0;) f[o] = est[o] ? std::uint32_t(o) : f[o + 1];
  }
  // A letter of the text's own direction.
  static bool Propre(QChar::Direction d, bool gauche) {
    return gauche ? d == QChar::DirL : d == QChar::DirR || d == QChar::DirAL;
  }
  const std::vector<std::uint32_t>& contraires(bool gauche) {
    std::vector<std::uint32_t>& k = parties_->contraires;
    if (!k.empty()) return k;
    const std::size_t n = texte_.size();
    k.assign(n + 1, std::uint32_t(n));
    std::vector<std::uint32_t> debuts;
    for (std::size_t i = 0; i < n;) {
      debuts.push_back(std::uint32_t(i));
      const Lu l = Lit(texte_, i);
      i += l.n == 0 ? 1 : l.n;
    }
    std::uint32_t suivant = std::uint32_t(n);
    for (std::size_t q = debuts.size(); q-- > 0;) {
      const QChar::Direction d = QChar::direction(Lit(texte_, debuts[q]).c);
      // From left to right, a letter from right to left or an Arabic number; the other way
      // round, a letter from left to right or any number.
      const bool contraire = gauche ? d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN
                                    : d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN;
      if (contraire) suivant = debuts[q];
      const std::size_t fin = q + 1 < debuts.size() ? debuts[q + 1] : n;
      for (std::size_t o = debuts[q]; o < fin; ++o) k[o] = suivant;
    }
    return k;
  }
  // One that ends where a cut is unsafe keeps the text's glyphs up to a cut back from its end
  // where neither side changes the other, and is shaped anew from there, as the shaper's own
  // flags let a line's end be: if the part shaped anew says as much of its start, the two
  // join as the stretch shaped whole does. Else a cut further back, and at worst the whole.
  [[gnu::noinline]] double finAnew(std::size_t from, std::size_t to) {
    const Bout& t = fin(to);
    if (t.o <= from) return alone(from, to);
    return somme(from, t.o) + t.largeur;
  }
  // Those cuts (0 for none), whatever the stretch's other end: the cuts tried from one end
  // and what the shaper says of each do not depend on it, and a stretch that ends (or
  // starts) before the cut found would have found none.
  using Bout = Parties::Bout;
  // The entry of v for place k, the entries made when the first is asked.
  Bout& entree(std::vector<Bout>& v, std::size_t k) {
    if (v.empty()) v.resize(texte_.size() + 1);
    return v[k];
  }
  Bout& debut(std::size_t from) {
    Bout& t = entree(parties_->debuts, from);
    if (t.o != Bout::Inconnu) [[likely]]
      return t;
    const Coupes& c = *coupes_;
    const std::size_t n = texte_.size();
    std::size_t o = from;
    t.o = 0;
    // A stretch whose first letter is of the other direction is laid out in that one: none of
    // the whole's cuts joins it as the whole has them, and its parts need not be shaped to say so.
    if (c.sens() != 0) {
      const std::uint8_t s = Coupes::Sens_Premier(texte_, from);
      if (s != 0 && s != c.sens()) return t;
    }
    for (int essai = 0; essai < 3; ++essai) {
      do ++o;
      while (o < n && !c.liee(o));
      if (o >= n) break;
      // Shaped with the text up to the next safe cut, to read the shaper's flag at o.
      const std::size_t q = c.sures()[c.suivante(o + 1)];
      if (c.libre(o) || m_.finLiee(p_, std::string_view(texte_).substr(from, q - from), o - from)) {
        t.o = std::uint32_t(o);
        t.largeur = m_.largeur(p_, std::string_view(texte_).substr(from, o - from));
        break;
      }
    }
    return t;
  }
  Bout& fin(std::size_t to) {
    Bout& t = entree(parties_->fins, to);
    if (t.o != Bout::Inconnu) [[likely]]
      return t;
    const Coupes& c = *coupes_;
    std::size_t o = to;
    t.o = 0;
    for (int essai = 0; essai < 3; ++essai) {
      do --o;
      while (o > 0 && !c.liee(o));
      if (o == 0) break;
      if (c.libre(o) || m_.debutLie(p_, std::string_view(texte_).substr(o, to - o))) {
        t.o = std::uint32_t(o);
        t.largeur = m_.largeur(p_, std::string_view(texte_).substr(o, to - o));
        break;
      }
    }
    return t;
  }

  [[gnu::noinline]] double alone(std::size_t from, std::size_t to) {
    return m_.largeurPart(p_, std::string_view(texte_).substr(from, to - from));
  }
  // The sums up to the k-th safe cut.
  [[gnu::noinline]] void lit(std::uint32_t k) {
    const std::vector<std::uint32_t>& s = coupes_->sures();
    std::vector<double>& sommes = parties_->sommes;
    const std::string_view t(texte_);
    double v = sommes.back();
    sommes.reserve(s.size());
    for (std::size_t i = sommes.size(); i <= k; ++i) {
      // (Offsets of cuts within the text: no bounds to check.)
      v += m_.largeurPart(p_, std::string_view(t.data() + s[i - 1], s[i] - s[i - 1]));
      sommes.push_back(v);
    }
  }

  // The union with e of the inks of the characters from a to b, each a part of its own, where
  // the font's table holds every one of them (ASCII characters inked before); else false, e
  // as it was.
  bool encresCars(std::size_t a, std::size_t b, Ink& e) const {
    const std::vector<std::array<float, 2>>& table = p_.encres_car;
    if (table.size() < 0x80) return false;
    double haut = e.top, bas = e.bottom;
    for (std::size_t i = a; i < b; ++i) {
      const auto u = static_cast<unsigned char>(texte_[i]);
      if (u >= 0x80) return false;
      const std::array<float, 2>& k = table[u];
      if (std::isnan(k[0])) return false;
      haut = std::min(haut, double(k[0]));
      bas = std::max(bas, double(k[1]));
    }
    e = {haut, bas};
    return true;
  }
  // The inks of the parts between safe cuts, up to the k-th cut: a name's lines are inked for
  // each width tried, each from a dozen parts.
  [[gnu::noinline]] void litEncres(std::uint32_t k) {
    const std::vector<std::uint32_t>& s = coupes_->sures();
    std::vector<Ink>& encres = parties_->encres;
    const std::string_view t(texte_);
    encres.reserve(s.size());
    for (std::size_t i = encres.size(); i < k; ++i)
      encres.push_back(m_.encrePart(p_, std::string_view(t.data() + s[i], s[i + 1] - s[i])));
  }

  TextMeasurer& m_;
  Police& p_;
  std::string texte_;
  std::shared_ptr<const Coupes> coupes_;
  std::shared_ptr<Parties> parties_;  // shared with the text's other stretches in this font
  bool niveaux_ = true;  // whether a stretch may be measured from its runs (parNiveaux)
};

const std::shared_ptr<const Coupes>& TextMeasurer::coupes(Police& p, std::string_view texte, bool trouve) {
  const unsigned style = (bold_ ? 1u : 0u) | (italic_ ? 2u : 0u);
  // A text asked lately, again: a name's lines are asked about one after the other.
  for (auto d = dernieres_.begin(); d != dernieres_.end(); ++d)
    if (d->coupes && d->style == style && d->nom == p.nom && d->texte == texte) {
      std::rotate(dernieres_.begin(), d, d + 1);
      return dernieres_.front().coupes;
    }
  // By the font's name (its number) and style: the size does not change the cuts.
  const std::uint32_t proprio = Memoire::Proprio(Memoire::Coupe, p.nom << 2 | style);
  const std::uint64_t h = Memoire::Empreinte(texte, proprio);
  std::shared_ptr<const Coupes> c;
  if (const std::uint32_t k = memoire_.cherche(proprio, texte, h); k != Memoire::Aucune) {
    c = memoire_.coupes(k);
  } else {
    static const std::shared_ptr<const Coupes> aucune;
    if (!trouve) return aucune;
    c = faconneur_->coupes(texte, p.font, &picture_.image());
    memoire_.ajouteCoupes(proprio, texte, h, c);
  }
  std::rotate(dernieres_.begin(), dernieres_.end() - 1, dernieres_.end());
  dernieres_.front() = {std::string(texte), p.nom, style, std::move(c), nullptr, {}, 0, 0};
  return dernieres_.front().coupes;
}

std::shared_ptr<TextMeasurer::Parties> TextMeasurer::parties(Police& p, const std::shared_ptr<const Coupes>& c) {
  auto& l = p.parties;
  auto i = std::find_if(l.begin(), l.end(), [&](const auto& e) { return e.first == c; });
  if (i == l.end()) {
    i = l.end() - 1;
    *i = {c, std::make_shared<Parties>()};
  }
  // The latest first, so that the least recently asked goes when a new one comes.
  std::rotate(l.begin(), i, i + 1);
  return l.front().second;
}

TextMeasurer::TextMeasurer() : TextMeasurer(Bornes{}) {}

TextMeasurer::TextMeasurer(const Bornes& bornes)
    : bornes_(bornes),
      picture_(100, 100),
      memoire_(bornes.memoire),
      faconneur_(std::make_unique<Faconneur>(&memoire_)) {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    suivi_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, [this] { clearCache(); });
}

TextMeasurer::~TextMeasurer() { QObject::disconnect(suivi_); }

TextMeasurer::Etendues* TextMeasurer::source(Police& p, const std::string& text, std::size_t& o) {
  // A part found in a text starts where one of its characters does, as UTF-8 is read.
  if ((static_cast<unsigned char>(text[0]) & 0xC0) == 0x80) return nullptr;
  const unsigned style = (bold_ ? 1u : 0u) | (italic_ ? 2u : 0u);
  for (Derniere& d : dernieres_) {
    if (!d.coupes || text.size() > d.texte.size() || d.style != style || d.nom != p.nom) continue;
    if (!d.tient(text)) continue;
    std::size_t a = d.suite;
    while (a < d.texte.size() && d.texte[a] == ' ') ++a;
    o = a + text.size() <= d.texte.size() && d.texte.compare(a, text.size(), text) == 0 ? a : d.texte.find(text);
    if (o == std::string::npos) continue;
    d.suite = o + text.size();
    // Any place the part stands at serves: each stretch of the text measures as it does alone.
    if (!d.etendues || &d.etendues->police() != &p) d.etendues = std::make_unique<Etendues>(*this, p, d.texte, d.coupes);
    return d.etendues.get();
  }
  return nullptr;
}

namespace {
inline std::uint32_t Quatre(const char* s, unsigned bits) {
  std::uint32_t v;
  std::memcpy(&v, s, 4);
  return (v * 0x9E3779B1u) >> (32 - bits);
}
}  // namespace

bool TextMeasurer::Derniere::tient(std::string_view part) {
  if (part.size() < 4 || texte.size() < 4) return true;
  if (quatres.empty()) {
    bits = 6;
    while (bits < 16 && (std::size_t(1) << bits) < 8 * texte.size()) ++bits;
    quatres.assign((std::size_t(1) << bits) / 64, 0);
    for (std::size_t i = 0; i + 4 <= texte.size(); ++i) {
      const std::uint32_t k = Quatre(texte.data() + i, bits);
      quatres[k >> 6] |= std::uint64_t(1) << (k & 63);
    }
  }
  // Its first, middle and last runs.
  for (const std::size_t i : {std::size_t(0), (part.size() - 4) / 2, part.size() - 4}) {
    const std::uint32_t k = Quatre(part.data() + i, bits);
    if (!(quatres[k >> 6] >> (k & 63) & 1)) return false;
  }
  return true;
}

double TextMeasurer::width(const std::string& text) {
  // Short texts, by far the most asked, are looked up at once.
  if (text.size() < Partie_Min) [[likely]]
    return largeur(police(), text);
  return largeurPartie(police(), text);
}

double TextMeasurer::largeurPartie(Police& p, const std::string& text) {
  std::size_t o = 0;
  // A long text is likely broken next: shaped once for its cuts, it is the sum of its parts,
  // and its lines are parts of it.
  if (text.size() >= Entier_Min && text.size() <= Run_Max && !source(p, text, o)) coupes(p, text, true);
  if (Etendues* e = source(p, text, o)) return e->width(o, o + text.size());
  return largeur(p, text);
}

std::unique_ptr<TextMetrics::Stretches> TextMeasurer::stretches(const std::string& text) {
  Police& p = police();
  return std::make_unique<Etendues>(*this, p, text, coupes(p, text, true));
}

template <bool Encre>
bool TextMeasurer::coupesSures(const std::string& text, std::size_t from, std::size_t to) {
  // Cuts at the text's ends, or none: nothing to change.
  const std::size_t de = std::max<std::size_t>(from, 1), a = std::min(to, text.size() - (text.empty() ? 0 : 1));
  if (text.empty() || de > a) return true;
  // A text the shaper takes in several runs has glyphs of its own where it parts them.
  if (text.size() > Run_Max) return false;
  const Coupes* c = coupes(police(), text, true).get();
  if (c->partout() || (Encre && c->encre_partout())) return true;
  if (!c->une_passe()) return false;
  for (std::size_t o = de; o <= a; ++o)
    if ((static_cast<unsigned char>(text[o]) & 0xC0) != 0x80 && !(Encre ? c->garde_encre(o) : c->sure(o)))
      return false;
  return true;
}

bool TextMeasurer::cutsExactly(const std::string& text, std::size_t from, std::size_t to) {
  return coupesSures<false>(text, from, to);
}

bool TextMeasurer::cutsKeepInk(const std::string& text, std::size_t from, std::size_t to) {
  return coupesSures<true>(text, from, to);
}

double TextMeasurer::ascent() { return police().ascent; }
double TextMeasurer::lineHeight() { return police().lineHeight; }

TextMetrics::Ink TextMeasurer::ink(const std::string& text) {
  if (text.empty()) return {};
  Police& p = police();
  std::size_t o = 0;
  if (text.size() >= Partie_Min)
    if (Etendues* e = source(p, text, o)) return e->ink(o, o + text.size());
  const auto c = text.size() <= Run_Max ? coupes(p, text, text.size() >= Entier_Min) : nullptr;
  if (!c || !c->une_passe()) return encre(p, text);
  // Each part's glyphs are the whole's, and so are their heights: the box of a run of glyphs
  // spans its baseline and the highest and lowest of them.
  Ink e;
  const std::vector<std::uint32_t>& s = c->sures();
  for (std::size_t k = 0; k + 1 < s.size(); ++k) {
    const Ink g = encrePart(p, std::string_view(text).substr(s[k], s[k + 1] - s[k]));
    e.top = std::min(e.top, g.top);
    e.bottom = std::max(e.bottom, g.bottom);
  }
  return e;
}

bool TextMeasurer::widthKept(const std::string& text) {
  return memoire_.tient(Memoire::Proprio(Memoire::Largeur, police().id), text);
}

void TextMeasurer::clearCache() {
  measuresChanged();
  courante_ = nullptr;
  recentes_ = {};
  polices_.clear();
  dernieres_ = {};
  faconneur_ = std::make_unique<Faconneur>(&memoire_);
  memoire_.vide();
}

}  // namespace platform
