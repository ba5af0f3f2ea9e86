/*
 * Stores the base line's two end points; the placing state stays untouched.
 */
#include "drawing/editor/werkzeuge/senkrechte.h"

void rsenkrechte::grundliniesetzen(double xa, double ya, double xb, double yb) {
    hilfsenkx1_ = xa;
    hilfsenky1_ = ya;
    hilfsenkx2_ = xb;
    hilfsenky2_ = yb;
}
