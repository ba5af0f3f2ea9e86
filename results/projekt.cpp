#include "results/projekt.h"

rprojekt projekt;
