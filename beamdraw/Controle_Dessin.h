#pragma once
// What one beam added to a sheet, checked before the sheet goes to a file or a printer: a
// number that is not finite, or a point off the page, comes from data the page cannot show
// (a batter of a million metres, a projection of two billion millimetres), or, for data within
// the domain, from a view whose layout failed to take in what it draws: the last net. Such a
// beam's objects are taken off the sheet, so that the others are still written, and the run
// names it with the reason.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class WDessin;
struct TPoutre;

namespace Controle {

// The sheet as it stood before a beam was drawn on it.
struct Repere {
  std::int64_t objets = 0;  // Dim_Liste
  std::size_t calques = 0;  // layers
  std::int64_t actif = 0;   // active layer, and its name
  std::string nom_actif;
};
Repere Marque(const WDessin& w);

// How far off the page a point may lie, in points: none. Whatever lies past the page's
// printable edge is cut off by the printer or drawn where no sheet is, however little of it.
inline constexpr double kMargeHors = 0;

// The beam as the run names it: "Poutre 3", "Longrine 3"...
std::string Element(const TPoutre& t);

// True when (x, y) is finite and on w's page. A fill over an area beyond it is not made: it
// could cost hours, and Verifie then takes the beam off.
bool Dans_Cadre(const WDessin& w, double x, double y);
// The same for every point of the objects selected on w, the outline a hatching is to fill.
bool Selection_Dans_Cadre(const WDessin& w);

// Names the view whose objects w gets from now on until the next call, for the reason Verifie
// gives: "de l'élévation", "de la coupe". Marque forgets the views of the last beam.
void Vue(const WDessin& w, const std::string& de_la_vue);

// Checks every object added since the mark: its defining points and its box finite and on
// the page, a text's by its ink (its line's ascent and descent left blank by its letters may
// pass the edge). When all are, answers "". Otherwise takes them
// off, with the layers added since the mark (the active layer and its name as they were), and
// answers the reason in French: `element` names the beam ("Poutre 3"), `quoi` what was drawn
// ("dessin", "note de calcul", "courbes"). For data outside the domain the reason blames
// them; for data within it (`donnees_admises`), the drawing of the view that left the sheet,
// the data being sound.
std::string Verifie(WDessin& w, const Repere& r, const std::string& element, const std::string& quoi,
                    bool donnees_admises = false);

// Runs `dessine`, which draws t on w, then Verifie on what it added, with whether t and the
// header lie in the domain. No sheet, no check.
std::string Dessine(WDessin* w, const TPoutre& t, const std::string& quoi, const std::function<void()>& dessine);

}  // namespace Controle
