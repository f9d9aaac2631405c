#include "project/Fichier.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/EcritureAtomique.h"
#include "base/FluxTexte.h"
#include "records/Module1.h"
#include "base/NumberFormat.h"
#include "calc/SubCalcul.h"
#include "base/TextEncoding.h"

namespace fs = std::filesystem;

namespace Fichier {

namespace {

// A file larger than this is no project of ours; refusing it early keeps a stray video from
// being loaded whole.
constexpr std::uintmax_t kTailleMaxi = 64u * 1024u * 1024u;

// ----- file names and messages -----

std::string NomFichier(const std::string& path) {
  const std::string nom = fs::path(path).filename().string();
  return nom.empty() ? path : nom;
}

std::string Guillemets(const std::string& s) { return "« " + s + " »"; }

// At most n bytes of s, not cutting a UTF-8 sequence, with an ellipsis when shortened.
std::string Extrait(const std::string& s, std::size_t n = 40) {
  if (s.size() <= n) return s;
  std::size_t k = n;
  while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
  return s.substr(0, k) + "…";
}

// Why a write failed, in the user's words, after the file's name; empty when the system gives
// nothing a user can act on.
std::string Raison(int erreur) {
  switch (erreur) {
    case ENOSPC:
    case EDQUOT: return " : le disque est plein";
    case EACCES:
    case EPERM: return " : le dossier ou le fichier est protégé en écriture";
    case EROFS: return " : le disque n'accepte que la lecture";
    case ENOENT:
    case ENOTDIR: return " : son dossier n'existe plus";
    case EISDIR: return " : un dossier porte son nom";
    case EIO: return " : le disque a signalé une erreur";
    default: return {};
  }
}

// ----- numbers in files -----

std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The value into v; false, v unspecified, when the text is no whole number.
bool LitEntier(std::string_view t, long long& v) {
  t = SansBlancs(t);
  // One sign at most: the parser takes no "+", and "+-5" is no number, whatever it would make
  // of the "-5" behind the dropped "+".
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) return false;
  }
  if (t.empty()) return false;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

// The value into v; false, v unspecified, when the text is no finite number. An answer in a
// flag and a double rather than an optional: a reader calls this for most lines of a file, and
// the optional went through memory where the processor could not forward it.
bool LitReel(std::string_view t, double& v) {
  std::optional<double> r = NumberFormat::FromFileText(t);
  if (!r && t.find(',') != std::string_view::npos && t.find('.') == std::string_view::npos) {
    // The old versions wrote numbers in the user's settings, a decimal comma in France.
    std::string s(t);
    for (char& c : s)
      if (c == ',') c = '.';
    r = NumberFormat::FromFileText(s);
  }
  if (!r) return false;
  v = *r;
  return std::isfinite(v);
}

// ----- one layout, walked by the writer and by the reader -----

// The header values the project file keeps besides TEntet: the fire-resistance minimums of
// the calculation state.
struct ValeursFeu {
  int Limini = 0;
  int Barmini = 0;
  double FChap = 0;
};

// The preferences, gathered so that they can be read whole before any of them is applied.
struct Preferences {
  TEntet Entet;
  std::array<double, 13> Disponible{};  // SubCalcul::Tab column 1
  double Lap = 0.2, Lap_mini = 0.5, Lap_maxi = 1.5, Long_maxi = 4, Larg_maxi = 0.6;
  bool FlPrefa = false;
  int Left = 0, Top = 0;
};

Preferences PreferencesParDefaut() {
  Preferences p;
  p.Disponible.fill(1);
  return p;
}

// The material and load values that lead both the project header and the preferences.
// controle: refuse the values the option dialogs refuse (the preferences only).
template <class V>
void ChampsMateriaux(V& v, TEntet& e, bool controle) {
  v.Entier(e.Fc28);
  v.Entier(e.Fel);
  v.Entier(e.Fet);
  v.Entier(e.Fis);
  v.Reel(e.Enr_vertical);
  v.Reel(e.Enr_lateral);
  v.Entier(e.Mn);
  // A file holding one of these values was damaged or edited by hand, and Caquot's
  // coefficient and the skin-bar spacings are divisors.
  v.Reel(e.Caq);
  if (controle) v.Admis(e.Caq > 0);
  v.Reel(e.CK);
  if (controle) v.Admis(e.CK >= 0 && e.CK <= 1);
  v.Reel(e.Apprefa);
}

// The user's reinforcement options, which follow in both. v430: the fields that came with
// version 4.30 are present.
template <class V>
void ChampsOptions(V& v, TEntet& e, bool v430, bool controle) {
  v.Entier(e.Barmin_utilisateur);
  v.Entier(e.Lipref_utilisateur);
  v.Entier(e.Fimax_utilisateur);
  v.Entier(e.Fimin_utilisateur);
  v.Entier(e.Chm);
  v.Entier(e.Cht);
  v.Booleen(e.FlEspac_cadre_libre);
  v.Entier(e.Espact_utilisateur);
  v.Entier(e.Inc_Espact_utilisateur);
  v.Booleen(e.Flsismique);
  v.Entier(e.k_Table_Nervure);
  v.Booleen(e.FlCroise);
  v.Booleen(e.FlCadre);
  v.Booleen(e.FlAbais);
  v.Booleen(e.Fl015Mo);
  v.Booleen(e.FlEtriers);
  v.Booleen(e.FlFeu_chapeau_sur_un_lit);
  if (v430) {
    v.Booleen(e.FlAncrage_droit);
    v.Booleen(e.FlHauteur_Fixe);
    v.Booleen(e.FlAncrage_inter);
  }
  for (int i = 1; i <= 5; ++i) {
    v.Entier(e.Armapo[static_cast<std::size_t>(i)]);
    if (controle) v.Admis(e.Armapo[static_cast<std::size_t>(i)] > 0);
  }
}

// The project header. v430: the fields that came with version 4.30 are present.
template <class V>
void ChampsEntete(V& v, TEntet& e, ValeursFeu& f, bool v430) {
  v.Texte(e.Nomchan);
  v.Texte(e.Numchan);
  v.Texte(e.Intchan);
  ChampsMateriaux(v, e, false);
  v.Reel(e.Feu);
  v.Entier(f.Limini);
  v.Entier(f.Barmini);
  v.Reel(f.FChap);
  ChampsOptions(v, e, v430, false);
}

// One beam.
template <class V>
void ChampsPoutre(V& v, TPoutre& p, bool v430) {
  for (int& n : p.Num) v.Entier(n);
  for (double& d : p.Don) v.Reel(d);
  v.Reel(p.G);
  v.Reel(p.Q);
  v.Texte(p.AppuiG);
  v.Texte(p.AppuiD);
  v.Entier(p.Nb_identique);
  v.Reel(p.Fruit_g);
  v.Reel(p.Fruit_d);
  v.Booleen(p.Fl_Prefa);
  v.Booleen(p.FlCoupe);
  v.Booleen(p.RChargauche);
  v.Booleen(p.RChardroite);
  v.Booleen(p.Decalgauche);
  v.Booleen(p.Decaldroite);
  v.Booleen(p.Fl_BarresBateaux);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 5; ++c) v.Reel(p.Ch[r][c]);
  for (int j = 1; j <= 2; ++j) {
    TTrapeze& t = p.ChTrapeze[static_cast<std::size_t>(j)];
    v.Reel(t.x1);
    v.Reel(t.x2);
    v.Reel(t.G1);
    v.Reel(t.G2);
    v.Reel(t.Q1);
    v.Reel(t.Q2);
  }
  for (TAttentes& a : p.Attentes) {
    v.Entier(a.Diam);
    v.Reel(a.xd);
    v.Reel(a.ex);
    v.Reel(a.yd);
    v.Reel(a.ey);
    v.Reel(a.Lb);
    v.Reel(a.Lh);
    v.Entier(a.Nb_ex);
    v.Entier(a.Nb_ey);
  }
  if (v430) {
    for (int& e : p.Planelles) v.Entier(e);
    v.Entier(p.E_amorce_beton);
    v.Entier(p.Dg_amorce_beton);
    v.Entier(p.E_amorce_parpaings);
    v.Entier(p.Dg_amorce_parpaings);
    v.Entier(p.L_attente_At);
  }
}

