// Printing: the sheet at the printer's own resolution, cut into page tiles, the tiles of the
// chosen range printed in order.
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "base/Error_Crash.h"
#include "base/Garde.h"
#include "drawing/geometry/Pages_Impression.h"
#include "drawing/sheet/Format_Provisoire.h"
#include "drawing/sheet/WDessin.h"
#include "platform/core/Graphics.h"
#include "platform/core/Services.h"

void WDessin::Imprime_Dessin(const Dialogue_Impression& dialogue,
                             Progression_Impression& progression) {
  Imprime_Dessin(dialogue, progression, false);
}

void WDessin::Imprime_Dessin(const Dialogue_Impression& dialogue, Progression_Impression& progression,
                             bool parCalque) {
  Garde("WDessin:Imprime_Dessin", [&] {
    if (!MyPSetup) throw Error_Crash::NilObjectException("MyPSetup");
    MyPSetup->setMaxHorizontalResolution(-1);
    MyPSetup->setMaxVerticalResolution(-1);
    std::unique_ptr<platform::Graphics> g = dialogue ? dialogue(*MyPSetup) : nullptr;
    if (!g) {
      platform::services().beep();
      return;
    }
    Deselect_All();
    progression.Montre();
    // Both axes take the horizontal resolution. A printer that reports none is taken at 72 dpi
    // rather than dividing by zero below.
    double z = MyPSetup->horizontalResolution() / 72.0;
    if (!(z > 0)) z = 1;
    // At the printer's size until the job ends; the page's again before the progress closes,
    // whose last events may repaint the sheet.
    std::optional<Format_Provisoire> imprimante;
    imprimante.emplace(*this, std::llround(static_cast<double>(Largeur_Dessin_initiale) * z),
                       std::llround(static_cast<double>(Hauteur_Dessin_initiale) * z), z);
    const Decoupage pages = Decoupe_Pages(Largeur_Dessin, Hauteur_Dessin, g->width(), g->height(), z);
    // One pass over the pages for the visible layers together, or one for each visible layer
    // holding objects, which then gets pages of its own. The objects are sorted into their
    // layers once, in drawing order: a pass visits its own layer's objects, not the sheet's.
    std::vector<std::vector<std::int64_t>> parCalques;
    std::vector<std::int64_t> passes{-1};
    if (parCalque) {
      parCalques.resize(Tab_Layers.size());
      for (std::int64_t k = 1; k <= Dim_Liste; ++k) {
        const std::int64_t c = Objet(k).Num_Layer;
        // An object of no layer of the sheet belongs to no pass.
        if (c >= 0 && c < static_cast<std::int64_t>(parCalques.size()))
          parCalques[static_cast<std::size_t>(c)].push_back(k);
      }
      passes.clear();
      for (std::size_t c = 0; c < Tab_Layers.size(); ++c)
        if (Calque(static_cast<std::int64_t>(c)).Fl_Visible && !parCalques[c].empty())
          passes.push_back(static_cast<std::int64_t>(c));
      if (passes.empty()) passes.push_back(-1);
    }
    const std::int64_t parPasse = pages.nx * pages.ny;
    progression.Nombre_Pages(parPasse * static_cast<std::int64_t>(passes.size()));

    platform::Services& s = platform::services();
    // Asking processes the pending events, which costs far more than drawing an object: the
    // user is asked after each page and, within a long page, once the delay has run.
    using Horloge = std::chrono::steady_clock;
    auto dernierAppel = Horloge::now();
    const auto demande = [&] {
      dernierAppel = Horloge::now();
      return s.userCancelled();
    };
    bool pageDessinee = false;
    bool annule = false;
    for (std::size_t p = 0; p < passes.size() && !annule; ++p) {
      const std::int64_t calque = passes[p];
      const std::vector<std::int64_t>* objets =
          calque >= 0 ? &parCalques[static_cast<std::size_t>(calque)] : nullptr;
      const std::int64_t nb = objets ? static_cast<std::int64_t>(objets->size()) : Dim_Liste;
      for (const Tuile& t : pages.tuiles) {
        deltax = t.deltax;
        deltay = t.deltay;
        const double droite = g->width() / z - static_cast<double>(deltax);
        const double bas = g->height() / z - static_cast<double>(deltay);
        const std::int64_t n = static_cast<std::int64_t>(p) * parPasse + t.n;
        progression.Page(n);
        if (Page_Choisie(n, g->firstPage(), g->lastPage())) {
          if (pageDessinee) g->nextPage();
          for (std::int64_t j = 0; j < nb; ++j) {
            if (Horloge::now() - dernierAppel >= Delai_Annulation && demande()) {
              annule = true;
              break;
            }
            Objet_Dessin& o = Objet(objets ? (*objets)[static_cast<std::size_t>(j)] : j + 1);
            if (Calque(o.Num_Layer).Fl_Visible && o.ObjetADessiner(deltax, deltay, droite, bas))
              o.Dessine(*g, deltax, deltay, Coef_Zoom);
          }
          pageDessinee = true;
        }
        // A cancel ends the run whichever test saw it: the platform reports a request once.
        if (annule || demande()) {
          annule = true;
          break;
        }
      }
    }
    // A half-drawn page must not reach the paper: the whole job is abandoned.
    if (annule) g->abortJob();
    imprimante.reset();
    progression.Ferme();
    // The dialog closed on "Imprimer": without a word the user would look for the pages.
    if (annule) s.showMessage(Message_Annulation());
  });
}
