#pragma once
#include <array>
#include <memory>

#include "legends/allgemeinlegende.h"
#include "legends/bodenlegende.h"
#include "legends/ganglegende.h"
#include "legends/ganglinienfortschrittlegende.h"
#include "legends/krfulegende.h"
#include "legends/schnittlegende.h"
#include "shell/blockhalter.h"

// The components whose blocks the evaluation file carries, each as far as
// it is built; until then its keeper stands in its place.
struct rprojektbloecke {
    tganglinienfortschrittlegende ganglinienfortschrittlegende;
    tganglegende ganglegende;
    // plan, section, hydrographs, title block
    std::array<tzeichnunghalter, 4> zeichnungen{tzeichnunghalter(false), tzeichnunghalter(false),
                                                tzeichnunghalter(false), tzeichnunghalter(true)};
    tallgemeinlegende allgemeinlegende;
    tschnittlegende schnittlegende;
    tkrfulegende krfulegende;
    tnwfulegende nwfulegende;
    tduvtlegende duvtlegende;
    tbodenlegende bodenlegende;

    tzeichnunghalter& hauptzeichnung() { return zeichnungen[0]; }
};
extern std::unique_ptr<rprojektbloecke> projektbloecke;   // made with the sheet objects at start-up

// The components' blocks, made at first use.
rprojektbloecke& bloecke();
