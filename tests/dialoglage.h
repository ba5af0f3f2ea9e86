#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/textcodec.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/dialogschriften.h"
#include "platform/headless/system.h"

// What a user finds cut, hidden, off the screen or left empty in a dialog
// the headless recorder ran, read from its template in dialog units: every
// item inside the dialog, no two items over each other, frames around whole
// items below their caption, the caption whole, every label, button and caption as wide as its
// text, the dialog on a 1024 x 768 screen, no dialog or frame much wider
// than what it holds. A text is as wide as the recorder's measured font
// draws it (theadlessdialoge::schriftbilder), in a font without such a
// table as many average characters as it has.
namespace dialoglage {

constexpr std::uint16_t knopfklasse = 0x0080, textklasse = 0x0082, comboklasse = 0x0085;

// The average character is four dialog units wide and eight high. Room a
// text needs beside itself: the box of a check box or radio button, the
// border of a button, the indent of a frame's caption.
constexpr int zeichenbreite = 4, zeichenhoehe = 8, kreuzbreite = 12, knopfrand = 4, rahmeneinzug = 8;
// Room of a frame's caption line above the items it holds.
constexpr int rahmenkopf = 8;
// A closed combo box is one row of the builder high; its template height
// holds the opened list.
constexpr int combohoehe = 13;
// The screen a dialog must fit: 1024 x 768 at the base units of the
// measured font, or else the builder's largest (8 x 16 pixels, so one
// dialog unit is two pixels), with a window border of 3 pixels and a
// caption of 20.
constexpr int schirmbreite = 1024, schirmhoehe = 768, fensterrand = 3, fensterkopf = 20;
// Empty room a dialog or frame may keep beside what it holds, in average
// characters.
constexpr int leerzeichenerlaubt = 16;
// The caption's room beside its text in dialog units: the headless
// pixels at two pixels a unit.
constexpr int titelrand = theadlessdialoge::titelrand / 2;

inline bool rahmen(const rsteuerelement& e) { return e.klasse == knopfklasse && (e.stil & 0x0F) == 0x07; }
inline bool druckknopf(const rsteuerelement& e) { return e.klasse == knopfklasse && (e.stil & 0x0F) <= 0x01; }
inline bool kreuzfeld(const rsteuerelement& e) {
    const std::uint32_t art = e.stil & 0x0F;
    return e.klasse == knopfklasse && art >= 0x02 && art <= 0x06;
}

// Characters drawn: "&" marks the next one, "&&" draws one.
inline int gezeichnetezeichen(const std::string& t) {
    const std::u16string u = utf8zuutf16(t, tfehlerbyte::ersatzzeichen);
    int n = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        if (u[i] == u'&' && i + 1 < u.size()) {
            ++i;
        }
        ++n;
    }
    return n;
}