// The preferences after their two first lines: the header's values less the project's own
// (texts, fire resistance), then the bars in stock, the lifting options and the dialog place.
template <class V>
void ChampsPreferences(V& v, Preferences& p) {
  ChampsMateriaux(v, p.Entet, true);
  ChampsOptions(v, p.Entet, true, true);
  for (double& d : p.Disponible) v.Reel(d);
  v.Reel(p.Lap);
  v.Reel(p.Lap_mini);
  v.Reel(p.Lap_maxi);
  v.Reel(p.Long_maxi);
  v.Reel(p.Larg_maxi);
  v.Booleen(p.FlPrefa);
  v.Entier(p.Left);
  v.Entier(p.Top);
}

// Writes each value on its own line; a non-finite real is written as 0, as it always was.
class Ecrivain : public FluxTexte {
 public:
  void Admis(bool) {}
  // A text that is not UTF-8 (bytes from an old file put in by hand) would have the reader
  // take the whole file for a damaged one: it is written as the reader decodes old texts.
  void Texte(std::string_view s) {
    if (TextEncoding::IsUtf8(s))
      FluxTexte::Texte(s);
    else
      FluxTexte::Texte(TextEncoding::ToUtf8(s));
  }
};

// Counts the lines a layout takes, by walking it over default records.
class Compteur {
 public:
  void Texte(std::string&) { ++n; }
  void Entier(int&) { ++n; }
  void Reel(double&) { ++n; }
  void Booleen(bool&) { ++n; }
  void Admis(bool) {}
  std::size_t n = 0;
};

