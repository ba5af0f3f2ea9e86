/*
 * Passes keys, mouse messages and the view's private messages on to whatever has to act on them. A
 * key is tried as a shortcut first and then offered to the drawing objects, while a mouse message
 * goes down a list of sheet objects that depends on its kind, until one takes it. Private messages
 * are first turned into a description of their effect by privatwirkung, which looks at its
 * arguments alone, and privatnachricht then carries that out. Before data are loaded nearly
 * everything is ignored. Many of these inputs also stop a running flip-book by clearing one shared
 * flag.
 */
#include "shell/routing.h"

#include "base/geraet.h"
#include "base/programm.h"
#include "base/schalter.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"
#include "results/ansichtdialoge.h"
#include "results/ergebnisdaten.h"
#include "results/plan.h"
#include "results/zeitschritte.h"
#include "shell/befehle.h"
#include "shell/blattobjekte.h"
#include "shell/daumenkino.h"
#include "shell/fensterteile.h"
#include "shell/info.h"
#include "shell/lupenobjekte.h"
#include "shell/maler.h"
#include "shell/zustand.h"

namespace {

// An object that does not exist counts as one that did not take the message, so the lists below
// may hold null pointers.
bool anbieten(tblattobjekt* o, bool (tblattobjekt::*handler)(int, int), int x, int y) {
    return o && (o->*handler)(x, y);
}

void befehl(int n) {
    fensterumgebung->befehlsenden(n);
}

// The command of an action in the state of the loaded data.
void befehl(taktion a) {
    // The same action can have different command numbers for different kinds of data, so the
    // number is looked up at the moment of sending.
    befehl(befehlsnummer(aktuellerstand(), a));
}

// Shortcuts; true when the key must not be offered further.
bool kurzwahl(int t, bool strg) {
    // Only F1 and F11 return true. After the other shortcuts the key is still offered to the
    // drawing objects, so Escape both acts on the view and reaches them.
    const auto& d = ergebnisdaten;
    const bool stroemung = d.stroemungsdaten;
    auto& z = programmzustand;
    if (t == taste::escape) {
        escapeansicht();
    } else if (t == taste::f2) {
        z.daumenkinolaeuft = false;
        ansichtneuzeichnen();
        rollbalkenneu();
    } else if (strg && t == 'S') {
        // The letters compare with virtual-key codes, which for A to Z equal the capital letters,
        // whatever the shift state.
        befehl(taktion::speichern);
    } else if (strg && t == 'P') {
        befehl(taktion::direktdrucken);
    } else if (strg && t == 'O') {
        befehl(taktion::laden);
    } else if (strg && (t == 'Q' || t == 'W')) {
        befehl(taktion::beenden);
    } else if (t == taste::f3) {
        befehl(taktion::lupe);
    } else if (t == taste::f6 || t == taste::f7) {
        // Stationary flow data have no time steps.
        if (!stroemung || d.systemart > 3) {
            // For flow data with systemart 3 the key does nothing here, not even a beep; from 4 on
            // it sends the command.
            befehl(t == taste::f6 ? taktion::naechsterschritt : taktion::vorherigerschritt);
        }
    } else if (t == taste::f9) {
        befehl(taktion::koordinatenneu);
    } else if (t == taste::f1) {
        hilfeoeffnen(geraetezustand.ansichtfenster, programminfo.programmname, "", true, hilfeinhalt);
        return true;
    } else if (t == taste::f11) {
        if (blattobjekte.verschieber) {
            blattobjekte.verschieber->info();
        }
        return true;
    }
    return false;
}

}  // namespace

// Without data only Ctrl+O and F1 work, since the other shortcuts and the objects need something
// loaded. With data, the flip-book and the copy mode end before the key is interpreted, whichever
// key it is.
void tastegedrueckt(int t, bool strg) {
    if (projekt.keinedaten) {
        if (strg && t == 'O') {
            befehl(taktion::laden);
        } else if (t == taste::f1) {
            hilfeoeffnen(geraetezustand.ansichtfenster, programminfo.programmname, "", true, hilfeinhalt);
        }
        return;
    }
    programmzustand.daumenkinolaeuft = false;
    lupenkopieende();                          // any key ends the magnifier's copy mode
    if (kurzwahl(t, strg)) {
        return;
    }
    const auto& o = blattobjekte;
    // The first object that takes the key ends the search; missing ones are skipped.
    for (auto* obj : {o.wassermengenschnitt.get(), o.hauptzeichnung.get(), o.schnittzeichnung.get(),
                      o.zeitzeichnung.get(), o.kopfzeichnung.get()}) {
        if (obj && obj->wmkeydown(t)) {
            return;
        }
    }
}

