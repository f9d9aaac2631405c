#include "platform/Niveaux_Texte.h"

#include <hb.h>

#include <QChar>

#include "platform/Coupes_Texte.h"

namespace platform {

std::vector<Car_Niveau> Cars_Niveaux(std::string_view texte) {
  std::vector<Car_Niveau> r;
  hb_unicode_funcs_t* const unicode = hb_unicode_funcs_get_default();
  for (std::size_t i = 0; i < texte.size();) {
    const Lu l = Lit(texte, i);
    Car_Niveau k;
    k.o = std::uint32_t(i);
    if (l.n != 0) {
      switch (QChar::direction(l.c)) {
        case QChar::DirL: k.classe = Car_Niveau::L; break;
        case QChar::DirR: k.classe = Car_Niveau::R; break;
        case QChar::DirAL: k.classe = Car_Niveau::AL; break;
        case QChar::DirEN: k.classe = Car_Niveau::EN; break;
        case QChar::DirAN: k.classe = Car_Niveau::AN; break;
        case QChar::DirES: k.classe = Car_Niveau::ES; break;
        case QChar::DirET: k.classe = Car_Niveau::ET; break;
        case QChar::DirCS: k.classe = Car_Niveau::CS; break;
        case QChar::DirNSM: k.classe = Car_Niveau::NSM; break;
        case QChar::DirBN: k.classe = Car_Niveau::BN; break;
        case QChar::DirWS: k.classe = Car_Niveau::WS; break;
        case QChar::DirON: k.classe = Car_Niveau::Neutre; break;
        default: k.classe = Car_Niveau::Autre; break;
      }
      const hb_script_t s = hb_unicode_script(unicode, l.c);
      const hb_unicode_general_category_t g = hb_unicode_general_category(unicode, l.c);
      k.ecriture = s;
      k.marque = s == HB_SCRIPT_INHERITED || g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                 g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
      k.sans_ecriture = s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
    }
    r.push_back(k);
    i += l.n == 0 ? 1 : l.n;
  }
  return r;
}

namespace {

using K = Car_Niveau;

// The runs of one level and one script, from the levels resolved, in one pass.
void Items(const Car_Niveau* c, std::size_t n, const std::uint8_t* niveau, std::vector<Item_Niveau>& items) {
  // The scripts as Qt runs them: a sign of no script, or a mark, goes with the run before it;
  // those the text starts with, with the first run.
  const auto signe = [&](std::size_t k) { return c[k].marque || c[k].sans_ecriture; };
  std::size_t f = 0;
  while (f < n && signe(f)) ++f;
  std::uint32_t courante = f < n ? c[f].ecriture : std::uint32_t(HB_SCRIPT_COMMON);
  std::size_t debut = 0;
  std::uint32_t ecriture_debut = courante;
  for (std::size_t k = 0; k < n; ++k) {
    if (k >= f && !signe(k)) courante = c[k].ecriture;
    if (k > debut && (niveau[k] != niveau[debut] || courante != ecriture_debut)) {
      items.push_back({std::uint32_t(debut), std::uint32_t(k), niveau[debut], ecriture_debut});
      debut = k;
      ecriture_debut = courante;
    }
  }
  if (n > 0) items.push_back({std::uint32_t(debut), std::uint32_t(n), niveau[debut], ecriture_debut});
}

// A joiner goes with what stands on both its sides; between two levels, no reading of ours.
// Joiners and white space that end the line are at its own level (L1).
bool Joints(const Car_Niveau* c, std::size_t n, std::uint8_t propre, std::uint8_t* niveau) {
  for (std::size_t k = 0; k < n; ++k) {
    if (c[k].classe != K::BN) continue;
    std::size_t a = k, b = k;
    while (a > 0 && c[a].classe == K::BN) --a;
    while (b < n && c[b].classe == K::BN) ++b;
    const bool g = c[a].classe != K::BN, d = b < n;
    if (!g && !d) return false;
    if (g && d && niveau[a] != niveau[b]) return false;
    niveau[k] = g ? niveau[a] : niveau[b];
  }
  for (std::size_t k = n; k-- > 0 && (c[k].classe == K::WS || c[k].classe == K::BN);) niveau[k] = propre;
  return true;
}

// Letters, marks and neutrals alone, as most names are: each neutral run between the letters
// around it, in one pass. False for a character of another class.
bool Simples(const Car_Niveau* c, std::size_t n, std::uint8_t* niveau) {
  K::Classe para = K::L;
  for (std::size_t k = 0; k < n; ++k)
    if (c[k].classe == K::L || c[k].classe == K::R || c[k].classe == K::AL) {
      para = c[k].classe == K::L ? K::L : K::R;
      break;
    }
  const std::uint8_t propre = para == K::L ? 0 : 1;
  const auto niveau_de = [&](K::Classe d) -> std::uint8_t { return d == K::L ? (para == K::L ? 0 : 2) : 1; };
  K::Classe avant = para, type = para;  // the last letter's direction, and the last character's
  std::size_t neutres = n;              // where the neutrals since the last letter start
  bool joints = false;
  for (std::size_t k = 0; k < n; ++k) {
    switch (c[k].classe) {
      case K::BN: joints = true; continue;  // passed over, and set below
      case K::L: type = K::L; break;
      case K::R:
      case K::AL: type = K::R; break;
      case K::NSM: break;  // of the character before
      case K::WS:
      case K::Neutre: type = K::Neutre; break;
      default: return false;
    }
    if (type == K::Neutre) {
      if (neutres == n) neutres = k;
      continue;
    }
    if (neutres != n) {
      const std::uint8_t v = avant == type ? niveau_de(type) : propre;
      for (std::size_t j = neutres; j < k; ++j) niveau[j] = v;
      neutres = n;
    }
    niveau[k] = niveau_de(type);
    avant = type;
  }
  // Those that end the line take its own direction, as white space there does.
  for (std::size_t j = neutres; j < n; ++j) niveau[j] = propre;
  return !joints || Joints(c, n, propre, niveau);
}

}  // namespace

bool Items_Niveaux(const Car_Niveau* c, std::size_t n, std::vector<Item_Niveau>& items) {
  items.clear();
  if (n == 0) return true;
  thread_local std::vector<K::Classe> types;
  thread_local std::vector<std::uint32_t> sans_bn;  // the characters but joiners (BN), which the rules pass over
  thread_local std::vector<std::uint8_t> niveaux;
  std::vector<K::Classe>& t = types;
  std::vector<std::uint32_t>& x = sans_bn;
  std::vector<std::uint8_t>& niveau = niveaux;
  niveau.resize(n);
  if (Simples(c, n, niveau.data())) {
    Items(c, n, niveau.data(), items);
    return true;
  }
  t.resize(n);
  x.clear();
  K::Classe para = K::L;
  bool lu = false;
  for (std::size_t k = 0; k < n; ++k) {
    t[k] = c[k].classe == K::WS ? K::Neutre : c[k].classe;
    if (t[k] == K::Autre) return false;
    if (t[k] != K::BN) x.push_back(std::uint32_t(k));
    if (!lu && (t[k] == K::L || t[k] == K::R || t[k] == K::AL)) para = t[k] == K::L ? K::L : K::R, lu = true;
  }
  const std::size_t m = x.size();
  const auto T = [&](std::size_t j) -> K::Classe& { return t[x[j]]; };
  // Calls f(j, e) for each run from j to e of characters of class k, which f may retype.
  const auto suites = [&](K::Classe k, auto&& f) {
    for (std::size_t j = 0; j < m;) {
      if (T(j) != k) {
        ++j;
        continue;
      }
      std::size_t e = j;
      while (e < m && T(e) == k) ++e;
      f(j, e);
      j = e;
    }
  };
  // A mark takes the class of the character before it (W1); a number after an Arabic letter is
  // an Arabic number (W2), and Arabic letters are then letters from right to left (W3).
  K::Classe forte = para;
  for (std::size_t j = 0; j < m; ++j) {
    if (T(j) == K::NSM) T(j) = j > 0 ? T(j - 1) : para;
    if (T(j) == K::L || T(j) == K::R || T(j) == K::AL) forte = T(j);
    if (T(j) == K::EN && forte == K::AL) T(j) = K::AN;
  }
  for (std::size_t j = 0; j < m; ++j)
    if (T(j) == K::AL) T(j) = K::R;
  // One separator between two numbers of a kind joins them (W4); terminators beside a European
  // number are of it (W5); the other separators and terminators are neutrals (W6).
  for (std::size_t j = 1; j + 1 < m; ++j) {
    if (T(j) == K::ES && T(j - 1) == K::EN && T(j + 1) == K::EN) T(j) = K::EN;
    else if (T(j) == K::CS && T(j - 1) == T(j + 1) && (T(j - 1) == K::EN || T(j - 1) == K::AN)) T(j) = T(j - 1);
  }
  suites(K::ET, [&](std::size_t j, std::size_t e) {
    if ((j > 0 && T(j - 1) == K::EN) || (e < m && T(e) == K::EN))
      for (std::size_t q = j; q < e; ++q) T(q) = K::EN;
  });
  for (std::size_t j = 0; j < m; ++j)
    if (T(j) == K::ES || T(j) == K::ET || T(j) == K::CS) T(j) = K::Neutre;
  // A European number after a letter from left to right is of that direction (W7).
  forte = para;
  for (std::size_t j = 0; j < m; ++j) {
    if (T(j) == K::L || T(j) == K::R) forte = T(j);
    if (T(j) == K::EN && forte == K::L) T(j) = K::L;
  }
  // Neutrals between two sides of one direction take it, numbers counting as right to left;
  // the others the line's own (N1, N2), as do the ends.
  const auto sens = [](K::Classe k) { return k == K::L ? K::L : K::R; };
  suites(K::Neutre, [&](std::size_t j, std::size_t e) {
    const K::Classe avant = j > 0 ? sens(T(j - 1)) : para, apres = e < m ? sens(T(e)) : para;
    const K::Classe d = avant == apres ? avant : para;
    for (std::size_t q = j; q < e; ++q) T(q) = d;
  });
  for (std::size_t j = 0; j < m; ++j) {
    const K::Classe k = T(j);
    niveau[x[j]] = para == K::L ? (k == K::L ? 0 : k == K::R ? 1 : 2) : (k == K::R ? 1 : 2);
  }
  if (!Joints(c, n, para == K::L ? 0 : 1, niveau.data())) return false;
  Items(c, n, niveau.data(), items);
  return true;
}

}  // namespace platform
