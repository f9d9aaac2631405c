// Stand-in for the cross-section, which is drawn by its own files once they land.
#include "beamdraw/Dessin_Poutre.h"

void Dessine_Coupe(TPoutre& /*t*/, WDessin& /*w*/, bool /*final*/) {}
