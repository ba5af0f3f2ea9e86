/*
 * Runs the character-set dialog of a drawing and carries out what the user picks in it. Each round
 * of the loop rebuilds the list of loaded slots and the dialog, because loading or deleting a set
 * changes both; OK and cancel leave the loop. The chosen slot goes either to the selected texts,
 * as one undo step, or to the template for new texts. Repainting is only noted on the way and done
 * once after the dialog has closed.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/dateidialoge.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/dialogs/uebersetzer.h"
#include "base/programm.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/eigenschaften.h"
#include "graphics/text.h"

// The character-set dialog of a drawing: the set of new texts or of the
// selected texts, loading sets into free slots, deleting loaded ones.

namespace {

constexpr int maxgesichtsname = 32;

// Looks upwards from slot 2, so the lowest free slot wins; 0 means all are taken, and the dialog
// then greys its load button.
int freierslot() {
    for (int s = 2; s < schriftslotanzahl; ++s) {
        if (!slotgeladen(s)) {
            return s;
        }
    }
    return 0;
}

// A Windows font chosen in the font dialog becomes slot n.
bool windowsschriftladen(tfensterid besitzer, int n) {
    // The dialog must come first: the face name below is read from the slot's font entry after it
    // has run.
    if (!schriftdialog(besitzer, n)) {
        return false;
    }
    const auto i = static_cast<std::size_t>(n);
    const std::string gesicht = schriftzustand.schriftslots[i]->lfFaceName;
    schriftwaehlen(n, gesicht, -1, -1);
    auto& c = schriftzustand.zeichensaetze[i];
    if (!c) {
        c = std::make_unique<t_char_vec>();
    }
    // A slot entry from an earlier font is reused, so its glyphs go before the new name is set.
    glyphenfreigeben(*c);
    c->charname = std::string(utf8anfang(gesicht, maxgesichtsname));
    c->sperrung = 0;
    c->artset = 1;
    c->charsetgeladen = true;
    return true;
}

}  // namespace

void tdrwlet::zeichensaetzeladen() {
    const auto auswahltext = [this](int i) {
        const tobjekt_drwlet& o = objektliste.get(i);
        // The last test protects textesetzen, which dereferences texte without asking again.
        return !o.geloescht && o.janein == 1 && o.art == tcollecart::cl_text_ && o.texte;
    };
    bool auswahl = false;
    // Selected texts count only while the select tool is chosen. The answer is taken once and
    // holds for every round of the dialog.
    if (getartcad() == DWLbewegen_ && etwasselektiert()) {
        for (int i = 0; i < objektliste.count() && !auswahl; ++i) {
            auswahl = auswahltext(i);
        }
    }
    // Folder with mask and file of the open dialog per slot, while the dialog runs.
    std::array<std::string, schriftslotanzahl> ordner, datei;
    ordner.fill(programminfo.programmordner + "*.STZ");
    datei.fill("STANDARD.STZ");
    bool neumalen = false;
    // The selected texts to slot s, one undo step.
    const auto textesetzen = [&](int s) {
        bool offen = false;
        for (int i = 0; i < objektliste.count(); ++i) {
            // Texts already in set s are left out. With sets 1, 4, 4 and s = 4 only the first is
            // recorded and changed; if none differs, no undo step arises and the saved mark stays.
            if (auswahltext(i) && objektliste.get(i).texte->chsetnr != s) {
                (void)undoliste.addgeaendert(offen, i, false, objektliste, redoliste);
                offen = true;
                objektliste.get(i).texte->chsetnr = static_cast<std::uint8_t>(s);
            }
        }
        if (offen) {
            objektesave_ = false;
            neumalen = true;
        }
    };
    for (;;) {
        std::vector<int> slots;
        int vorwahl = 1;
        const std::string liste =
            schriftslotliste(slotgeladen(vorlagen.aktchsetnr) ? vorlagen.aktchsetnr : 1, slots, vorwahl);
        const int frei = freierslot();
        tdiazuvo& dia = hauptdialog;
        dia.init(hhwnd_, "Zeichensätze", 0);
        int eintrag = 0, neu = 0, loeschen = 0;
        if (auswahl) {
            dia.add(0, 0, uebersetzedialog("Neuer Zeichensatz für sel. Objekte") + ":", dialogart::text, 1);
            eintrag = dia.addcombo(300, 0, liste, 200, 250, vorwahl, 1);
        } else {
            dia.add(0, 0, uebersetzedialog("Aktueller Zeichensatz") + ":", dialogart::text, 1);
            eintrag = dia.addcombo(200, 0, liste, 200, 250, vorwahl, 1);
        }
        const int ok = dia.okabbruchzeile(36, 0, "&OK           ", 150, "&Abbruch      ");
        if (!auswahl) {
            neu = dia.add(300, 36, "&neu laden    ", dialogart::ok, 0);
            dia.setzeaktiv(neu, frei != 0);
            loeschen = dia.add(450, 36, "&loschen      ", dialogart::ok, 0);
            dia.setzeaktiv(loeschen, vorwahl > 2);
            dia.swapaktivlistcombo(eintrag, 4, 25, loeschen);
        }
        const int w = dia.doit(false);
        // With texts selected, the load and delete buttons are not made and keep number 0; the
        // test on k stops a result of 0 from matching them.
        const auto ist = [w](int k) { return k != 0 && w == k; };
        const int e = dia.getlistcombosel(eintrag);
        // The list position is 1-based, the vector 0-based: if slots holds 1, 2, 5, position 3
        // gives slot 5. No valid position gives slot 1.
        const int slot = e >= 1 && e <= static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(e - 1)] : 1;
        if (ist(ok)) {
            if (e > 1) {
                vorlagen.aktchsetnr = 1;
            }
            if (auswahl) {
                textesetzen(slot);
            } else {
                vorlagen.aktchsetnr = slot;
            }
            break;
        }
        if (ist(loeschen)) {
            if (mymessagebox("Bestätigen", "Zeichensatz löschen ?|", "ja      |nein    |", 1, false) != 1) {
                continue;
            }
            // Slots 1 and 2 are never released here, whatever the button's state.
            if (slot > 2 && zeichensatzfreigeben(slot)) {
                neumalen = true;
            }
            vorlagen.aktchsetnr = 1;
            continue;
        }
        if (ist(neu) && frei != 0) {
            const int art = mymessagebox("Bestätigen", "Welche Art Zeichensatz laden ?|", "Windows |Vektor  |Abbruch |", 1,
                                         false);
            const auto f = static_cast<std::size_t>(frei);
            if (art == 1) {
                // The load stands on the left so that it runs even when neumalen is already true.
                neumalen = windowsschriftladen(hhwnd_, frei) || neumalen;
            } else if (art == 2) {
                // Works on copies, so a cancelled dialog or a failed load keeps the slot's
                // remembered folder and file.
                std::string o = ordner[f], d = datei[f];
                if (oeffnendialog(o, d) && ladecharset(true, frei, d)) {
                    ordner[f] = o;
                    datei[f] = d;
                }
            }
            continue;
        }
        break;
    }
    if (neumalen) {
        zeichnungsumgebung->ansichtneuzeichnen();
    }
}
