#include "beamdraw/Dessin_Poutre.h"

void Dessine_Elevation(TPoutre& /*t*/, WDessin& /*w*/, bool /*final*/) {}
