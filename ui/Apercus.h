#pragma once
// The two live previews of the beam entry page, the section and the elevation of the current
// beam, as the page and the commands reach them.

namespace ui::Apercus {

// Shows the section preview, then the elevation preview.
void Montre();
// Closes both; they paint nothing until shown again.
void Ferme();
// Has the section preview repaint, then the elevation preview, from the current beam.
void Repeint();

}  // namespace ui::Apercus