// Reads each value from its line. The first failure is kept and stops all reading; the
// values read after it are left as they were.
class Lecteur {
 public:
  // Reads on from the lines not taken yet; the line numbers count the taken ones.
  explicit Lecteur(TextEncoding::Lines& lignes) : lignes_(lignes) {}

  void Texte(std::string& s) {
    if (std::string_view l; Suivante(l)) s = l;
  }
  void Entier(int& v) {
    std::string_view l;
    if (!Suivante(l)) return;
    long long n = 0;
    bool lu = LitEntier(l, n);
    if (!lu) {
      // A whole number written as a real by another program ("2.0") is still that number.
      double r = 0;
      lu = LitReel(l, r) && std::trunc(r) == r && std::abs(r) < 1e15;
      if (lu) n = static_cast<long long>(r);
    }
    if (!lu || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      Echec(Probleme::PasEntier, l);
      return;
    }
    v = static_cast<int>(n);
  }
  void Reel(double& v) {
    std::string_view l;
    if (!Suivante(l)) return;
    double r = 0;
    if (!LitReel(l, r)) {
      Echec(Probleme::PasReel, l);
      return;
    }
    v = r;
  }
  void Booleen(bool& b) {
    std::string_view l;
    if (!Suivante(l)) return;
    const std::string_view t = SansBlancs(l);
    if (t == "1" || t == "True" || t == "true" || t == "TRUE") {
      b = true;
    } else if (t == "0" || t == "False" || t == "false" || t == "FALSE") {
      b = false;
    } else {
      Echec(Probleme::PasBooleen, l);
    }
  }

  // The value just read is one the program does not accept.
  void Admis(bool ok) {
    if (!ok && !Echoue() && lignes_.Taken() > 0) Echec(Probleme::HorsLimites, derniere_);
  }

  bool Echoue() const { return probleme_ != Probleme::Aucun; }
  std::size_t Position() const { return lignes_.Taken(); }

  // What went wrong, for the message "Le fichier « X » ..." (without the file part).
  std::string Motif() const {
    const std::string ligne = "ligne " + std::to_string(ligneEchec_);
    switch (probleme_) {
      case Probleme::Aucun: return {};
      case Probleme::Fin:
        return "est incomplet : il manque des données à partir de la " + ligne + ".";
      case Probleme::PasEntier:
        return "est endommagé : " + ligne + ", " + Guillemets(Extrait(texte_)) +
               " n'est pas un nombre entier.";
      case Probleme::PasReel:
        return "est endommagé : " + ligne + ", " + Guillemets(Extrait(texte_)) +
               " n'est pas un nombre.";
      case Probleme::PasBooleen:
        return "est endommagé : " + ligne + ", " + Guillemets(Extrait(texte_)) +
               " n'est ni 1 ni 0.";
      case Probleme::HorsLimites:
        return "est endommagé : " + ligne + ", " + Guillemets(Extrait(texte_)) +
               " n'est pas une valeur admise.";
    }
    return {};
  }

