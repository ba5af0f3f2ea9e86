/*
 * Defines the second builder's one instance and its running pointer, initially null.
 */
#include "base/dialogs/diaxalu.h"

tdiaxalu zweitdialog;
tdiaxalu* laufenderzweitdialog = nullptr;
