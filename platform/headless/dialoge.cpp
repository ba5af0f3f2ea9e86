/*
 * Plays dialogs without a screen, following a script prepared beforehand. vorlagelesen turns the
 * binary template into the controls of an rdialoglauf, the dialog's callbacks work on them through
 * tsteuerung, and ausfuehren feeds in the steps of a queued tdialogantwort. What happened stays in
 * laeufe for later inspection. Modeless windows live in nichtmodale and get their events from
 * nachrichtenpumpen, one batch for each call. Answers and batches are taken from the front of
 * their queues, so they must be queued in the order in which the dialogs will ask for them.
 */
#include "platform/headless/dialoge.h"

#include "base/textcodec.h"

namespace {

// Reads the template with every offset checked against its size.
class tleser {
public:
    // Keeps a reference to the bytes, so the vector must outlive the reader and must not change
    // meanwhile.
    explicit tleser(const std::vector<std::uint8_t>& v) : v_(v) {}
    bool ok = true;
    size_t pos = 0;
    std::uint16_t wort() {
        // Past the end the position stays put, ok turns false for good and 0 is returned. Callers
        // can therefore read on and test ok once at the end.
        if (pos + 2 > v_.size()) {
            ok = false;
            return 0;
        }
        // Low byte first: the bytes 34 12 give 0x1234.
        const auto w = static_cast<std::uint16_t>(v_[pos] | (v_[pos + 1] << 8));
        pos += 2;
        return w;
    }
    std::uint32_t dwort() {
        // Read in a statement of its own because the low word comes first in the data; within one
        // expression the order of the two calls would not be fixed.
        const std::uint32_t lo = wort();
        return lo | (static_cast<std::uint32_t>(wort()) << 16);
    }
    // Positions may be negative, so the word is reinterpreted with its sign: 0xFFFF becomes -1.
    int kurz() { return static_cast<std::int16_t>(wort()); }
    // Rounds up to the next multiple of four, counted from the start of the template: 5 becomes 8,
    // and 8 stays 8.
    void ausrichten() { pos = (pos + 3) & ~static_cast<size_t>(3); }
    std::string text() {
        std::u16string einheiten;
        for (std::uint16_t w = wort(); ok && w != 0; w = wort()) {
            einheiten += static_cast<char16_t>(w);
        }
        return utf16zuutf8(einheiten);
    }
    // A class or menu field: an atom after 0xFFFF, else a text.
    std::uint16_t atomodertext(std::string& t) {
        const std::uint16_t w = wort();
        if (w == 0xFFFF) {
            return wort();
        }
        if (w == 0) {
            return 0;
        }
        // The word just read was already the first character, so it is put back for text to read
        // again.
        pos -= 2;
        t = text();
        return 0;
    }
private:
    const std::vector<std::uint8_t>& v_;
};

// What a dialog's callbacks see in place of real controls: reads and writes go straight to the
// rsteuerelement entries of one run, and sounds, messages and drawings are noted there. It holds
// references only and must not outlive the run or the ablauf.
class tsteuerung : public tdialogsteuerung {
public:
    tsteuerung(rdialoglauf& lauf, tdialogablauf& ablauf) : lauf_(lauf), ablauf_(ablauf) {}