 private:
  enum class Probleme { Aucun, Fin, PasEntier, PasReel, PasBooleen, HorsLimites };

  // The next line into l; false once reading has failed or the lines have run out.
  bool Suivante(std::string_view& l) {
    if (Echoue()) return false;
    if (!lignes_.Next(l)) {
      probleme_ = Probleme::Fin;
      ligneEchec_ = lignes_.Taken() + 1;
      return false;
    }
    derniere_ = l;
    return true;
  }
  void Echec(Probleme p, std::string_view texte) {
    probleme_ = p;
    ligneEchec_ = lignes_.Taken();  // the line just taken, and lines count from 1
    texte_ = std::string(texte);
  }

  TextEncoding::Lines& lignes_;
  std::string_view derniere_;
  Probleme probleme_ = Probleme::Aucun;
  std::size_t ligneEchec_ = 0;
  std::string texte_;
};

std::size_t LignesParPoutre(bool v430) {
  Compteur c;
  TPoutre p;
  ChampsPoutre(c, p, v430);
  return c.n;
}

bool RessembleAUneVersion(std::string_view t) {
  // "d.dd": what a version line of some other release would look like.
  const std::size_t point = t.find('.');
  if (point == 0 || point == std::string_view::npos || point + 1 >= t.size() || t.size() > 8) return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i != point && (t[i] < '0' || t[i] > '9')) return false;
  return true;
}

// The whole file as bytes; false when it cannot be read or is too large to be ours.
enum class Lecture { Ok, Absent, Illisible, TropGrand };

Lecture LitOctets(const std::string& path, std::string& octets) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return Lecture::Absent;
  // A folder, a pipe or a device is no project: opening a pipe would wait for a writer, and
  // a device like /dev/zero never ends.
  if (!fs::is_regular_file(path, ec)) return Lecture::Illisible;
  const std::uintmax_t taille = fs::file_size(path, ec);
  if (!ec && taille > kTailleMaxi) return Lecture::TropGrand;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Lecture::Illisible;
  // Straight into one string of the file's size: a stream in between held the file twice more.
  octets.assign(ec ? 0 : static_cast<std::size_t>(taille), '\0');
  in.read(octets.data(), static_cast<std::streamsize>(octets.size()));
  octets.resize(static_cast<std::size_t>(in.gcount()));
  std::array<char, 1 << 16> tampon;
  while (in && (in.read(tampon.data(), tampon.size()) || in.gcount() > 0)) {
    octets.append(tampon.data(), static_cast<std::size_t>(in.gcount()));
    // The file may have grown since its size was asked.
    if (octets.size() > kTailleMaxi) return Lecture::TropGrand;
  }
  if (in.bad()) return Lecture::Illisible;
  return Lecture::Ok;
}

void AppliquePreferences(const Preferences& p) {
  if (!Module1::Entet) Module1::Entet = std::make_shared<TEntet>();
  // The texts of the header and the fire duration belong to projects, not to the preferences.
  TEntet e = p.Entet;
  e.Nomchan = Module1::Entet->Nomchan;
  e.Numchan = Module1::Entet->Numchan;
  e.Intchan = Module1::Entet->Intchan;
  e.Feu = Module1::Entet->Feu;
  *Module1::Entet = std::move(e);
  for (std::size_t r = 0; r < SubCalcul::Tab.size(); ++r) {
    SubCalcul::Tab[r][1] = p.Disponible[r];
    SubCalcul::Tab[r][2] = SubCalcul::Masses_Nominales[r];
  }
  Module1::PLevage_Lap = p.Lap;
  Module1::PLevage_Lap_mini = p.Lap_mini;
  Module1::PLevage_Lap_maxi = p.Lap_maxi;
  Module1::PLevage_Long_maxi = p.Long_maxi;
  Module1::PLevage_Larg_maxi = p.Larg_maxi;
  Module1::FlPrefa = p.FlPrefa;
  Module1::PF_DialCalcul.left = p.Left;
  Module1::PF_DialCalcul.top = p.Top;
}

