#include "platform/plattform.h"

rplattform plattform;