    tfensterid fenster() override { return tfensterid{}; }
    std::string text(int id) override { return el(id).text; }
    void settext(int id, std::string_view text) override { el(id).text = std::string(text); }
    bool angekreuzt(int id) override { return el(id).angekreuzt; }
    void ankreuzen(int id, bool an) override { el(id).angekreuzt = an; }
    bool freigegeben(int id) override { return el(id).frei; }
    void freigeben(int id, bool an) override { el(id).frei = an; }
    void listehinzu(int id, std::string_view e) override { el(id).eintraege.emplace_back(e); }
    int listeauswahl(int id) override { return el(id).auswahl; }
    void listewaehlen(int id, int index) override { waehlen(el(id), index, false); }
    void combohinzu(int id, std::string_view e) override { el(id).eintraege.emplace_back(e); }
    int comboauswahl(int id) override { return el(id).auswahl; }
    void combowaehlen(int id, int index) override { waehlen(el(id), index, true); }
    void textauswahl(int id, int& anfang, int& ende) override {
        anfang = el(id).selanfang;
        ende = el(id).selende;
    }
    // Selects the whole text along with the focus. Selection bounds are counted with utf8zeichen,
    // not in bytes.
    void fokus(int id) override {
        lauf_.fokus = id;
        rsteuerelement& e = el(id);
        e.selanfang = 0;
        e.selende = utf8zeichen(e.text);
    }
    void schreibmarkeansende(int id) override {
        rsteuerelement& e = el(id);
        e.selanfang = e.selende = utf8zeichen(e.text);
    }
    void endtaste() override { ++lauf_.endtasten; }
    void befehl(int id) override {
        // Runs the callback at once, nested in the caller. Once the dialog has ended, commands are
        // dropped.
        if (!lauf_.beendet) {
            ablauf_.beibefehl(*this, id);
        }
    }
    void beenden(int ergebnis) override {
        // The first result wins; a later call changes nothing.
        if (!lauf_.beendet) {
            lauf_.beendet = true;
            lauf_.ergebnis = ergebnis;
        }
    }
    void meldung(std::string_view titel, std::string_view text, tmeldungssymbol, tfensterid besitzer) override {
        // Both lists grow together, so the owner of a message stands at the same index as its
        // text.
        lauf_.meldungen.push_back(std::string(titel) + "|" + std::string(text));
        lauf_.meldungsbesitzer.push_back(besitzer);
    }
    void piepen() override { ++lauf_.piepser; }
    void tastenabfangen(int id) override { el(id).abgefangen = true; }
    void tooltip(int id, std::string_view text) override { el(id).tooltip = std::string(text); }
    void farbrechteck(int id, int l, int o, int r, int u, rcolor_ext farbe) override {
        lauf_.farbrechtecke.push_back({id, l, o, r, u, farbe});
    }
    void bildzeichnen(int, std::uintptr_t bild) override { lauf_.bilder.push_back(bild); }

    // The reference points into the run's elemente and holds only while that list is unchanged. A
    // write to an unknown id is lost, since the next unknown id resets leer_.
    rsteuerelement& el(int id) {
        if (rsteuerelement* e = lauf_.element(id)) {
            return *e;
        }
        return leer_ = rsteuerelement{};        // unknown ids act on a throw-away control
    }

private:
    static void waehlen(rsteuerelement& e, int index, bool combo) {
        // An index outside the entries clears the selection: with three entries 2 is kept, while 3
        // and -1 both give -1. In a combo box a valid choice also replaces the text, and clearing
        // leaves the old text standing.
        e.auswahl = (index >= 0 && index < static_cast<int>(e.eintraege.size())) ? index : -1;
        if (combo && e.auswahl >= 0) {
            e.text = e.eintraege[static_cast<size_t>(e.auswahl)];
        }
    }
    rdialoglauf& lauf_;
    tdialogablauf& ablauf_;
    rsteuerelement leer_;
};

}  // namespace

