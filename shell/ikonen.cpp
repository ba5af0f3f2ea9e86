/*
 * Fills the main icon bar and the 3D bar from two constant tables and keeps them in step with the
 * program state. At start each table is laid into its bar and the bar is closed with createdone;
 * ikonenfuerdaten can later renumber the main bar's commands in place. The 3D bar's window is made
 * on first need, either by its dialog or at paint, and both paths share leiste3derzeugt so that it
 * is made once. After that it is merely shown or hidden.
 */
#include "shell/ikonen.h"

#include <algorithm>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/ikonenleiste.h"
#include "base/geraet.h"
#include "base/schalter.h"
#include "platform/plattform.h"
#include "shell/fensterteile.h"
#include "shell/maler.h"
#include "shell/routing.h"
#include "shell/zustand.h"

namespace {

using enum taktion;

// The row order is binding: ikonenfuerdaten pairs row i - 1 with button i of the bar. Rows with an
// action leave wparam at 0 here and get their command number later; rows with keine carry their
// final message and wparam, as entzoomen does with the Esc key.
constexpr rleistenknopf hauptleiste[] = {
    {tikon::laden, nullptr, nullptr, laden},
    {tikon::speichern, nullptr, nullptr, speichern},
    {tikon::speichernunter, nullptr, nullptr, speichernunter},
    {tikon::drucken, nullptr, nullptr, ausgabe},
    {tikon::druckereinrichten, nullptr, nullptr, druckereinrichten},
    {tikon::zeichnung, nullptr, nullptr, zeichnungumschalten},
    {tikon::kopfzeichnung, nullptr, nullptr, kopfumschalten},
    {tikon::entzoomen, nullptr, nullptr, keine, knopftaste, taste::escape},
    {tikon::lupeminus, nullptr, nullptr, lupeklein},
    {tikon::lupeplus, nullptr, nullptr, lupegross},
    {tikon::kopieren, nullptr, nullptr, bereichkopie},
    {tikon::keins, "SMIKONNETZ", "Netz", netz},
    {tikon::keins, "SMIKONUMRI", "Umriss", umriss},
    {tikon::keins, "SMIKONFARB", "Farbe ein/aus", keine, privat::bodenfarben},
    {tikon::keins, "SMIKONISON", "Isolinien", isolinien},
    {tikon::keins, "SMIKONISOF", "Isolinien farbig", farbe},
    {tikon::keins, "SMIKONIS3D", "Isolinien 3D", dreieck3d},
    {tikon::keins, "SMIKONDEFZEIT", "Ganglinienpunkte", keine, privat::ganglinienpunkte},
    {tikon::keins, "SMIKONDIAG", "Ganglinien darstellen", keine, privat::ganglinienzeigen},
    {tikon::keins, "SMIKONSCHNITT", "Schnitt definieren", keine, privat::schnittfestlegen},
    {tikon::keins, "SMIKONSCHNITTDAR", "Schnitt darstellen", keine, privat::schnittzeigen},
    {tikon::keins, "SMIKONDAUMEN", "\"Daumenkino\"", keine, privat::daumenkino},
    {tikon::keins, "SMIKONCHOOSE", "Zeit wählen", keine, privat::zeitwaehlen},
    {tikon::keins, "SMIKONPREV", "Vorheriger Zeitschritt", keine, privat::vorherigerschritt},
    {tikon::keins, "SMIKONNEXT", "Nächster Zeitschritt", keine, privat::naechsterschritt},
    {tikon::hilfe, nullptr, nullptr, hilfe},
};

// No row has an action, so these messages are fixed and the bar needs no renumbering when the data
// change.
constexpr rleistenknopf dreidleiste[] = {
    {tikon::keins, "SMIKONWINK", "Rotationswinkel", keine, privat::drehwinkel},
    {tikon::keins, "SMIKONROTXPLUS", "Rotation um x(+)", keine, privat::rotxplus},
    {tikon::keins, "SMIKONROTXMINUS", "Rotation um x(-)", keine, privat::rotxminus},
    {tikon::keins, "SMIKONROTYPLUS", "Rotation um y(+)", keine, privat::rotyplus},
    {tikon::keins, "SMIKONROTYMINUS", "Rotation um y(-)", keine, privat::rotyminus},
    {tikon::keins, "SMIKONROTZPLUS", "Rotation um z(+)", keine, privat::rotzplus},
    {tikon::keins, "SMIKONROTZMINUS", "Rotation um z(-)", keine, privat::rotzminus},
    {tikon::keins, "SMIKONPLUS", "entfernen", keine, privat::entfernen},
    {tikon::keins, "SMIKONMINUS", "annähern", keine, privat::annaehern},
};

// A row with a built-in picture passes just its message; one with tikon::keins looks its bitmap up
// by name through the platform and brings its own tooltip.
void belegen(tsmarty& l, std::span<const rleistenknopf> knoepfe) {
    for (const auto& k : knoepfe) {
        if (k.eingebaut != tikon::keins) {
            l.setikon(k.eingebaut, k.nachricht, k.wparam, 0);
        } else {
            l.setownikontxt(k.nachricht, k.wparam, 0, plattform.oberflaeche->ikonenbild(k.bild).bitmap, k.text, 0);
        }
    }
}

}  // namespace

