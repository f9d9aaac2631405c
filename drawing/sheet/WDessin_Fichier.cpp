// The drawing file: the sheet as one value a line, handed to the system, which opens it in the
// CAD program. The program never reads one back.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/EcritureAtomique.h"
#include "base/Error_Crash.h"
#include "base/FluxTexte.h"
#include "base/Garde.h"
#include "drawing/model/WDModule1.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Base64.h"
#include "platform/core/Services.h"

namespace fs = std::filesystem;

namespace {

// A layer or layout line is TAB-separated fields on one line: a TAB or a line break in a name
// would shift the fields or the lines after it, so each becomes a blank.
std::string Sans_Separateurs(std::string nom) {
  for (char& c : nom)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return nom;
}

// Only a plain name: the file must land in the folder, nowhere else.
bool Nom_Simple(const std::string& nom) {
  if (nom.empty() || nom == "." || nom == "..") return false;
  return nom.find('/') == std::string::npos && nom.find('\\') == std::string::npos;
}

}  // namespace

bool WDessin::Texte_Fichier(FluxTexte& f, bool pageHeader, const std::string& setup) const {
  f.Ligne("DRNF");
  f.Ligne(pageHeader ? "4.06cVFPage //1//4//" : "4.06");
  f.Entier(Dim_Liste);
  // A big sheet's objects lie apart in memory and each is read once: fetching the ones a few
  // places ahead while this one is written saves waiting for memory at every object.
  constexpr std::int64_t kAvance = 8;
  const std::int64_t n = std::min<std::int64_t>(Dim_Liste, static_cast<std::int64_t>(Liste_Objet.size()) - 1);
  for (std::int64_t i = 1; i <= Dim_Liste; ++i) {
    if (i + kAvance <= n)
      if (const char* o = reinterpret_cast<const char*>(Liste_Objet[static_cast<std::size_t>(i + kAvance)].get()))
        for (int ligne = 0; ligne < 4; ++ligne) __builtin_prefetch(o + 64 * ligne);
    if (i + kAvance / 2 <= n)
      if (const auto& o = Liste_Objet[static_cast<std::size_t>(i + kAvance / 2)])
        __builtin_prefetch(o->LPoints.data());
    Objet(i).Fichier_Texte2(f);
  }
  f.Entier(static_cast<std::int64_t>(Tab_Layers.size()) - 1);
  for (std::size_t j = 0; j < Tab_Layers.size(); ++j) {
    Layer l = Calque(static_cast<std::int64_t>(j));
    l.Name = Sans_Separateurs(l.Name);
    f.Ligne(l.Fichier_Texte());
  }
  f.Reel(Pas_Grille);
  f.Reel(Unite);
  f.Entier(Unite_Angle);
  f.Entier(Nb_virgule);
  f.Entier(Frac_Denominator);
  f.Booleen(Fl_Affiche_Unite);
  f.Entier(WDModule1::Cote_L1);
  f.Entier(WDModule1::Cote_L2);
  f.Entier(WDModule1::Cote_L3);
  f.Booleen(WDModule1::Cote_L2Fixed);
  f.Booleen(WDModule1::Cote_AfficheU);
  if (!WDModule1::Cote_Fleche) throw Error_Crash::NilObjectException("WDModule1::Cote_Fleche");
  f.Booleen(WDModule1::Cote_Fleche->A_gauche);
  f.Booleen(WDModule1::Cote_Fleche->A_droite);
  f.Reel(WDModule1::Cote_Unite);
  f.Entier(WDModule1::Cote_Nb_virgule);
  f.Entier(Largeur_Dessin_initiale);
  f.Entier(Hauteur_Dessin_initiale);
  f.Entier(static_cast<std::int64_t>(Layers_Layout.size()) - 1);
  for (const auto& l : Layers_Layout) {
    if (!l) throw Error_Crash::NilObjectException("layout");
    Layout copie = *l;
    copie.Name = Sans_Separateurs(copie.Name);
    f.Ligne(copie.Fichier_Texte());
  }
  f.Entier(Activ_Layout);
  f.Ligne(platform::encodeBase64(setup, 76, "\n"));
  f.Vide();
  return !f.NonFini();
}

void WDessin::Enregistre_Fichier(const std::string& nom, const std::string& setup,
                                 bool pageHeader) {
  Garde("WDessin:Enregistre_Fichier", [&] {
    platform::Services& s = platform::services();
    std::error_code ec;
    const fs::path documents = s.documentsFolder();
    // Without a documents folder the file would land wherever the program happens to run.
    const fs::path dossier = documents.empty() ? fs::path() : documents / "Durnafel";
    if (!dossier.empty() && !fs::is_directory(dossier, ec)) fs::create_directories(dossier, ec);
    // Every failure says so in the same words and leaves any earlier file of that name whole:
    // the text streams into a temporary beside the target, renamed over it once complete; a
    // file with a number that is not finite is abandoned, its temporary removed. A file is
    // launched only once it is complete.
    bool ok = Nom_Simple(nom) && !dossier.empty() && fs::is_directory(dossier, ec);
    if (ok) {
      EcritureAtomique::Ecriture e((dossier / nom).string());
      FluxTexte f([&e](std::string_view octets) { e.Ecrit(octets); });
      ok = e.Bonne() && Texte_Fichier(f, pageHeader, setup) && e.Termine();
    }
    if (!ok) {
      s.showMessage(Message_Ecriture(nom));
      return;
    }
    // Where nothing opens the type (the usual case on Linux), the user learns where the
    // drawing went instead of waiting for a program that never comes.
    const std::string chemin = (dossier / nom).string();
    if (!s.launchDocument(chemin)) s.showMessage(Message_Lancement(chemin));
  });
}