// Widths in the dialog's units: a text in the dialog's font, each
// character its own advance where the recorder holds the font's table, at
// that font's base units; else four units a character.
class tmass {
public:
    explicit tmass(const rdialoglauf& l, const theadlessdialoge* messer = nullptr) {
        if (messer == nullptr) {
            return;
        }
        bild_ = suchen(*messer, {l.schrift, l.schriftgroesse});
        // The headless caption is measured in the template's font
        // (theadlessdialoge::titelbreite).
        if (!messer->schriftbilder.empty()) {
            titelbild_ = &messer->schriftbilder.front();
        }
    }
    int text(const std::string& t) const {
        return bild_ != nullptr ? einheiten(pixel(*bild_, t)) : zeichenbreite * gezeichnetezeichen(t);
    }
    // The caption with the room of the close box and the indent.
    int titel(const std::string& t) const {
        if (bild_ == nullptr || titelbild_ == nullptr) {
            return zeichenbreite * gezeichnetezeichen(t) + titelrand;
        }
        return einheiten(pixel(*titelbild_, t) + theadlessdialoge::titelrand);
    }
    // Pixels of a width and a height in dialog units: at the measured
    // font's base units, else at the builder's largest (two a unit).
    int pixelbreite(int einheiten) const {
        return bild_ != nullptr ? (einheiten * bild_->mass.zeichenbreite + 3) / 4 : 2 * einheiten;
    }
    int pixelhoehe(int einheiten) const {
        return bild_ != nullptr ? (einheiten * bild_->mass.zeichenhoehe + 7) / 8 : 2 * einheiten;
    }

private:
    static const rdialogschriftbild* suchen(const theadlessdialoge& d, const rdialogschrift& s) {
        const auto klein = [](std::string t) {
            for (char& c : t) {
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
            return t;
        };
        for (const rdialogschriftbild& b : d.schriftbilder) {
            if (klein(b.schrift.name) == klein(s.name) && b.schrift.punkte == s.punkte) {
                return &b;
            }
        }
        return nullptr;
    }
    static int pixel(const rdialogschriftbild& b, const std::string& t) {
        const std::u16string u = utf8zuutf16(t, tfehlerbyte::ersatzzeichen);
        int w = 0;
        for (size_t i = 0; i < u.size(); ++i) {
            if (u[i] == u'&' && i + 1 < u.size()) {
                ++i;
            }
            w += b.breite(u[i]);
        }
        return w;
    }
    int einheiten(int pixel) const {
        const int b = bild_->mass.zeichenbreite;
        return (4 * pixel + b - 1) / b;
    }
    const rdialogschriftbild* bild_ = nullptr;
    const rdialogschriftbild* titelbild_ = nullptr;
};

struct rflaeche {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool schneidet(const rflaeche& f) const {
        return links < f.rechts && f.links < rechts && oben < f.unten && f.oben < unten;
    }
    bool enthaelt(const rflaeche& f) const {
        return links <= f.links && f.rechts <= rechts && oben <= f.oben && f.unten <= unten;
    }
};

// The control's box.
inline rflaeche flaeche(const rsteuerelement& e) {
    const int hoehe = e.klasse == comboklasse ? std::min(e.cy, combohoehe) : e.cy;
    return {e.x, e.y, e.x + e.cx, e.y + hoehe};
}

// What the control draws: a label its text line from the top of its box, a
// check box its box and text line across the middle; other controls fill
// their box. Labels are given boxes taller and wider than their text, and
// rows of them stand closer than their boxes are high.
inline rflaeche inhalt(const rsteuerelement& e, const tmass& m) {
    rflaeche f = flaeche(e);
    const int n = m.text(e.text);
    if (e.klasse == textklasse) {
        f.rechts = std::min(f.rechts, f.links + n);
        f.unten = std::min(f.unten, f.oben + zeichenhoehe);
    } else if (kreuzfeld(e)) {
        const int mitte = (f.oben + f.unten) / 2;
        f.rechts = std::min(f.rechts, f.links + kreuzbreite + n);
        f.oben = std::max(f.oben, mitte - zeichenhoehe / 2 - 1);
        f.unten = std::min(f.unten, mitte + zeichenhoehe / 2 + 1);
    }
    return f;
}

inline std::string name(const rsteuerelement& e) { return "\"" + e.text + "\" (" + std::to_string(e.id) + ")"; }

// messer: the recorder that ran the dialog, whose measured fonts judge its
// texts; null: every character at the average width.
inline std::vector<std::string> lagefehler(const rdialoglauf& l, const theadlessdialoge* messer = nullptr) {
    std::vector<std::string> f;
    const tmass m(l, messer);
    if (m.pixelbreite(l.cx) + 2 * fensterrand > schirmbreite ||
        m.pixelhoehe(l.cy) + 2 * fensterrand + fensterkopf > schirmhoehe) {
        f.push_back("larger than the screen: " + std::to_string(l.cx) + " x " + std::to_string(l.cy));
    }
    // The caption, with the room of the close box and the indent
    // (theadlessdialoge::titelrand pixels).
    const int titel = m.titel(l.titel);
    if (titel > l.cx) {
        f.push_back("caption cut: \"" + l.titel + "\" needs " + std::to_string(titel) + " in " + std::to_string(l.cx));
    }
    const rflaeche dialog{0, 0, l.cx, l.cy};
    std::vector<const rsteuerelement*> sichtbar;
    for (const rsteuerelement& e : l.elemente) {
        if (e.cx > 0 && e.cy > 0) {
            sichtbar.push_back(&e);
        }
    }
    for (const rsteuerelement* e : sichtbar) {
        if (!dialog.enthaelt(flaeche(*e))) {
            f.push_back("outside the dialog: " + name(*e));
        }
        int rand = -1;
        if (e->klasse == textklasse) {
            rand = 0;
        } else if (rahmen(*e)) {
            rand = rahmeneinzug;
        } else if (kreuzfeld(*e)) {
            rand = kreuzbreite;
        } else if (e->klasse == knopfklasse) {
            rand = knopfrand;
        }
        if (rand >= 0 && !e->text.empty() && m.text(e->text) + rand > e->cx) {
            f.push_back("text cut: " + name(*e) + " in " + std::to_string(e->cx));
        }
    }
    for (size_t i = 0; i < sichtbar.size(); ++i) {
        for (size_t k = i + 1; k < sichtbar.size(); ++k) {
            const rsteuerelement& a = *sichtbar[i];
            const rsteuerelement& b = *sichtbar[k];
            if (!inhalt(a, m).schneidet(inhalt(b, m))) {
                continue;
            }
            if (rahmen(a) || rahmen(b)) {
                // Frames hold whole items below their caption, and nest.
                const rsteuerelement& r = rahmen(a) ? a : b;
                const rsteuerelement& d = rahmen(a) ? b : a;
                const rflaeche fr = flaeche(r), fd = inhalt(d, m);
                const bool drin = fr.enthaelt(fd) && (rahmen(d) || fd.oben >= fr.oben + rahmenkopf);
                if (drin || (rahmen(d) && fd.enthaelt(fr))) {
                    continue;
                }
            }
            f.push_back("overlap: " + name(a) + " and " + name(b));
        }
    }
    // Push buttons one below the other at one left edge, each the only
    // push button of its row and less than a button's height below the one
    // before, form a column: one width.
    std::vector<const rsteuerelement*> knoepfe;
    for (const rsteuerelement* e : sichtbar) {
        const auto nebenan = [&](const rsteuerelement* n) {
            return n != e && druckknopf(*n) && n->y < e->y + e->cy && e->y < n->y + n->cy;
        };
        if (druckknopf(*e) && std::none_of(sichtbar.begin(), sichtbar.end(), nebenan)) {
            knoepfe.push_back(e);
        }
    }
    std::sort(knoepfe.begin(), knoepfe.end(), [](const rsteuerelement* a, const rsteuerelement* b) {
        return a->x != b->x ? a->x < b->x : a->y < b->y;
    });
    for (size_t i = 1; i < knoepfe.size(); ++i) {
        const rsteuerelement& a = *knoepfe[i - 1];
        const rsteuerelement& b = *knoepfe[i];
        if (a.x == b.x && b.y - (a.y + a.cy) < a.cy && a.cx != b.cx) {
            f.push_back("buttons of one column unequally wide: " + name(a) + " " + std::to_string(a.cx) + ", " +
                        name(b) + " " + std::to_string(b.cx));
        }
    }
    // Empty room at the right, beside what the dialog holds: its items and
    // the captions of its frames. A frame holds nothing itself: one that
    // reaches much further than the rest is wider than what it holds (frames
    // of one width above each other reach as far as their widest content).
    const int erlaubt = leerzeichenerlaubt * zeichenbreite;
    int belegt = 0;
    for (const rsteuerelement* e : sichtbar) {
        const int rechts = rahmen(*e) ? e->x + m.text(e->text) + rahmeneinzug : inhalt(*e, m).rechts;
        belegt = std::max(belegt, rechts);
    }
    if (!sichtbar.empty() && l.cx - belegt > erlaubt) {
        f.push_back("wider than what it holds: " + std::to_string(l.cx - belegt) + " units empty");
    }
    for (const rsteuerelement* r : sichtbar) {
        if (rahmen(*r) && r->x + r->cx - belegt > erlaubt) {
            f.push_back("frame wider than what it holds: " + name(*r) + " " +
                        std::to_string(r->x + r->cx - belegt) + " units beyond");
        }
    }
    return f;
}

// The fonts a walk's dialogs are drawn in: natively the Wine rig's two
// setups as their tables give them, one walk each; under Wine the prefix's
// own fonts, once.
struct raufbau {
    const char* name;
    std::span<const rdialogschriftbild> schriften;
};
inline std::vector<raufbau> aufbauten(bool echt) {
    if (echt) {
        return {{"the prefix's fonts", {}}};
    }
    return {{"DejaVu", dejavudialogschriften()}, {"Liberation", liberationdialogschriften()}};
}

// A user's screen of 1024 x 768 for one scope, the builders measuring it as
// they do at start, and the recorder's measuring step finding every
// character of a font without a table as wide as the dialog font's
// average; the recorder's tables are put back at the end.
class tschirm {
public:
    tschirm(theadlesssystem& s, theadlessdialoge& d)
        : s_(s), d_(d), alt_(s.masse), altbreite_(d.zeichenbreite), altbilder_(d.schriftbilder) {
        setzen({schirmbreite, schirmhoehe - 30, schirmbreite, schirmhoehe - 30});
        d.zeichenbreite = 2 * zeichenbreite;
    }
    ~tschirm() {
        setzen(alt_);
        d_.zeichenbreite = altbreite_;
        d_.schriftbilder = altbilder_;
    }
    tschirm(const tschirm&) = delete;
    tschirm& operator=(const tschirm&) = delete;

private:
    void setzen(const rbildschirm& m) {
        s_.masse = m;
        hauptdialog.bildschirmmessen();
        zweitdialog.bildschirmmessen();
    }
    theadlesssystem& s_;
    theadlessdialoge& d_;
    rbildschirm alt_;
    int altbreite_;
    std::span<const rdialogschriftbild> altbilder_;
};

}  // namespace dialoglage
