#include "legends/legendeneinstellungen.h"

rlegendeneinstellungen legendeneinstellungen;
