#include "socle/Couleur.h"