constexpr const char* kEntetePreferences = "CorvanePref";
constexpr const char* kVersionPreferences = "1";

}  // namespace

std::string Texte_Projet() {
  Ecrivain w;
  w.Ligne(Version);
  TEntet e = Module1::Entet ? *Module1::Entet : TEntet{};
  ValeursFeu f{SubCalcul::Limini, SubCalcul::Barmini, SubCalcul::FChap};
  ChampsEntete(w, e, f, true);
  // A project that was just created holds no stored beam yet (-1): it has none to write.
  const std::size_t n = Module1::NBPoutre <= 0
                            ? 0
                            : std::min(static_cast<std::size_t>(Module1::NBPoutre), Module1::Poutre.size());
  w.Entier(static_cast<int>(n));
  for (std::size_t i = 0; i < n; ++i) {
    TPoutre p = Module1::Poutre[i] ? *Module1::Poutre[i] : TPoutre{};
    ChampsPoutre(w, p, true);
  }
  return w.Resultat();
}

Resultat Ecrit_Fichier(const std::string& path) {
  if (path.empty()) return {};
  return Ecrit_Texte(path, Texte_Projet());
}

Resultat Ecrit_Texte(const std::string& path, const std::string& texte) {
  if (path.empty()) return {};
  int erreur = 0;
  if (!EcritureAtomique::Ecrit(path, texte, &erreur))
    return {false, "Le projet n'a pas pu être enregistré dans le fichier " + Guillemets(NomFichier(path)) +
                       Raison(erreur) + "."};
  Ouvert = {path, texte, Etat_Sur_Disque(path)};
  return {};
}

