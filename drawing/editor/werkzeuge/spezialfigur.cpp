/*
 * Takes over a valid figure; a refused one leaves the previous choice.
 */
#include "drawing/editor/werkzeuge/spezialfigur.h"

bool rspezialfigur::waehlen(std::int32_t figur) {
    if (figur < 1 || figur > 5) {
        return false;
    }
    welchespezialfunktion_ = figur;
    return true;
}
