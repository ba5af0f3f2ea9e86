/*
 * Builds a window's menu bar from a description filled in beforehand. menuereset empties the
 * description, popups are then added one after another, and menuebauen turns them into a plan,
 * hands it to the platform and frees them. menuezustand.menuegebaut decides where a change goes:
 * until the build, enabling and disabling is noted in the description; afterwards it reaches the
 * live bar by command number. A further bar needs a menuereset first, otherwise menuebauen returns
 * at once.
 */
#include "base/dialogs/menue.h"

#include <algorithm>

#include "base/dialogs/uebersetzer.h"
#include "base/textcodec.h"
#include "base/zahltext.h"
#include "base/zuletzt.h"
#include "platform/plattform.h"

rmenuezustand menuezustand;

namespace {

std::string menuetext(std::string_view s) {
    return uebersetzedialog(s);
}

// Entries 1 to the length of the recent-file list.
std::vector<std::string> zuletztgeoeffnet() {
    // The length is clamped to the array, so a negative or oversized laenge cannot push the
    // iterators past its ends.
    const auto n = static_cast<std::size_t>(std::clamp(dateiliste.laenge, 0, static_cast<int>(dateiliste.eintraege.size())));
    return {dateiliste.eintraege.begin(), dateiliste.eintraege.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Menu texts are measured in characters, not UTF-8 bytes.
std::size_t zeichen(std::string_view s) {
    return static_cast<std::size_t>(utf8zeichen(s));
}

std::string_view getrimmt(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    // Without this exit a text of blanks alone would make substr start at npos and throw.
    if (a == std::string_view::npos) {
        return {};
    }
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool trenner(std::string_view knopf) {
    // Trimmed because popupanlegen puts a blank in front and pads behind: a stored " S     " still
    // counts as a separator.
    const auto t = getrimmt(knopf);
    return t == "S" || t == "Sepa";
}

bool gueltig(const tmenue& menue, int popup, int knopf) {
    // The null test stands last, once the index is known to be in range. After menuebauen it
    // fails, because the popups are freed.
    return popup >= 0 && popup <= maxmenuepopups && knopf >= 0 && knopf <= maxmenueknoepfe && menue.popups[popup];
}

}  // namespace

rmenu::rmenu() {
    for (int i = 1; i <= maxmenueknoepfe; ++i) {
        bchst[i] = 255;
        able[i] = true;
    }
}

void menuereset(tmenue& menue) {
    menuezustand.menuegebaut = false;
    // Until a first bar has been built, a reset also blanks the recent files; later resets leave
    // the list alone.
    if (menuezustand.erstesmenue) {
        const int n = std::clamp(dateiliste.laenge, 0, static_cast<int>(dateiliste.eintraege.size()));
        for (int i = 0; i < n; ++i) {
            dateiliste.eintraege[static_cast<std::size_t>(i)].clear();
        }
    }
    menue.anzahl = 0;
    for (auto& p : menue.popups) {
        p.reset();
    }
    menue.popups[0] = std::make_unique<rmenu>();
}

namespace {

// The popup of the items (texts as shown), each a leading blank and padded
// to the widest, the title counted.
void popupanlegen(tmenue& menue, std::string_view titel, const std::vector<rmenuepunkt>& punkte) {
    // More popups than the description holds are left out.
    if (menue.anzahl >= maxmenuepopups) {
        return;
    }
    // anzahl grows before the popup is stored, so the first one lands at index 1 and record 0
    // stays the spare.
    ++menue.anzahl;
    auto p = std::make_unique<rmenu>();
    p->titel = titel;
    // Title "Datei" gives 5, item "Neu" becomes " Neu" with 4 and "Beenden" becomes " Beenden"
    // with 8; the width is 8, so " Neu" later gets 4 blanks.
    std::size_t breite = zeichen(p->titel);
    for (const auto& punkt : punkte) {
        // Items beyond the popup's capacity are left out.
        if (p->anzknoepfe >= maxmenueknoepfe) {
            break;
        }
        const int j = ++p->anzknoepfe;
        std::string& k = p->knoepfe[j];
        k.assign(1, ' ');
        k += punkt.text;
        p->nummern[j] = punkt.nummer;
        p->able[j] = punkt.aktiv;
        breite = std::max(breite, zeichen(k));
    }
    for (int j = 1; j <= p->anzknoepfe; ++j) {
        std::string& k = p->knoepfe[j];
        // breite is the maximum over these same texts, so the unsigned subtraction cannot wrap.
        k.append(breite - zeichen(k), ' ');
    }
    menue.popups[menue.anzahl] = std::move(p);
}

// The item of command nummer: its popup and place.
bool punktfinden(const tmenue& menue, int nummer, int& popup, int& knopf) {
    // The first match in popup order wins if a number occurs twice; without a match popup and
    // knopf stay untouched.
    for (int k = 1; k <= menue.anzahl; ++k) {
        if (!menue.popups[k]) {
            continue;
        }
        for (int j = 1; j <= menue.popups[k]->anzknoepfe; ++j) {
            if (menue.popups[k]->nummern[j] == nummer) {
                popup = k;
                knopf = j;
                return true;
            }
        }
    }
    return false;
}

// The command number of item (popup, knopf); popup x 100 + knopf where
// the description holds no such item.
int nummervon(const tmenue& menue, int popup, int knopf) {
    if (gueltig(menue, popup, knopf) && knopf >= 1 && knopf <= menue.popups[popup]->anzknoepfe) {
        return menue.popups[popup]->nummern[knopf];
    }
    // Popup 2, item 3 gives 203, the numbering menuepopup uses. Once the popups are freed this is
    // the path taken, so items with numbers of their own are then addressed through the
    // befehlsmenue functions.
    return popup * 100 + knopf;
}

// An item translated with its "|", which goes again.
std::string menuepunkttext(std::string_view knopf) {
    std::string t(knopf);
    t += '|';
    t = menuetext(t);
    if (const auto s = t.find('|'); s != std::string::npos) {
        t.erase(s, 1);
    }
    return t;
}

}  // namespace

void menuepopup(tmenue& menue, std::string_view titel, std::string_view knoepfe) {
    // The list is looked up in one piece first, marks included; a result equal to the input counts
    // as untranslated.
    std::string liste = menuetext(knoepfe);
    if (liste == knoepfe) {
        // No translation of the whole list: each item by itself.
        liste.clear();
        std::size_t a = 0;
        for (auto e = knoepfe.find('|'); e != std::string_view::npos; a = e + 1, e = knoepfe.find('|', a)) {
            liste += menuepunkttext(knoepfe.substr(a, e - a)) + "|";
        }
    }
    std::vector<rmenuepunkt> punkte;
    // popupanlegen raises anzahl only later, so the coming popup's index is worked out here.
    // Separators take a number too: in "Neu|S|Ende|" of popup 1, Ende is 103. Text after the last
    // "|" is dropped.
    const int popup = menue.anzahl + 1;
    std::size_t a = 0;
    for (auto e = liste.find('|'); e != std::string::npos; a = e + 1, e = liste.find('|', a)) {
        const int j = static_cast<int>(punkte.size()) + 1;
        punkte.push_back({liste.substr(a, e - a), popup * 100 + j});
    }
    popupanlegen(menue, menuetext(titel), punkte);
}

void menuepopupmitnummern(tmenue& menue, std::string_view titel, const std::vector<rmenuepunkt>& punkte) {
    popupanlegen(menue, titel, punkte);
}

void menueaktivieren(tmenue& menue, int popup, int knopf, bool an) {
    // A built bar is changed directly; before that the wish waits in able until menuebauen replays
    // it.
    if (menuezustand.menuegebaut) {
        plattform.oberflaeche->menueaktivieren(menuezustand.menuehandle, nummervon(menue, popup, knopf), an);
        return;
    }
    if (gueltig(menue, popup, knopf)) {
        menue.popups[popup]->able[knopf] = an;
    }
}

void menuesperren(tmenue& menue, int popup, int knopf) {
    menueaktivieren(menue, popup, knopf, false);
}

void menuehaken(tmenue& menue, int popup, int knopf, bool an) {
    // Takes effect on a built bar alone; before the build the call leaves no trace, so ticks are
    // set after menuebauen.
    if (menuezustand.menuegebaut) {
        plattform.oberflaeche->menuehaken(menuezustand.menuehandle, nummervon(menue, popup, knopf), an);
    }
}

void befehlsmenueaktivieren(tmenue& menue, int nummer, bool an) {
    int popup = 0, knopf = 0;
    if (menuezustand.menuegebaut) {
        plattform.oberflaeche->menueaktivieren(menuezustand.menuehandle, nummer, an);
    } else if (punktfinden(menue, nummer, popup, knopf)) {
        menue.popups[popup]->able[knopf] = an;
    }
}

void befehlsmenuehaken(tmenue& /*menue*/, int nummer, bool an) {
    if (menuezustand.menuegebaut) {
        plattform.oberflaeche->menuehaken(menuezustand.menuehandle, nummer, an);
    }
}

std::vector<rmenuepopupplan> menueplan(const tmenue& menue, const std::vector<std::string>& dateien) {
    std::vector<rmenuepopupplan> plan;
    for (int k = 1; k <= menue.anzahl; ++k) {
        if (!menue.popups[k]) {
            continue;
        }
        const rmenu& p = *menue.popups[k];
        rmenuepopupplan popup;
        popup.titel = p.titel;
        for (int j = 1; j <= p.anzknoepfe; ++j) {
            std::string text = p.knoepfe[j];
            if (text.find("\\t") != std::string::npos) {
                // The padding goes first, or it would trail behind the text after the tab. The two
                // characters backslash and t then become one real tab.
                text.erase(text.find_last_not_of(' ') + 1);
                for (auto t = text.find("\\t"); t != std::string::npos; t = text.find("\\t", t + 1)) {
                    text[t] = '\t';
                    text.erase(t + 1, 1);
                }
            }
            if (trenner(text)) {
                popup.eintraege.push_back({p.nummern[j], true, {}});
            } else {
                popup.eintraege.push_back({p.nummern[j], false, text});
            }
        }
        // The files join popup 1 if the first list entry is filled. With 7 items numbered 101 to
        // 107 the separator gets 108 and the first file 109.
        if (k == 1 && !dateien.empty() && !dateien.front().empty()) {
            const int n = p.anzknoepfe;
            popup.eintraege.push_back({n + 101, true, {}});
            int c = 0;
            for (std::size_t i = 1; i <= dateien.size(); ++i) {
                if (!dateien[i - 1].empty()) {
                    // c counts the files shown, i the places in the list. If the second of three
                    // entries is empty, the menu shows 1 and 2, but the numbers still belong to
                    // places 1 and 3.
                    ++c;
                    std::string text(1, '&');
                    text += ganzzahltext(c, 0);
                    text += ' ';
                    text += dateien[i - 1];
                    popup.eintraege.push_back({n + 101 + static_cast<int>(i), false, std::move(text)});
                }
            }
        }
        plan.push_back(std::move(popup));
    }
    return plan;
}

void menuesetzen(tfensterid fenster, tmenue& menue) {
    menuebauen(fenster, menue);
}

void menuebauen(tfensterid fenster, tmenue& menue) {
    if (menuezustand.menuegebaut) {
        return;
    }
    const auto plan = menueplan(menue, zuletztgeoeffnet());
    menuezustand.menuehandle = plattform.oberflaeche->menueleistesetzen(fenster, plan);
    // Set before the states are replayed, because menuesperren and menuehaken address the bar only
    // when it is true.
    menuezustand.menuegebaut = true;
    for (int k = 1; k <= menue.anzahl; ++k) {
        if (!menue.popups[k]) {
            continue;
        }
        // Runs past anzknoepfe on purpose of the recent files: with 7 items in popup 1, a cleared
        // able[9] yields number 109 and greys the first file.
        for (int j = 1; j <= maxmenueknoepfe; ++j) {
            if (!menue.popups[k]->able[j]) {
                menuesperren(menue, k, j);
            }
            if (menue.popups[k]->haken[j]) {
                menuehaken(menue, k, j, true);
            }
        }
    }
    // Freed only after the replay, which still reads the states and the items' own numbers.
    for (auto& p : menue.popups) {
        p.reset();
    }
    menuezustand.erstesmenue = false;
}
