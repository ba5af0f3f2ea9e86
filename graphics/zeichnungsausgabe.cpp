/*
 * Defines the one settings object, which starts with the defaults above.
 */
#include "graphics/zeichnungsausgabe.h"

rzeichnungsausgabe zeichnungsausgabe;
