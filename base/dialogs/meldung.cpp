#include "base/dialogs/meldung.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"

namespace {

// The pieces before the first n "|"; text after the last "|" is dropped.
std::vector<std::string> stuecke(std::string_view text, size_t n) {
    std::vector<std::string> s;
    size_t anfang = 0;
    for (size_t p = text.find('|'); p != std::string_view::npos && s.size() < n; p = text.find('|', anfang)) {
        // At most the builder's text limit: a longer line (a pasted text, a deep
        // path) is cut rather than losing the message.
        s.emplace_back(utf16anfang(text.substr(anfang, p - anfang), diazuvomaxtext));
        anfang = p + 1;
    }
    return s;
}

// A label without "&": its leading blanks move to the end and "&" goes in
// front, so the first letter is the access key.
std::string knopftext(const std::string& label) {
    if (label.empty() || label.find('&') != std::string::npos) {
        return label;
    }
    size_t n = label.find_first_not_of(' ');
    if (n == std::string::npos) {
        n = 0;
    }
    std::string t(1, '&');
    t.append(label, n, std::string::npos);
    t.append(n, ' ');
    return t;
}

}  // namespace

void meldungok(std::string_view titel, std::string_view text) {
    std::string zeilen(text);
    if (zeilen.empty() || zeilen.back() != '|') {
        zeilen += '|';                          // the last line too needs its end mark
    }
    mymessagebox(titel, zeilen, "OK      |", 1, false);
}

int mymessagebox(std::string_view caption, std::string_view lines, std::string_view buttons, int vorgabe,
                 bool notranslate) {
    return mymessageboxdirekt(caption, lines, buttons, vorgabe, notranslate);
}

int mymessageboxdirekt(std::string_view caption, std::string_view lines, std::string_view buttons, int vorgabe,
                       bool notranslate) {
    if (laufenderdialog != nullptr) {
        return vorgabe;                         // its items must not be overwritten
    }
    // Translated here as a whole, once: the lines and buttons go to the
    // builder as shown.
    const auto zeigen = [notranslate](std::string_view t) {
        return notranslate ? ohnenamenmarken(t) : uebersetze(t, 5, 2);
    };
    const std::string titel = zeigen(caption), text = zeigen(lines), knoepfe = zeigen(buttons);
    std::vector<std::string> zeilen;
    for (const std::string& z : stuecke(text, 4)) {
        // A line wider than the screen (a deep path) in rows that fit it.
        for (std::string& r : hauptdialog.zeilenteilen(z)) {
            zeilen.push_back(std::move(r));
        }
    }
    std::vector<std::string> labels = stuecke(knoepfe, 3);
    long long breite = 0;
    for (const std::string& z : zeilen) {
        breite = std::max<long long>(breite, utf16laenge(z));
    }
    breite = (breite + 4) * 8;

    tdiazuvo& d = hauptdialog;
    d.init(geraetezustand.ansichtfenster, titel, 1);
    d.translate_me = false;
    int y = 80;
    for (const std::string& z : zeilen) {
        if (!z.empty()) {
            d.add(40, y, z, dialogart::text, 1);
            y += 20;
        }
    }
    const int anzahl = static_cast<int>(labels.size());
    long long summe = 0;
    for (std::string& l : labels) {
        l = knopftext(l);
        summe += utf16laenge(l);
    }
    const long long h = (summe + 4LL * (anzahl - 1)) * 8;
    if (breite < h) {
        breite = h + 32;
    }
    long long x = (breite - h) / 2;
    y += 10;
    const int standard = std::abs(vorgabe);
    int erster = 0;
    for (int j = 1; j <= anzahl; ++j) {
        const int art = j == standard ? 8 : (anzahl == 3 && j < 3) ? 9 : 7;
        const std::string& l = labels[static_cast<size_t>(j - 1)];
        const int n = d.add(static_cast<int>(x), y, l, art, 1);
        if (j == 1) {
            erster = n;
        }
        x += (utf16laenge(l) + 4LL) * 8;
    }
    if (anzahl > 0) {
        d.schliesselement = d.anz;              // the close box and Esc answer the last button
    }
    const int k = d.doit(false);
    if (k < 0) {
        return k;                               // no box could be shown
    }
    if (d.keincancelbutton) {
        return 1;
    }
    if (erster <= 0 || k < erster || k > d.anz) {
        return dialognichterzeugt;
    }
    return anzahl + k - d.anz;
}

bool intabfrage(tfensterid parent, std::string_view title, std::string_view prompt, std::int32_t& value, int width,
                std::int32_t mymin, std::int32_t mymax, int sc) {
    const std::string frage = sc == 0 ? uebersetze(prompt, 5, 2) : std::string(prompt);
    for (;;) {
        if (laufenderdialog != nullptr) {
            return false;                       // hauptdialog is busy: nothing can be asked
        }
        tdiazuvo& d = hauptdialog;
        d.init(parent, title, sc);
        d.add(0, 0, frage, dialogart::text, 1);
        // The field takes the 32-bit range, so every value the limits allow can be entered.
        const int feld = d.addlongint(geraetezustand.dialogbasisbreite * (utf16laenge(frage) + 3), 0,
                                      ganzzahltext(value, width), dialogart::ganzzahlfeld);
        const int ok = d.okabbruchzeile(40, 0, "&OK       ", 159, "&Abbruch  ");
        if (feld == 0 || d.doit(false) != ok) {
            return false;                       // cancelled, closed or not shown
        }
        std::int32_t n = 0;
        d.getlint(feld, n);
        if (n < mymin) {
            dialogfehlermeldung(uebersetzedialog("Zahl ist zu klein !") + "\r" + uebersetzedialog("minimal") + " = " +
                                ganzzahltext(mymin, 1));
            continue;
        }
        if (n > mymax) {
            dialogfehlermeldung(uebersetzedialog("Zahl ist zu groß !") + "\r" + uebersetzedialog("maximal") + " = " +
                                ganzzahltext(mymax, 1));
            continue;
        }
        value = n;
        return true;
    }
}