// The tables have static storage, so the returned spans stay valid for the whole run.
std::span<const rleistenknopf> hauptleistenknoepfe() { return hauptleiste; }

std::span<const rleistenknopf> dreidleistenknoepfe() { return dreidleiste; }

void ikonenbelegen() {
    if (!fensterteile.ikonenleiste) {
        return;
    }
    tsmarty& l = *fensterteile.ikonenleiste;
    belegen(l, hauptleiste);
    // Must follow belegen: the renumbering covers no more buttons than the bar already has, and
    // until then the action rows would send command 0.
    ikonenfuerdaten(aktuellerstand());
    l.createdone();
}

void ikonen3dbelegen() {
    if (!fensterteile.ikonenleiste3d) {
        return;
    }
    tsmarty& l = *fensterteile.ikonenleiste3d;
    belegen(l, dreidleiste);
    l.createdone();
}

// A command's number moves with the menu of the data (the print commands,
// a popup lower with heat or transport data): each state's own.
void ikonenfuerdaten(tbefehlsstand stand) {
    tsmarty* l = fensterteile.ikonenleiste.get();
    if (!l) {
        return;
    }
    // The smaller of the two counts keeps the loop inside both the bar and the table.
    const int n = std::min(l->anzikons, static_cast<int>(std::size(hauptleiste)));
    for (int i = 1; i <= n; ++i) {
        // Buttons count from 1, rows from 0. Button 1 takes row 0 (laden) and gets its number for
        // this state; button 8 takes row 7 (entzoomen), has no action and keeps its Esc key.
        const rleistenknopf& k = hauptleiste[i - 1];
        if (k.aktion != keine) {
            l->knoepfe[static_cast<std::size_t>(i)].wparam = static_cast<std::uint32_t>(befehlsnummer(stand, k.aktion));
        }
    }
}

// Stores the choice and applies it at once where that is possible. With no 3D view on screen the
// setting is just kept, and leiste3dbeimalen acts on it at a later paint.
void symbolleiste3d() {
    auto& z = programmzustand;
    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, "Symbolleiste 3D", 0);
    const int schalter =
        d.add(0, 0, "Smartikon-Fenster bei 3D-Graphiken", tdiazuvo::setze56(z.leiste3dzeigen == schalterja), 0);
    const int ok = d.okabbruchzeile(36, 0, "&OK       ", 150, "&Abbruch  ");
    // Anything but OK leaves the setting as it was.
    if (d.doit(false) != ok) {
        return;
    }
    // The old value has to be taken before the dialog's answer overwrites it, as the test below
    // compares the two.
    const std::int32_t alt = z.leiste3dzeigen;
    z.leiste3dzeigen = d.getbool56(schalter);
    tsmart2* l = fensterteile.ikonenleiste3d.get();
    if (z.leiste3dzeigen == alt || !ist3dansicht() || !l) {
        return;
    }
    if (z.leiste3dzeigen == schalterja) {
        if (!z.leiste3derzeugt) {
            l->createikons(12, 0);
            z.leiste3derzeugt = true;
        }
        // Reached whether the window was just made or existed already.
        l->show();
    } else if (z.leiste3derzeugt) {
        l->hide();
    }
}

// Runs at paint, so it also catches a change of view mode that the dialog never sees: leaving 3D
// hides the bar, returning shows it again.
void leiste3dbeimalen() {
    auto& z = programmzustand;
    tsmart2* l = fensterteile.ikonenleiste3d.get();
    if (!l) {
        return;
    }
    if (z.leiste3dzeigen == schalterja && ist3dansicht()) {
        if (!z.leiste3derzeugt) {
            l->createikons(12, 0);
            z.leiste3derzeugt = true;
        }
        l->show();
    } else if (z.leiste3derzeugt) {
        l->hide();
    }
}
