#pragma once
// The moment and shear curves of the spans, laid side by side on the curves sheet
// Module1::FDessinCourbe at 2 cm a metre; a row goes under the last one where the page has room
// for it, else on a layer (a page) of its own.

struct TPoutre;

// Draws the curves of the span just analysed (its analysis left in SubCalcul), at the running
// abscissa SubCalcul::L: its texts, axis, support moments, moment envelope, full shear (grey)
// and reduced shear; smaller than the scales chosen, their scale among its texts, where they
// would leave the page, the spans of a row all at one scale. A span wider than the page at
// 2 cm a metre is drawn alone in its row along the largest usual scale that holds it. The span's texts stand as one
// block beside or above its curves, where no curve crosses them, and over no other span's: a
// block run on past its span's curves has the next span start after it. A span whose texts
// find no such room in the row starts a row of its own, its texts at the top of a new page and its
// curves in the band under them. `last` closes the row after this span, as the end of a beam
// does; the result tells whether the row was closed (SubCalcul::L back to 0). Leaves the load
// factors at 1.35 and 1.5. A run-time failure is left to the caller, the run's loop.
bool Dessine_Courbe(TPoutre& poutre, bool last);
