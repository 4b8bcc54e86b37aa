#pragma once
// The desktop's number separators, read from the user's regional settings and never changed:
// the programs that show numbers in the user's own form pass them to the Qt-free code.
#include "socle/Nombres.h"

SéparateursNombres SéparateursDuBureau();