// The order of each list decides who gets a message where objects overlap, so moving an entry
// changes what a click hits. The magnifier leads the lists it appears in.
void mausnachricht(tmausart art, int x, int y) {
    if (projekt.keinedaten) {
        return;
    }
    const auto& o = blattobjekte;
    using h = bool (tblattobjekt::*)(int, int);
    // Tells whether some object took the message; objects after that one never see it. Most
    // callers ignore the result because nothing follows.
    const auto reihe = [&](std::initializer_list<tblattobjekt*> liste, h handler) {
        for (auto* obj : liste) {
            if (anbieten(obj, handler, x, y)) {
                return true;
            }
        }
        return false;
    };
    switch (art) {
    case tmausart::bewegung:
        reihe({o.lupe.get(), o.ganglinienobjekt.get(), o.schnittobjekt.get(), o.hauptzeichnung.get(),
               o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.kopfzeichnung.get(), o.verschieber.get(),
               o.ausschnitt.get(), o.wassermengenviereck.get(), o.punktwahl.get()},
              &tblattobjekt::wmmousemove);
        return;
    case tmausart::linksab:
        programmzustand.daumenkinolaeuft = false;
        // The capture is taken before any object is asked, so the release arrives even when the
        // button comes up outside the view.
        fensterumgebung->mausfangen(true);
        reihe({o.lupe.get(), o.ausschnitt.get(), o.verschieber.get(), o.hauptzeichnung.get(),
               o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.ganglinienobjekt.get(), o.schnittobjekt.get(),
               o.kopfzeichnung.get(), o.wassermengenviereck.get(), o.wassermengenschnitt.get(), o.punktwahl.get()},
              &tblattobjekt::wmlbuttondown);
        return;
    case tmausart::linksauf:
        // Given back first, because both ways out of this case need it released.
        fensterumgebung->mausfangen(false);
        if (reihe({o.lupe.get(), o.verschieber.get(), o.ausschnitt.get()}, &tblattobjekt::wmlbuttonup)) {
            return;
        }
        reihe({o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.kopfzeichnung.get()},
              &tblattobjekt::wmlbuttonup);
        return;
    case tmausart::linksdoppel: {
        // The main, section and time drawings are asked only while they are active, the head
        // drawing in any case. The legends come last, through finden, so a drawing object lying
        // over a legend wins the double click.
        if ((hauptzeichnungaktiv() && anbieten(o.hauptzeichnung.get(), &tblattobjekt::wmlbuttondblclk, x, y)) ||
            (schnittzeichnungaktiv() && anbieten(o.schnittzeichnung.get(), &tblattobjekt::wmlbuttondblclk, x, y)) ||
            (zeitzeichnungaktiv() && anbieten(o.zeitzeichnung.get(), &tblattobjekt::wmlbuttondblclk, x, y)) ||
            anbieten(o.kopfzeichnung.get(), &tblattobjekt::wmlbuttondblclk, x, y)) {
            return;
        }
        for (const auto& l : o.legenden) {
            if (anbieten(l.get(), &tblattobjekt::finden, x, y)) {
                return;
            }
        }
        return;
    }
    case tmausart::rechtsab:
        programmzustand.daumenkinolaeuft = false;
        reihe({o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.kopfzeichnung.get(),
               o.wassermengenviereck.get(), o.wassermengenschnitt.get(), o.ganglinienobjekt.get(),
               o.schnittobjekt.get(), o.punktwahl.get()},
              &tblattobjekt::wmrbuttondown);
        return;
    case tmausart::rechtsauf:
        // The release goes only to the drawings; the other objects that are offered the press do
        // not hear of it.
        reihe({o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.kopfzeichnung.get()},
              &tblattobjekt::wmrbuttonup);
        return;
    case tmausart::rechtsdoppel:
        reihe({o.hauptzeichnung.get(), o.schnittzeichnung.get(), o.zeitzeichnung.get(), o.kopfzeichnung.get()},
              &tblattobjekt::wmrbuttondblclk);
        return;
    }
}

// Nothing is offered round here: only the object that moves legends is reset, if there is one.
void mausfangverloren() {
    if (blattobjekte.verschieber) {
        blattobjekte.verschieber->reset();
    }
}

// The unnamed last argument is not used. In mode 6 the wheel belongs to the magnifier and counts
// as handled; otherwise the three-argument function of the same name decides, picked by the number
// of arguments.
bool mausrad(int delta, int x, int y, bool) {
    if (projekt.keinedaten) {
        return false;
    }
    if (programmzustand.mausradmodus == 6) {
        lupenrad(delta, x, y);
        return true;
    }
    return ::mausrad(delta, x, y);
}

