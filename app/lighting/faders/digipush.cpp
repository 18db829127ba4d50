#include "app/lighting/faders/digipush.h"
#include "app/lighting/faders/digicheck.h"