// With duplicate ids the first control in template order answers, and the later ones cannot be
// reached by id.
rsteuerelement* rdialoglauf::element(int id) {
    for (rsteuerelement& e : elemente) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

// Reads the fields strictly in their stored order, so even unused ones must be consumed or
// everything after them shifts. On false, lauf may already be partly filled.
bool vorlagelesen(const std::vector<std::uint8_t>& v, rdialoglauf& lauf) {
    tleser l(v);
    lauf.stil = l.dwort();
    l.dwort();
    const int anzahl = l.wort();
    lauf.x = l.kurz();
    lauf.y = l.kurz();
    lauf.cx = l.kurz();
    lauf.cy = l.kurz();
    std::string unbenutzt;
    l.atomodertext(unbenutzt);                 // menu
    l.atomodertext(unbenutzt);                 // class
    lauf.titel = l.text();
    // Size and face name are present only when this bit is set; reading them without it would eat
    // into the first control.
    if (lauf.stil & 0x40) {                    // DS_SETFONT
        lauf.schriftgroesse = l.wort();
        lauf.schrift = l.text();
    }
    for (int i = 0; i < anzahl && l.ok; ++i) {
        // Each control starts on a four-byte boundary, while the texts before it can end on any
        // even offset.
        l.ausrichten();
        rsteuerelement e;
        e.stil = l.dwort();
        l.dwort();
        e.x = l.kurz();
        e.y = l.kurz();
        e.cx = l.kurz();
        e.cy = l.kurz();
        e.id = l.wort();
        std::string klassenname;
        e.klasse = l.atomodertext(klassenname);
        std::string titel;
        const std::uint16_t w = l.wort();
        // The title can be a number instead of a text. The number is consumed to keep the position
        // right, and the control's text stays empty.
        if (w == 0xFFFF) {
            l.wort();
        } else if (w != 0) {
            l.pos -= 2;
            titel = l.text();
        }
        e.text = titel;
        const std::uint16_t extra = l.wort();
        // Skips the control's own data by its length in bytes. This can carry the position past
        // the end: the next read then fails, and after the last control the comparison in the
        // return does.
        l.pos += extra;
        e.frei = (e.stil & 0x08000000) == 0;
        lauf.elemente.push_back(e);
    }
    return l.ok && l.pos <= v.size();
}

// Like the builders below, it appends one step and returns the object itself, so calls can be
// chained; ausfuehren plays the steps in the order they were added.
tdialogantwort& tdialogantwort::text(int id, std::string t) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::text;
    s.id = id;
    s.text = std::move(t);
    schritte.push_back(s);
    return *this;
}

tdialogantwort& tdialogantwort::kreuz(int id, bool an) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::kreuz;
    s.id = id;
    s.wert = an ? 1 : 0;
    schritte.push_back(s);
    return *this;
}

// The index is checked only when played: one outside the control's entries then clears the
// selection, and the command is still sent.
tdialogantwort& tdialogantwort::auswahl(int id, int index) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::auswahl;
    s.id = id;
    s.wert = index;
    schritte.push_back(s);
    return *this;
}

tdialogantwort& tdialogantwort::klick(int id) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::klick;
    s.id = id;
    schritte.push_back(s);
    return *this;
}

tdialogantwort& tdialogantwort::markierung(int id, int anfang, int ende) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::markierung;
    s.id = id;
    s.wert = anfang;
    s.wert2 = ende;
    schritte.push_back(s);
    return *this;
}

// Has an effect only if the dialog asked for this control's keys with tastenabfangen; otherwise
// ausfuehren passes over the step.
tdialogantwort& tdialogantwort::taste(int id, tdialogtaste t, bool umschalt) {
    rdialogschritt s;
    s.art = rdialogschritt::tart::taste;
    s.id = id;
    s.taste = t;
    s.umschalt = umschalt;
    schritte.push_back(s);
    return *this;
}

tdialogantwort& tdialogantwort::rechtsklick() {
    rdialogschritt s;
    s.art = rdialogschritt::tart::rechtsklick;
    schritte.push_back(s);
    return *this;
}