// Changes nothing and reads no global state, so the same arguments give the same effect and the
// result can be compared as a value.
rprivatwirkung privatwirkung(unsigned nachricht, bool keinedaten, bool stroemung, std::int32_t systemart) {
    using enum tprivatart;
    if (keinedaten) {
        return {};
    }
    // Time-dependent flow data; heat and transport data always have time steps.
    const bool instationaer = stroemung && systemart > 3;
    const auto stand = stroemung ? tbefehlsstand::stroemung : tbefehlsstand::waerme;
    const auto nummer = [stand](taktion a) { return befehlsnummer(stand, a); };
    // Time steps, and so hydrographs, only where the data have them.
    const auto mitzeiten = [&](taktion a, bool halt) -> rprivatwirkung {
        // For flow data with systemart 3, zeitwaehlen gives a beep and no command; with 4 it gives
        // the command for bestimmterschritt. The halt flag is passed on in both cases, so a
        // refused hydrograph request still stops the flip-book.
        if (stroemung && !instationaer) {
            return {piepen, 0, halt};
        }
        return {befehl, nummer(a), halt};
    };
    switch (nachricht) {
    case privat::zeitwaehlen: return mitzeiten(taktion::bestimmterschritt, false);
    case privat::vorherigerschritt: return {vorherigerschritt, 0, true};
    case privat::naechsterschritt: return {naechsterschritt, 0, true};
    case privat::ganglinienzeigen: return mitzeiten(taktion::gangliniendarstellen, true);
    case privat::ganglinienpunkte: return mitzeiten(taktion::ganglinienpunkte, true);
    case privat::bodenfarben: return {bodenfarben, 0, false};
    case privat::schnittfestlegen: return {befehl, nummer(taktion::schnittdefinieren), false};
    case privat::schnittzeigen: return {befehl, nummer(taktion::schnittdarstellen), false};
    case privat::daumenkino: return {daumenkino, 0, true};
    default:
        // The 3D messages are one unbroken range, 0x801 to 0x809. Here the field befehl carries
        // the message itself, not a command number: 0x803 comes back as dreid with 0x803, and
        // dreidnachricht tells them apart.
        if (nachricht >= privat::rotxplus && nachricht <= privat::drehwinkel) {
            return {dreid, static_cast<int>(nachricht), false};
        }
        return {};
    }
}

namespace {

// Without a plot object there is nothing to turn, and a beep says so.
void dreidnachricht(unsigned nachricht) {
    if (!hauptplot) {
        plattform.system->piepen();
        return;
    }
    auto& h = *hauptplot;
    switch (nachricht) {
    case privat::rotxplus: h.rotxplus(); return;
    case privat::rotxminus: h.rotxminus(); return;
    case privat::rotyplus: h.rotyplus(); return;
    case privat::rotyminus: h.rotyminus(); return;
    case privat::rotzplus: h.rotzplus(); return;
    case privat::rotzminus: h.rotzminus(); return;
    // The factors 1.25 and 0.8 are reciprocal, so one step away and one step nearer cancel out.
    case privat::entfernen: h.calcaugwerteplusminus(1.25); return;
    case privat::annaehern: h.calcaugwerteplusminus(0.8); return;
    case privat::drehwinkel: h.defdrehwinkel(); return;
    default: return;
    }
}

}  // namespace

// The copy mode ends even if the message then turns out to have no effect, since that is decided
// only afterwards.
void privatnachricht(unsigned nachricht) {
    if (nachricht == privat::vorherigerschritt || nachricht == privat::naechsterschritt ||
        nachricht == privat::letzte) {
        lupenkopieende();                      // time steps and the flip-book end the copy mode
    }
    const auto& d = ergebnisdaten;
    const rprivatwirkung w = privatwirkung(nachricht, projekt.keinedaten, d.stroemungsdaten, d.systemart);
    // Comes before the action, so a request for the flip-book also clears the flag of a running
    // one before daumenkino is called.
    if (w.daumenkinohalt) {
        programmzustand.daumenkinolaeuft = false;
    }
    switch (w.art) {
    case tprivatart::nichts: return;
    case tprivatart::befehl: befehl(w.befehl); return;
    case tprivatart::piepen:
        plattform.system->piepen();
        return;
    case tprivatart::vorherigerschritt: vorherigerzeitschritt(); return;
    case tprivatart::naechsterschritt: naechsterzeitschritt(); return;
    case tprivatart::dreid: dreidnachricht(static_cast<unsigned>(w.befehl)); return;
    case tprivatart::daumenkino: daumenkino(); return;
    case tprivatart::bodenfarben:
        // The plot and the plan each flip their own switch; neither is copied from the other, so
        // two that differ stay different. The view is redrawn once, after both.
        if (hauptplot) {
            hauptplot->mitbodenfarbenhinterlegen =
                hauptplot->mitbodenfarbenhinterlegen == schalterja ? schalternein : schalterja;
        }
        plan.netzfarbig = plan.netzfarbig == schalterja ? schalternein : schalterja;
        ansichtneuzeichnen();
        return;
    }
}