Etat_Disque Etat_Sur_Disque(const std::string& path) {
  struct stat st {};
  // A folder in the file's place holds no one's save: it is no file to keep.
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return {true, static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

void Retient(const std::string& path, const Etat_Disque& avant) { Ouvert = {path, Texte_Projet(), avant}; }

bool Change_Sur_Disque() {
  const Etat_Disque maintenant = Etat_Sur_Disque(Ouvert.path);
  if (!maintenant.existe || maintenant == Ouvert.disque) return false;
  // Touched but holding what this program last wrote (or wrote back unchanged): no change.
  std::string octets;
  if (maintenant.taille == Ouvert.texte.size() && LitOctets(Ouvert.path, octets) == Lecture::Ok)
    return octets != Ouvert.texte;
  return true;
}

Besoin A_Ecrire(const std::string& path, const std::string& texte) {
  if (path.empty()) return Besoin::Rien;
  if (path != Ouvert.path) return Besoin::Ecrire;
  // A project whose file went is written again: memory holds its only copy.
  if (!Etat_Sur_Disque(path).existe) return Besoin::Ecrire;
  if (texte == Ouvert.texte) return Besoin::Rien;
  return Change_Sur_Disque() ? Besoin::Conflit : Besoin::Ecrire;
}

namespace {
bool Ligne_DRNF(std::string_view premiere) { return SansBlancs(premiere) == "DRNF"; }
}  // namespace

bool Est_Dessin_DRNF(const std::string& path) {
  // Only the first line is read, and only as far as it can still be "DRNF" between blanks
  // (after a byte-order mark): a drawing handed over by the system may be large.
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  using T = std::char_traits<char>;
  T::int_type c = in.get();
  if (c == 0xEF) {
    if (in.get() != 0xBB || in.get() != 0xBF) return false;
    c = in.get();
  }
  while (c == ' ' || c == '\t') c = in.get();
  for (char k : {'D', 'R', 'N', 'F'}) {
    if (c != T::to_int_type(k)) return false;
    c = in.get();
  }
  while (c == ' ' || c == '\t') c = in.get();
  return c == T::eof() || c == '\r' || c == '\n';
}

namespace {

Resultat LitProjet(const std::string& path) {
  const std::string nom = Guillemets(NomFichier(path));
  auto refus = [&](const std::string& motif) { return Resultat{false, "Le fichier " + nom + " " + motif}; };

  std::string octets;
  switch (LitOctets(path, octets)) {
    case Lecture::Ok: break;
    case Lecture::Absent: return refus("est introuvable.");
    case Lecture::Illisible: return refus("ne peut pas être lu.");
    case Lecture::TropGrand: return refus("n'est pas un projet Corvane : il est bien trop gros.");
  }
  const TextEncoding::Decoded texte = TextEncoding::Decode(std::move(octets));
  if (texte.damagedLine > 0)
    return refus("est endommagé : ligne " + std::to_string(texte.damagedLine) +
                 ", des octets ne forment aucune lettre.");
  // Blanks and line ends alone hold no project, with or without a byte-order mark before them
  // (Decode has dropped it): such a file is empty, not some other program's.
  if (texte.text.find_first_not_of(" \t\r\n") == std::string::npos) return refus("est vide.");
  TextEncoding::Lines lignes(texte.text);
  const auto ligne1 = lignes.Next();

  const std::string_view premiere = SansBlancs(*ligne1);
  if (Ligne_DRNF(premiere)) return {false, Message_DRNF};
  bool v430;
  if (premiere == Version) {
    v430 = true;
  } else if (premiere == Version_400) {
    v430 = false;
  } else if (RessembleAUneVersion(premiere)) {
    return refus("est un projet de version " + Guillemets(std::string(premiere)) +
                 ", que cette version de Corvane ne sait pas lire.");
  } else {
    return refus("n'est pas un projet Corvane.");
  }

  Lecteur r(lignes);
  // Fields a 4.00 file does not carry take the values of a new header.
  TEntet e;
  if (Module1::Entet) {
    e = *Module1::Entet;
    const TEntet neuf;
    e.FlAncrage_droit = neuf.FlAncrage_droit;
    e.FlHauteur_Fixe = neuf.FlHauteur_Fixe;
    e.FlAncrage_inter = neuf.FlAncrage_inter;
  }
  ValeursFeu f;
  ChampsEntete(r, e, f, v430);
  int nb = 0;
  r.Entier(nb);
  if (r.Echoue()) return refus(r.Motif());
  const std::size_t parPoutre = LignesParPoutre(v430);
  const auto nombre_faux = [&, ligne = r.Position()] {
    return refus("est endommagé : ligne " + std::to_string(ligne) + ", le nombre de poutres (" +
                 std::to_string(nb) + ") ne correspond pas au contenu.");
  };
  // A count the lines left cannot hold is refused as such. Counting them costs a pass over the
  // text, so it is done only when reading the beams fails; until then a line takes at least one
  // byte, which bounds the count by the text's size.
  const TextEncoding::Lines aLaCompte = lignes;
  const auto trop = [&](std::size_t lignesRestantes) {
    return nb < 0 || static_cast<std::size_t>(nb) > lignesRestantes / parPoutre;
  };
  if (trop(texte.text.size())) return nombre_faux();

  std::vector<std::shared_ptr<TPoutre>> poutres;
  poutres.reserve(static_cast<std::size_t>(nb));
  for (int i = 0; i < nb && !r.Echoue(); ++i) {
    auto p = std::make_shared<TPoutre>();
    ChampsPoutre(r, *p, v430);
    poutres.push_back(std::move(p));
  }
  if (r.Echoue()) return trop(aLaCompte.Remaining()) ? nombre_faux() : refus(r.Motif());
  // A count short of the records would open the first beams only, and a save would lose the
  // rest: anything but blank lines after the counted beams is refused as the count's fault.
  for (std::string_view l; lignes.Next(l);)
    if (!SansBlancs(l).empty()) return nombre_faux();

  // A trapezoidal load outside the beams' domain is kept as read but not spread into point
  // loads: the correction pages show it, and the run names the beam.
  for (const auto& p : poutres) p->Decompose_ChTrapeze();

  // Everything read: only now does the open project change, by moves that cannot fail halfway.
  if (Module1::Entet)
    *Module1::Entet = std::move(e);
  else
    Module1::Entet = std::make_shared<TEntet>(std::move(e));
  Module1::Poutre = std::move(poutres);
  Module1::NBPoutre = nb;
  SubCalcul::Limini = f.Limini;
  SubCalcul::Barmini = f.Barmini;
  SubCalcul::FChap = f.FChap;
  return {};
}

const char* const kDefauts = " Les réglages par défaut sont pris.";

// The preferences over the defaults already applied.
Resultat LitReglages(const std::string& path) {
  Preferences p = PreferencesParDefaut();
  const std::string nom = Guillemets(NomFichier(path));
  const std::string defauts = kDefauts;

  std::string octets;
  switch (LitOctets(path, octets)) {
    case Lecture::Ok: break;
    case Lecture::Absent: return {};
    case Lecture::Illisible:
      return {false, "Le fichier de préférences " + nom + " ne peut pas être lu." + defauts};
    case Lecture::TropGrand:
      return {false, "Le fichier de préférences " + nom + " est endommagé." + defauts};
  }
  const TextEncoding::Decoded texte = TextEncoding::Decode(std::move(octets));
  if (texte.damagedLine > 0)
    return {false, "Le fichier de préférences " + nom + " est endommagé : ligne " +
                       std::to_string(texte.damagedLine) + ", des octets ne forment aucune lettre." +
                       defauts};
  TextEncoding::Lines lignes(texte.text);
  const auto entete = lignes.Next(), version = lignes.Next();
  if (!version || SansBlancs(*entete) != kEntetePreferences || SansBlancs(*version) != kVersionPreferences)
    return {false, "Le fichier de préférences " + nom + " n'est pas reconnu." + defauts};
  Lecteur r(lignes);
  ChampsPreferences(r, p);
  if (r.Echoue()) return {false, "Le fichier de préférences " + nom + " " + r.Motif() + defauts};
  AppliquePreferences(p);
  return {};
}

}  // namespace

// Running out of memory on a huge file is a refusal like any other, not the end of the program.
Resultat Lit_Fichier(const std::string& path) {
  try {
    return LitProjet(path);
  } catch (const std::bad_alloc&) {
    return {false, "Le fichier " + Guillemets(NomFichier(path)) + " est trop grand ou illisible."};
  }
}

Resultat Lit_Preferences(const std::string& path) {
  AppliquePreferences(PreferencesParDefaut());
  try {
    return LitReglages(path);
  } catch (const std::bad_alloc&) {
    return {false, "Le fichier de préférences " + Guillemets(NomFichier(path)) +
                       " est trop grand ou illisible." + kDefauts};
  }
}

Resultat Ecrit_Preferences(const std::string& path) {
  Preferences p = PreferencesParDefaut();
  if (Module1::Entet) p.Entet = *Module1::Entet;
  for (std::size_t r = 0; r < SubCalcul::Tab.size(); ++r) p.Disponible[r] = SubCalcul::Tab[r][1];
  p.Lap = Module1::PLevage_Lap;
  p.Lap_mini = Module1::PLevage_Lap_mini;
  p.Lap_maxi = Module1::PLevage_Lap_maxi;
  p.Long_maxi = Module1::PLevage_Long_maxi;
  p.Larg_maxi = Module1::PLevage_Larg_maxi;
  p.FlPrefa = Module1::FlPrefa;
  p.Left = Module1::PF_DialCalcul.left;
  p.Top = Module1::PF_DialCalcul.top;

  Ecrivain w;
  w.Ligne(kEntetePreferences);
  w.Ligne(kVersionPreferences);
  ChampsPreferences(w, p);

  std::error_code ec;
  const fs::path dossier = fs::path(path).parent_path();
  if (!dossier.empty()) fs::create_directories(dossier, ec);
  int erreur = 0;
  if (!EcritureAtomique::Ecrit(path, w.Resultat(), &erreur))
    return {false, "Les préférences n'ont pas pu être enregistrées dans le fichier " +
                       Guillemets(NomFichier(path)) + Raison(erreur) + "."};
  return {};
}

}  // namespace Fichier