int theadlessdialoge::ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid, tdialogablauf& ablauf) {
    laeufe.emplace_back();
    rdialoglauf& lauf = laeufe.back();
    lauf.vorlage.assign(vorlage.begin(), vorlage.end());
    // The run is already in laeufe at this point, so a dialog that could not be created leaves a
    // trace there too. None of the callbacks are called in that case.
    if (erzeugenscheitert || !vorlagelesen(lauf.vorlage, lauf)) {
        lauf.ergebnis = dialognichterzeugt;
        return dialognichterzeugt;
    }
    tsteuerung s(lauf, ablauf);
    // Initialising comes before an answer is taken. A dialog opened from within beiinit therefore
    // uses up the front answer first, and this one gets the next.
    ablauf.beiinit(s);
    ablauf.beimalen(s);
    tdialogantwort antwort;
    if (!antworten.empty()) {
        antwort = std::move(antworten.front());
        // Removed before the steps are played, so that a dialog opened by one of them finds its
        // own answer at the front.
        antworten.pop_front();
    } else if (vorgabeknoepfe > 0) {
        // Without a queued answer, the first enabled default button is pressed, judged by its
        // state after beiinit. The low four bits of the style give the kind of button, so
        // 0x50010001 matches. The budget shrinks only when such a button is found.
        for (const rsteuerelement& e : lauf.elemente) {
            // A push button of the style BS_DEFPUSHBUTTON.
            if (e.klasse == 0x0080 && (e.stil & 0x0F) == 0x01 && e.frei) {
                --vorgabeknoepfe;
                antwort.klick(e.id);
                break;
            }
        }
    }
    for (const rdialogschritt& schritt : antwort.schritte) {
        // Tested before each step, since any callback may end the dialog, beiinit included. The
        // remaining steps are then dropped.
        if (lauf.beendet) {
            break;
        }
        using tart = rdialogschritt::tart;
        switch (schritt.art) {
        case tart::text:
            s.el(schritt.id).text = schritt.text;
            // Behaves like typed input: the caret ends up behind the new text before the dialog
            // hears of the change.
            s.schreibmarkeansende(schritt.id);
            ablauf.beibefehl(s, schritt.id);
            break;
        case tart::kreuz:
            s.el(schritt.id).angekreuzt = schritt.wert != 0;
            ablauf.beibefehl(s, schritt.id);
            break;
        case tart::auswahl: {
            rsteuerelement& e = s.el(schritt.id);
            const bool combo = e.klasse == 0x0085;
            if (combo) s.combowaehlen(schritt.id, schritt.wert); else s.listewaehlen(schritt.id, schritt.wert);
            ablauf.beibefehl(s, schritt.id);
            break;
        }
        case tart::klick:
            ablauf.beibefehl(s, schritt.id);
            break;
        case tart::markierung:
            // Sets the selection silently; unlike the steps above, it sends the dialog no command.
            s.el(schritt.id).selanfang = schritt.wert;
            s.el(schritt.id).selende = schritt.wert2;
            break;
        case tart::taste:
            if (s.el(schritt.id).abgefangen) {
                ablauf.beitaste(s, schritt.id, schritt.taste, schritt.umschalt);
            }
            break;
        case tart::rechtsklick:
            ablauf.beirechtsklick(s);
            break;
        }
    }
    // The script ran out while the dialog was still open. The special result lets the caller tell
    // this from a real one.
    if (!lauf.beendet) {
        lauf.ergebnis = dialogohneantwort;
    }
    return lauf.ergebnis;
}

// Returns the first entry whose font compares equal. On nullptr the callers fall back to the
// general values schriftmass and zeichenbreite.
const rdialogschriftbild* theadlessdialoge::schriftbild(const rdialogschrift& schrift) const {
    for (const rdialogschriftbild& b : schriftbilder) {
        if (b.schrift == schrift) {
            return &b;
        }
    }
    return nullptr;
}

bool theadlessdialoge::schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) {
    if (!messbar) {
        return false;
    }
    // Each successful request is noted, repeats included, so a test can see which fonts were asked
    // for.
    gemesseneschriften.push_back(schrift);
    const rdialogschriftbild* bild = schriftbild(schrift);
    mass = bild != nullptr ? bild->mass : schriftmass;
    return true;
}

bool theadlessdialoge::textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) {
    if (!messbar) {
        return false;
    }
    const rdialogschriftbild* bild = schriftbild(schrift);
    // "&" marks the next character and is not drawn; "&&" draws one.
    breite = 0;
    // Widths are added per UTF-16 unit, so a character outside the basic plane counts twice.
    // Invalid bytes are measured as the replacement character.
    const std::u16string u = utf8zuutf16(text, tfehlerbyte::ersatzzeichen);
    for (size_t i = 0; i < u.size(); ++i) {
        // With a width of 6 for each character, "&Ok" gives 12 and "A&&B" gives 18. An "&" at the
        // very end has nothing to mark and is measured itself.
        if (u[i] == u'&' && i + 1 < u.size()) {
            ++i;
        }
        breite += bild != nullptr ? bild->breite(u[i]) : zeichenbreite;
    }
    return true;
}

bool theadlessdialoge::titelbreite(std::string_view text, int& breite) {
    // The title is measured in the font of the first registered schriftbild, or in a default one
    // if there is none, and titelrand is added on top.
    if (!textbreite(text, schriftbilder.empty() ? rdialogschrift{} : schriftbilder.front().schrift, breite)) {
        return false;
    }
    breite += titelrand;
    return true;
}

bool theadlessdialoge::bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) {
    if (bild == 0) {
        return false;
    }
    breite = bildbreite;
    hoehe = bildhoehe;
    return true;
}

rnichtmodal* theadlessdialoge::nichtmodal(tfensterid f) {
    for (rnichtmodal& n : nichtmodale) {
        // Destroyed windows stay in the list but are no longer found, so calls using their old id
        // behave as for an unknown window.
        if (n.fenster == f && !n.zerstoert) {
            return &n;
        }
    }
    return nullptr;
}

tfensterid theadlessdialoge::nichtmodalerzeugen(std::span<const std::uint8_t> vorlage, tfensterid besitzer,
                                                tfensterablauf& ablauf) {
    rnichtmodal n;
    n.lauf.vorlage.assign(vorlage.begin(), vorlage.end());
    if (nichtmodalscheitert || !vorlagelesen(n.lauf.vorlage, n.lauf)) {
        return tfensterid{};
    }
    // Numbered by the length of the list: the first window is 0x5000, the second 0x5001. This
    // stays unique because zerstoeren marks entries and does not remove them.
    n.fenster = tfensterid{0x5000 + nichtmodale.size()};
    n.besitzer = besitzer;
    // Only the address is kept, so the ablauf must live as long as events can still be pumped to
    // this window.
    n.ablauf = &ablauf;
    n.x = 100 + static_cast<int>(nichtmodale.size());
    n.y = 200;
    nichtmodale.push_back(std::move(n));
    const tfensterid f = nichtmodale.back().fenster;
    // Called once the window is in the list, so the callback can already set texts or ask for the
    // position by its id.
    ablauf.beiinit(f);
    return f;
}

void theadlessdialoge::zerstoeren(tfensterid fenster) {
    if (rnichtmodal* n = nichtmodal(fenster)) {
        n->zerstoert = true;
    }
}

void theadlessdialoge::fenstertext(tfensterid fenster, int id, std::string_view text) {
    rnichtmodal* n = nichtmodal(fenster);
    if (n == nullptr) {
        return;
    }
    // Id 0 means the window's title; an id without a control is ignored.
    if (id == 0) {
        n->lauf.titel = std::string(text);
    } else if (rsteuerelement* e = n->lauf.element(id)) {
        e->text = std::string(text);
    }
}

bool theadlessdialoge::fensterposition(tfensterid fenster, int& x, int& y) {
    const rnichtmodal* n = nichtmodal(fenster);
    if (n == nullptr) {
        return false;
    }
    x = n->x;
    y = n->y;
    return true;
}

void theadlessdialoge::fensterfokus(tfensterid fenster) { fokusse.push_back(fenster); }

void theadlessdialoge::fensterfreigeben(tfensterid fenster, bool an) { freigaben.emplace_back(fenster, an); }

void theadlessdialoge::nachrichtenpumpen(tfensterid fenster, const bool& halt) {
    ++pumpen;
    if (pumpschritte.empty()) {
        return;
    }
    // Taken out of the queue before any callback runs, so a nested call from one of them continues
    // with the next batch and does not repeat this one.
    const std::vector<rfensterschritt> schritte = std::move(pumpschritte.front());
    pumpschritte.pop_front();
    for (const rfensterschritt& s : schritte) {
        // Looked up afresh for each step, because the previous callback may have destroyed the
        // window or added others. halt is a reference for the same reason: a callback can set it,
        // and the rest of the batch is then discarded.
        rnichtmodal* n = nichtmodal(fenster);
        if (halt || n == nullptr) {
            break;
        }
        switch (s.art) {
        case rfensterschritt::tart::befehl:      n->ablauf->beibefehl(fenster, s.id); break;
        case rfensterschritt::tart::schliessen:  n->ablauf->beischliessen(fenster); break;
        case rfensterschritt::tart::rechtsklick: n->ablauf->beirechtsklick(fenster); break;
        }
    }
}
