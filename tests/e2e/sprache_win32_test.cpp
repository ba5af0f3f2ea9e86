#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <commctrl.h>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/menueplan_win32.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace sprache_win32_test {

namespace {

constexpr int warten = 30000;
const wchar_t* const programmschluessel = L"Software\\QOR-Software\\QOR-KRUV";

// The translator's switches in the program's registry key, as the language
// dialog leaves them; the German ones again at the end of the scope.
class tsprache {
public:
    explicit tsprache(bool englisch) { setzen(englisch); }
    ~tsprache() { setzen(false); }
    tsprache(const tsprache&) = delete;
    tsprache& operator=(const tsprache&) = delete;

    static void setzen(bool englisch) {
        HKEY k = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, programmschluessel, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k,
                            nullptr) != ERROR_SUCCESS) {
            return;
        }
        const std::pair<const wchar_t*, DWORD> werte[] = {
            {L"schalter_dialog_uebersetzen", englisch ? 1u : 0u},
            {L"schalter_graphik_uebersetzen", englisch ? 2u : 0u},
            {L"allesuebersetzen_de_uk_es_ru", englisch ? 2u : 1u},
        };
        for (const auto& [name, wert] : werte) {
            RegSetValueExW(k, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wert), sizeof wert);
        }
        RegCloseKey(k);
    }
};

// A stand-in for the PDF reader: the system's "open" action of ".pdf" runs
// the command interpreter, which writes the file's name to protokoll. The
// classes as they were come back at the end of the scope.
class tpdfhandler {
public:
    explicit tpdfhandler(const std::string& protokoll) {
        alt_ = lesen(L".pdf");
        schreiben(L".pdf", L"KRUVTest.PDF");
        wchar_t system[MAX_PATH] = {};
        GetSystemDirectoryW(system, MAX_PATH);
        const std::wstring befehl =
            L"\"" + std::wstring(system) + L"\\cmd.exe\" /c echo %1> \"" + breitertext(protokoll) + L"\"";
        schreiben(L"KRUVTest.PDF\\shell\\open\\command", befehl);
    }
    ~tpdfhandler() {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, L"KRUVTest.PDF");
        if (alt_.empty()) {
            RegDeleteTreeW(HKEY_CLASSES_ROOT, L".pdf");
        } else {
            schreiben(L".pdf", alt_);
        }
    }
    tpdfhandler(const tpdfhandler&) = delete;
    tpdfhandler& operator=(const tpdfhandler&) = delete;

private:
    static std::wstring lesen(const wchar_t* schluessel) {
        wchar_t puffer[256] = {};
        LONG groesse = sizeof puffer;
        return RegQueryValueW(HKEY_CLASSES_ROOT, schluessel, puffer, &groesse) == ERROR_SUCCESS ? puffer : L"";
    }
    static void schreiben(const wchar_t* schluessel, const std::wstring& wert) {
        RegSetValueW(HKEY_CLASSES_ROOT, schluessel, REG_SZ, wert.c_str(),
                     static_cast<DWORD>((wert.size() + 1) * sizeof(wchar_t)));
    }
    std::wstring alt_;
};

// The folder "Manuals" beside the program's folder.
std::wstring handbuchordner() {
    const std::wstring programm = programmpfad();
    std::wstring ordner = programm.substr(0, programm.find_last_of(L"\\/"));
    return ordner.substr(0, ordner.find_last_of(L"\\/") + 1) + L"Manuals\\";
}

// What the stand-in wrote, once it has written it.
std::string warteprotokoll(const std::string& datei, int millisekunden) {
    for (int t = 0; t <= millisekunden; t += 100) {
        std::ifstream f(breitertext(datei).c_str(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        if (s.str().find(".pdf") != std::string::npos) {
            return s.str();
        }
        Sleep(100);
    }
    return {};
}

// A popup menu of the process is open.
bool menueoffen(DWORD pid) {
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, L"#32768", nullptr)) != nullptr) {
        DWORD p = 0;
        GetWindowThreadProcessId(w, &p);
        if (p == pid && IsWindowVisible(w)) {
            return true;
        }
    }
    return false;
}

// The menu bar's title with the access key taste opens its popup, as Alt and
// the key do (the menu bar's texts cannot be read from another process).
bool menuetaste(tprogramm& p, HWND rahmen, wchar_t taste) {
    PostMessageW(rahmen, WM_SYSCOMMAND, SC_KEYMENU, taste);
    bool offen = false;
    for (int t = 0; t < 3000 && !offen; t += 100) {
        Sleep(100);
        offen = menueoffen(p.pid());
    }
    for (int i = 0; i < 3; ++i) {
        PostMessageW(rahmen, WM_CANCELMODE, 0, 0);
        Sleep(200);
    }
    return offen;
}

// Presses the dialog's default button, or its first push button.
bool vorgabeknopf(HWND dialog) {
    const LRESULT r = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    HWND knopf = HIWORD(r) == DC_HASDEFID ? GetDlgItem(dialog, LOWORD(r)) : nullptr;
    if (!knopf) {
        EnumChildWindows(
            dialog,
            [](HWND w, LPARAM lp) -> BOOL {
                wchar_t klasse[16] = {};
                GetClassNameW(w, klasse, 16);
                const LONG stil = GetWindowLongW(w, GWL_STYLE) & 0x0F;
                if (_wcsicmp(klasse, L"Button") == 0 && (stil == BS_PUSHBUTTON || stil == BS_DEFPUSHBUTTON)) {
                    *reinterpret_cast<HWND*>(lp) = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&knopf));
    }
    if (!knopf) {
        return false;
    }
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(knopf), BN_CLICKED), reinterpret_cast<LPARAM>(knopf));
    return true;
}

// The command, then every dialog it opens confirmed with its default button
// until none follows for a moment; the number of dialogs.
int befehlbestaetigt(tprogramm& p, HWND rahmen, int befehl, int erster = warten) {
    PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
    int n = 0;
    for (HWND d = p.dialog(L"", erster); d; d = p.dialog(L"", 2500)) {
        if (!vorgabeknopf(d) || !p.dialogweg(d, warten)) {
            break;
        }
        ++n;
    }
    return n;
}

// Part teil (0-based) of the frame's status bar, read through memory of
// the program's process.
std::wstring statustext(const tprogramm& p, HWND rahmen, int teil) {
    HWND status = FindWindowExW(rahmen, nullptr, STATUSCLASSNAMEW, nullptr);
    if (!status) {
        return {};
    }
    constexpr SIZE_T groesse = 512 * sizeof(wchar_t);
    void* fremd = VirtualAllocEx(p.prozess(), nullptr, groesse, MEM_COMMIT, PAGE_READWRITE);
    if (!fremd) {
        return {};
    }
    wchar_t puffer[512] = {};
    DWORD_PTR n = 0;
    if (SendMessageTimeoutW(status, SB_GETTEXTW, static_cast<WPARAM>(teil), reinterpret_cast<LPARAM>(fremd),
                            SMTO_NORMAL, 5000, &n)) {
        ReadProcessMemory(p.prozess(), fremd, puffer, groesse - sizeof(wchar_t), nullptr);
    }
    VirtualFreeEx(p.prozess(), fremd, 0, MEM_RELEASE);
    return puffer;
}

rbeispielvorgabe brunnen() {
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 60;
    v.ny = 40;
    v.feld = 1;
    v.zeitschritte = 20;
    v.boeden = 2;
    return v;
}

// F1 in the start state and with data, German and English: the system's
// "open" action gets the manual of the language beside the program's folder.
TEST(handbuch, f1oeffnetdashandbuchdersprache) {
    const std::string datei = tempordner() + "hilfebrunnen.kvr";
    ASSERT_TRUE(beispieldateischreiben(brunnen(), datei));
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        tsprache sprache(englisch);
        const std::string protokoll = tempordner() + (englisch ? "geoeffnet_e.txt" : "geoeffnet_d.txt");
        DeleteFileW(breitertext(protokoll).c_str());
        tpdfhandler handler(protokoll);
        tprogramm p(englisch ? L"\"" + breitertext(datei) + L"\"" : L"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        if (englisch) {
            ASSERT_TRUE(wartetitel(rahmen, L"hilfebrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
        }
        ASSERT_TRUE(vordergrund(rahmen, warten));
        if (!englisch) {
            // The start menu " &Datei " and "&Info": German access keys.
            EXPECT_TRUE(menuetaste(p, rahmen, L'd'));
            EXPECT_FALSE(menuetaste(p, rahmen, L'f'));
        }
        PostMessageW(p.ansicht(), WM_KEYDOWN, VK_F1, 0);
        const std::string geoeffnet = warteprotokoll(protokoll, warten);
        const std::wstring handbuch = handbuchordner() + (englisch ? L"qor-kruv_man-e.pdf" : L"qor-kruv_man-d.pdf");
        EXPECT_NE(geoeffnet.find(utf8(handbuch)), std::string::npos) << geoeffnet;
        // No box says that the manual is missing: the build put it there.
        EXPECT_EQ(p.dialog(L"", 1000), nullptr);
    }
}

// With English chosen the menu bar, a dialog and the picture's texts are
// English.
TEST(sprache, englischemenuesdialogeundbilder) {
    const std::string datei = tempordner() + "englischbrunnen.kvr";
    ASSERT_TRUE(beispieldateischreiben(brunnen(), datei));
    tsprache sprache(true);
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    ASSERT_TRUE(p.laeuft());
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"englischbrunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    // "&File", "&Evaluate", "&View" open with their English keys; "&Datei" would need D.
    EXPECT_TRUE(menuetaste(p, rahmen, L'f'));
    EXPECT_TRUE(menuetaste(p, rahmen, L'e'));
    EXPECT_TRUE(menuetaste(p, rahmen, L'v'));
    EXPECT_FALSE(menuetaste(p, rahmen, L'd'));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    for (int i = 0; i < 10; ++i) {
        DWORD_PTR r = 0;
        SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, 10000, &r);
    }
    PostMessageW(rahmen, WM_COMMAND, 205, 0);
    HWND art = p.dialog(L"", warten);
    ASSERT_NE(art, nullptr);
    const std::wstring texte = fenstertext(art) + L"\n" + dialogtexte(art);
    EXPECT_NE(texte.find(L"Hydraulic heads"), std::wstring::npos) << utf8(texte);
    EXPECT_NE(texte.find(L"Cancel"), std::wstring::npos) << utf8(texte);
    EXPECT_EQ(texte.find(L"Abbruch"), std::wstring::npos) << utf8(texte);
    ablegen(ruhigesbild(art, warten), "dialog_englisch.bmp");
    ASSERT_TRUE(vorgabeknopf(art));
    ASSERT_TRUE(p.dialogweg(art, warten));
    HWND iso = p.dialog(L"", warten);
    ASSERT_NE(iso, nullptr);
    ASSERT_TRUE(vorgabeknopf(iso));
    ASSERT_TRUE(p.dialogweg(iso, warten));
    const rbild bild = ruhigesbild(ansicht, warten);
    ablegen(bild, "isolinien_englisch.bmp");
    ASSERT_GT(bild.breite, 100);
}

// The German vocabulary of the tables beside the program: every word of
// three letters or more of a German side that no English side uses, in
// any case, and every word with an umlaut or sharp s.
class tdeutschewoerter {
public:
    tdeutschewoerter() {
        const std::wstring programm = programmpfad();
        const std::wstring ordner = programm.substr(0, programm.find_last_of(L"\\/") + 1);
        std::set<std::wstring> deutsch, englisch;
        for (const wchar_t* tabelle : {L"KRUV.qor", L"Units.qor"}) {
            std::ifstream f((ordner + tabelle).c_str(), std::ios::binary);
            std::string zeile;
            while (std::getline(f, zeile)) {
                if (!zeile.empty() && zeile.back() == '\r') {
                    zeile.pop_back();
                }
                const bool d = zeile.rfind("D:", 0) == 0, e = zeile.rfind("F:", 0) == 0;
                for (const std::wstring& w :
                     d || e ? woerter(breitertext(zeile.substr(2))) : std::vector<std::wstring>{}) {
                    (d ? deutsch : englisch).insert(klein(w));
                }
            }
        }
        for (const std::wstring& w : deutsch) {
            if (englisch.count(w) == 0) {
                woerter_.insert(w);
            }
        }
    }
    bool leer() const { return woerter_.size() < 100; }
    // The German words of a text shown.
    std::vector<std::wstring> in(const std::wstring& text) const {
        std::vector<std::wstring> gefunden;
        for (const std::wstring& w : woerter(text)) {
            if (woerter_.count(klein(w)) != 0 ||
                w.find_first_of(L"\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df") != std::wstring::npos) {
                gefunden.push_back(w);
            }
        }
        return gefunden;
    }

private:
    static std::wstring klein(std::wstring w) {
        for (wchar_t& c : w) {
            c = static_cast<wchar_t>(std::towlower(c));
        }
        return w;
    }
    static std::vector<std::wstring> woerter(const std::wstring& t) {
        std::vector<std::wstring> w;
        std::wstring wort;
        for (std::size_t i = 0; i <= t.size(); ++i) {
            const wchar_t c = i < t.size() ? t[i] : L' ';
            if (std::iswalpha(c) || c >= 0xC0) {
                wort += c;
            } else {
                if (wort.size() >= 3) {
                    w.push_back(wort);
                }
                wort.clear();
            }
        }
        return w;
    }
    std::set<std::wstring> woerter_;
};

// The texts a window shows: its caption and its children's texts.
std::wstring fenstertexte(HWND w) { return fenstertext(w) + L"\n" + dialogtexte(w); }

// Every entry of the dialog's lists and drop-down lists, one a line (the
// system hands these texts over from the program's process).
std::wstring listentexte(HWND dialog) {
    std::vector<HWND> listen;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            wchar_t klasse[32] = {};
            GetClassNameW(w, klasse, 32);
            if (_wcsicmp(klasse, L"ComboBox") == 0 || _wcsicmp(klasse, L"ListBox") == 0) {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&listen));
    std::wstring s;
    for (HWND l : listen) {
        wchar_t klasse[32] = {};
        GetClassNameW(l, klasse, 32);
        const bool combo = _wcsicmp(klasse, L"ComboBox") == 0;
        DWORD_PTR n = 0;
        SendMessageTimeoutW(l, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &n);
        for (int i = 0; i < static_cast<int>(n) && i < 1000; ++i) {
            DWORD_PTR laenge = 0;
            if (!SendMessageTimeoutW(l, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(i), 0,
                                     SMTO_NORMAL, 5000, &laenge) ||
                static_cast<LONG_PTR>(laenge) < 0 || laenge > 4000) {
                continue;
            }
            std::wstring eintrag(laenge + 1, L'\0');
            DWORD_PTR r = 0;
            SendMessageTimeoutW(l, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i),
                                reinterpret_cast<LPARAM>(eintrag.data()), SMTO_NORMAL, 5000, &r);
            eintrag.resize(std::wcslen(eintrag.c_str()));
            s += eintrag + L"\n";
        }
    }
    return s;
}

// Reports the German words of the texts a window shows, once for each place
// and text; names that come from outside or that the user typed (matched by
// namen) and the folders of paths are left out.
class tdeutschmelder {
public:
    tdeutschmelder(const tdeutschewoerter& deutsch, std::vector<std::wregex> namen)
        : deutsch_(deutsch), namen_(std::move(namen)) {}
    void operator()(const std::wstring& wo, const std::wstring& text) {
        std::wstring ohne = std::regex_replace(text, std::wregex(L"[A-Za-z]:\\\\[^\n]*"), L"");
        for (const std::wregex& n : namen_) {
            ohne = std::regex_replace(ohne, n, L"");
        }
        const auto w = deutsch_.in(ohne);
        if (!w.empty() && gemeldet_.insert(wo + L"|" + ohne).second) {
            ADD_FAILURE() << utf8(wo) << ": German \"" << utf8(w.front()) << "\" in\n" << utf8(ohne);
        }
    }

private:
    const tdeutschewoerter& deutsch_;
    std::vector<std::wregex> namen_;
    std::set<std::wstring> gemeldet_;
};

// A button of the dialog whose text, without '&' and blanks, starts with one of the texts.
bool einerderknoepfe(HWND dialog, std::initializer_list<const wchar_t*> texte) {
    for (const wchar_t* t : texte) {
        if (knopfdruecken(dialog, t)) {
            return true;
        }
    }
    return false;
}

// Closes the dialog: Cancel when it has one and abbrechen is set, else
// its default button; a dialog that stays gets IDCANCEL and then WM_CLOSE.
void schliessen(tprogramm& p, HWND d, bool abbrechen) {
    const bool gedrueckt =
        abbrechen ? einerderknoepfe(d, {L"Cancel", L"No", L"no"}) || vorgabeknopf(d) : vorgabeknopf(d);
    if (gedrueckt && p.dialogweg(d, 8000)) {
        return;
    }
    PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    if (!p.dialogweg(d, 4000)) {
        PostMessageW(d, WM_CLOSE, 0, 0);
        p.dialogweg(d, 4000);
    }
}

// Commands the walk leaves out: loading another file, saving (it marks the
// result file), the printer's dialog and printing (the walk must not wait
// for a printer), and the items that hand over to the system's browser or
// PDF reader.
bool auslassen(const std::wstring& eintrag) {
    for (const wchar_t* e : {L"&Laden", L"&Speichern", L"Speichern &unter", L"Drucker &einstellen", L"&Drucken",
                             L"&Mehrere Dateien drucken", L"QOR-", L"&Hilfe"}) {
        if (eintrag.find(e) != std::wstring::npos) {
            return true;
        }
    }
    return false;
}

rbeispielvorgabe waerme() {
    rbeispielvorgabe v;
    v.kennung = "WUZONEUWIN95_03";
    v.waerme = true;
    v.zeitschritte = 4;
    v.nx = 30;
    v.ny = 20;
    return v;
}

// In English, every command of the menus of a flow and a heat file: every
// window it opens and the status bar show no German word. Then every page
// of What's new, and the plan's drawing: its settings, a diagram placed and
// opened again, the layer dialog with its statistics; the start names of the
// layers in English, a name the user typed as typed. The first box
// of a command is confirmed with its default button, the boxes after it
// cancelled, so the walk goes one step past each first dialog. The flow
// file's data-set info (104), the question of 216, the symbol and status bar
// dialog (508) and the exit questions are kept as pictures when KRUV_BILDER
// names a folder.
TEST(sprache, englischerrundgangohnedeutsch) {
    const tdeutschewoerter deutsch;
    ASSERT_FALSE(deutsch.leer());
    tsprache sprache(true);
    // Files in a folder named with German words that the program refuses at
    // start: the box names the file as it is, in English around it.
    {
        const std::string ordner = tempordner() + "Boden\\";
        CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
        const std::string datei = ordner + "Knoten Schnitt.kvr";
        const struct {
            const char* abschnitt;
            std::int32_t wert;
            const wchar_t* englisch;
        } kaputt[] = {
            {"systemart", 9, L"\nis not of a suitable kind\n"},
            {"anzahlen", 300000, L"Number of elements too large !!"},
        };
        for (const auto& k : kaputt) {
            SCOPED_TRACE(k.abschnitt);
            std::vector<rbeispielabschnitt> a;
            auto bytes = beispieldatei(brunnen(), &a);
            const auto s = std::find_if(a.begin(), a.end(), [&](const auto& x) { return x.name == k.abschnitt; });
            ASSERT_NE(s, a.end());
            std::memcpy(bytes.data() + s->anfang, &k.wert, 4);
            std::ofstream(breitertext(datei).c_str(), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            tprogramm p(L"\"" + breitertext(datei) + L"\"");
            ASSERT_TRUE(p.laeuft());
            HWND box = p.dialog(L"", warten);
            ASSERT_NE(box, nullptr);
            DWORD_PTR r = 0;
            SendMessageTimeoutW(box, WM_NULL, 0, 0, SMTO_NORMAL, warten, &r);
            const std::wstring texte = fenstertexte(box);
            EXPECT_NE(texte.find(k.englisch), std::wstring::npos) << utf8(texte);
            if (std::string(k.abschnitt) == "systemart") {
                EXPECT_NE(texte.find(L"File " + breitertext(datei)), std::wstring::npos) << utf8(texte);
            }
            const std::wstring ohnepfad = std::regex_replace(texte, std::wregex(L"[A-Za-z]:\\\\[^\n]*"), L"");
            const auto w = deutsch.in(ohnepfad);
            EXPECT_TRUE(w.empty()) << "German \"" << utf8(w.empty() ? L"" : w.front()) << "\" in\n" << utf8(texte);
            schliessen(p, box, false);
            HWND rahmen = p.rahmen(warten);
            ASSERT_NE(rahmen, nullptr);
            PostMessageW(rahmen, WM_CLOSE, 0, 0);
            if (HWND frage = p.dialog(L"", 3000)) {
                knopfdruecken(frage, L"Yes");
            }
            EXPECT_EQ(p.warteende(warten), 0);
        }
    }
    // Soil names come from the result file: "Boden 1 äöü".
    const std::wregex bodenname(L"Boden [0-9]+ \u00e4\u00f6\u00fc");
    struct rfall {
        const char* name;
        rbeispielvorgabe vorgabe;
        std::vector<rmenuepopupliste> menue;
    };
    const rfall faelle[] = {
        {"rundgangbrunnen.kvr", brunnen(), stroemungsmenue(5, {})},
        {"rundgangwaerme.kvr", waerme(), transportmenue(true)},
    };
    for (const rfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string datei = tempordner() + fall.name;
        ASSERT_TRUE(beispieldateischreiben(fall.vorgabe, datei));
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, breitertext(fall.name), warten));
        // Soil names and the folders of the file dialogs come from outside.
        tdeutschmelder pruefen(deutsch, {bodenname});
        for (std::size_t popup = 0; popup < fall.menue.size(); ++popup) {
            const auto& eintraege = fall.menue[popup].eintraege;
            for (std::size_t k = 0; k < eintraege.size(); ++k) {
                const int befehl = static_cast<int>(100 * (popup + 1) + k + 1);
                // The separators, the program's end and what is left out.
                if (eintraege[k].empty() || (popup == 0 && k + 1 == eintraege.size()) || auslassen(eintraege[k])) {
                    continue;
                }
                const std::wstring wo = L"command " + std::to_wstring(befehl);
                PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
                int n = 0;
                for (HWND d = p.dialog(L"", 1500); d && n < 8; d = p.dialog(L"", 1000), ++n) {
                    if (n == 0 && !fall.vorgabe.waerme && (befehl == 104 || befehl == 216 || befehl == 508)) {
                        ablegen(ruhigesbild(d, warten),
                                (std::string(fall.name) + "_" + std::to_string(befehl) + ".bmp").c_str());
                    } else {
                        DWORD_PTR r = 0;
                        SendMessageTimeoutW(d, WM_NULL, 0, 0, SMTO_NORMAL, warten, &r);  // filled in
                    }
                    pruefen(wo, fenstertexte(d));
                    schliessen(p, d, n > 0);
                }
                // The status bar once the command is through.
                DWORD_PTR r = 0;
                SendMessageTimeoutW(rahmen, WM_NULL, 0, 0, SMTO_NORMAL, warten, &r);
                for (int teil = 0; teil < 4; ++teil) {
                    pruefen(wo + L" status bar", statustext(p, rahmen, teil));
                }
            }
        }
        // The exit question, answered "Yes": the program ends.
        PostMessageW(rahmen, WM_COMMAND, 100 + static_cast<WPARAM>(fall.menue[0].eintraege.size()), 0);
        HWND frage = p.dialog(L"", warten);
        ASSERT_NE(frage, nullptr);
        const rbild bild = ruhigesbild(frage, warten);
        ablegen(bild, (std::string(fall.name) + "_ende.bmp").c_str());
        const std::wstring texte = fenstertexte(frage);
        pruefen(L"exit question", texte);
        EXPECT_NE(texte.find(L"Do you really want to quit ?"), std::wstring::npos) << utf8(texte);
        ASSERT_TRUE(knopfdruecken(frage, L"Yes"));
        EXPECT_EQ(p.warteende(warten), 0);
    }
    // What's new page by page, and the dialogs of the plan's drawing.
    {
        SCOPED_TRACE("what's new and the drawing");
        const std::string datei = tempordner() + "rundgangzeichnung.kvr";
        ASSERT_TRUE(beispieldateischreiben(brunnen(), datei));
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"rundgangzeichnung.kvr", warten));
        // A layer name the user types stays as typed: German words and all.
        const std::wstring ebenenname = L"Brunnen S\u00fcd";
        tdeutschmelder pruefen(deutsch, {bodenname, std::wregex(ebenenname)});
        // The texts a dialog shows, judged; its picture kept under bild.
        const auto ansehen = [&](const std::wstring& wo, HWND d, const char* bild = nullptr) {
            DWORD_PTR r = 0;
            SendMessageTimeoutW(d, WM_NULL, 0, 0, SMTO_NORMAL, warten, &r);  // filled in
            if (bild != nullptr) {
                ablegen(ruhigesbild(d, warten), bild);
            }
            const std::wstring texte = fenstertexte(d) + listentexte(d);
            pruefen(wo, texte);
            return texte;
        };

        // "What's new ?" (804) opens on the newest page; "Back" down to the
        // first, where "Back" is greyed and "Close" closes the viewer.
        PostMessageW(rahmen, WM_COMMAND, 804, 0);
        int seiten = 0;
        std::wstring seite070;
        for (HWND d = p.dialog(L"", warten); d != nullptr && seiten < 40; d = p.dialog(L"", 3000)) {
            ++seiten;
            const std::wstring texte =
                ansehen(L"What's new, page " + std::to_wstring(seiten), d, seiten == 10 ? "wasistneu_070_e.bmp" : nullptr);
            EXPECT_NE(fenstertext(d).find(L"What's new ?"), std::wstring::npos) << utf8(fenstertext(d));
            if (texte.find(L"Version 0.70") != std::wstring::npos) {
                seite070 = texte;
            }
            HWND zurueck = nullptr;
            for (HWND k = GetWindow(d, GW_CHILD); k != nullptr && zurueck == nullptr; k = GetWindow(k, GW_HWNDNEXT)) {
                if (fenstertext(k).rfind(L"&Back", 0) == 0) {
                    zurueck = k;
                }
            }
            ASSERT_NE(zurueck, nullptr) << utf8(texte);
            const bool ende = !IsWindowEnabled(zurueck);
            ASSERT_TRUE(knopfdruecken(d, ende ? L"Close" : L"Back")) << utf8(texte);
            ASSERT_TRUE(p.dialogweg(d, warten));
            if (ende) {
                break;
            }
        }
        EXPECT_EQ(seiten, 17);
        EXPECT_NE(seite070.find(L"point file"), std::wstring::npos) << utf8(seite070);

        // The k = f(t) legend of the sample would cover the mesh.
        PostMessageW(rahmen, WM_COMMAND, 516, 0);
        HWND legende = p.dialog(L"", warten);
        ASSERT_NE(legende, nullptr);
        ASSERT_TRUE(kreuzsetzen(legende, L"Draw legend", false)) << utf8(dialogtexte(legende));
        ASSERT_TRUE(knopfdruecken(legende, L"OK"));
        ASSERT_TRUE(p.dialogweg(legende, warten));
        HWND ansicht = p.ansicht();
        ASSERT_NE(ansicht, nullptr);
        const rbild netz = ruhigesbild(ansicht, warten);
        int xa = 0, xe = 0, ya = 0, ye = 0;
        ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
        ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
        const int xm = (xa + xe) / 3, ym = (ya + ye) / 3;

        // The drawing on (506), its settings from the tool window: the start
        // names of the layers in English; layer 2 named by the user.
        PostMessageW(rahmen, WM_COMMAND, 506, 0);
        HWND leiste = werkzeugfenster(p, warten);
        ASSERT_NE(leiste, nullptr);
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 139));
        HWND einstellungen = p.dialog(L"", warten);
        ASSERT_NE(einstellungen, nullptr);
        const std::wstring namen = ansehen(L"drawing settings", einstellungen, "zeichnung_einstellungen_e.bmp");
        EXPECT_NE(namen.find(L"\nLayer 1\n"), std::wstring::npos) << utf8(namen);
        EXPECT_NE(namen.find(L"\nLayer 20\n"), std::wstring::npos) << utf8(namen);
        ASSERT_TRUE(feldsetzen(einstellungen, 1, ebenenname));
        ASSERT_TRUE(knopfdruecken(einstellungen, L"OK"));
        ASSERT_TRUE(p.dialogweg(einstellungen, warten));

        // The diagram tool without Shift, a click into the sheet: the new
        // diagram's dialog; a click on the diagram placed opens it again,
        // with the list of layers to move it to.
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 140));
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 125));
        ansichtklick(ansicht, xm, ym);
        HWND neu = p.dialog(L"", warten);
        ASSERT_NE(neu, nullptr);
        const std::wstring neutexte = ansehen(L"new diagram", neu);
        EXPECT_NE(neutexte.find(L"Diagram: "), std::wstring::npos) << utf8(neutexte);
        EXPECT_NE(neutexte.find(L"Bar width"), std::wstring::npos) << utf8(neutexte);
        ASSERT_TRUE(knopfdruecken(neu, L"done"));
        ASSERT_TRUE(p.dialogweg(neu, warten));
        ansichtklick(ansicht, xm + 3, ym + 3);
        HWND diagramm = p.dialog(L"", warten);
        ASSERT_NE(diagramm, nullptr);
        const std::wstring diagrammtexte = ansehen(L"diagram", diagramm, "zeichnung_diagramm_e.bmp");
        // The list's entries are filled up with blanks.
        EXPECT_NE(diagrammtexte.find(L"\nLayer 1 "), std::wstring::npos) << utf8(diagrammtexte);
        EXPECT_NE(diagrammtexte.find(L"\n" + ebenenname + L" "), std::wstring::npos) << utf8(diagrammtexte);
        EXPECT_NE(diagrammtexte.find(L"\nLayer 3 "), std::wstring::npos) << utf8(diagrammtexte);
        schliessen(p, diagramm, true);

        // The layer dialog (143), its statistics and back.
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 143));
        HWND ebenen = p.dialog(L"", warten);
        ASSERT_NE(ebenen, nullptr);
        const std::wstring ebenentexte = ansehen(L"layers", ebenen, "zeichnung_ebenen_e.bmp");
        EXPECT_NE(ebenentexte.find(L"Layer 1"), std::wstring::npos) << utf8(ebenentexte);
        EXPECT_NE(ebenentexte.find(ebenenname), std::wstring::npos) << utf8(ebenentexte);
        EXPECT_EQ(ebenentexte.find(L"Ebene"), std::wstring::npos) << utf8(ebenentexte);
        ASSERT_TRUE(knopfdruecken(ebenen, L"Statistics")) << utf8(ebenentexte);
        ASSERT_TRUE(p.dialogweg(ebenen, warten));
        HWND statistik = p.dialog(L"", warten);
        ASSERT_NE(statistik, nullptr);
        const std::wstring statistiktexte = ansehen(L"layer statistics", statistik);
        EXPECT_NE(statistiktexte.find(L"Layer 1"), std::wstring::npos) << utf8(statistiktexte);
        ASSERT_TRUE(knopfdruecken(statistik, L"OK"));
        ASSERT_TRUE(p.dialogweg(statistik, warten));
        ebenen = p.dialog(L"", warten);
        ASSERT_NE(ebenen, nullptr);
        (void)ansehen(L"layers", ebenen);
        schliessen(p, ebenen, true);
        DWORD_PTR r = 0;
        SendMessageTimeoutW(rahmen, WM_NULL, 0, 0, SMTO_NORMAL, warten, &r);
        for (int teil = 0; teil < 4; ++teil) {
            pruefen(L"status bar with the drawing", statustext(p, rahmen, teil));
        }

        // The end: the exit question, then the drawing's own, not saved.
        PostMessageW(rahmen, WM_COMMAND, 114, 0);
        HWND frage = p.dialog(L"", warten);
        ASSERT_NE(frage, nullptr);
        (void)ansehen(L"exit question with a drawing", frage);
        ASSERT_TRUE(knopfdruecken(frage, L"Yes"));
        for (HWND weitere = p.dialog(L"", 3000); weitere != nullptr; weitere = p.dialog(L"", 3000)) {
            (void)ansehen(L"the drawing's question at the end", weitere);
            if (!knopfdruecken(weitere, L"No") || !p.dialogweg(weitere, warten)) {
                break;
            }
        }
        EXPECT_EQ(p.warteende(warten), 0);
        DeleteFileW(breitertext(datei).c_str());
    }
}

// In English, the metafile written onto a file another program holds, in a
// folder named with German words: the box names the file exactly as it is
// on the disk, in English around it, and the held file keeps its bytes.
TEST(sprache, englischerschreibfehlernenntdateiwieaufplatte) {
    tsprache sprache(true);
    const std::string ordner = tempordner() + "Daten Boden\\";
    const std::string unter = ordner + "Schnitt S\xC3\xBC" "d\\";
    CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
    CreateDirectoryW(breitertext(unter).c_str(), nullptr);
    const std::string kvr = unter + "Knoten Boden.kvr", emf = unter + "Knoten Boden.emf";
    ASSERT_TRUE(beispieldateischreiben(brunnen(), kvr));
    const std::string alt = "die alte Datei bleibt ganz\r\n";
    std::ofstream(breitertext(emf).c_str(), std::ios::binary) << alt;
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"Knoten Boden.kvr", warten)) << utf8(fenstertext(rahmen));
    HANDLE halter = CreateFileW(breitertext(emf).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(halter, INVALID_HANDLE_VALUE);
    // 111, "Metafile", the note confirmed, the file named in the dialog.
    PostMessageW(rahmen, WM_COMMAND, 111, 0);
    HWND ausgabe = p.dialog(L"Output", warten);
    ASSERT_NE(ausgabe, nullptr);
    ASSERT_TRUE(knopfdruecken(ausgabe, L"Metafile")) << utf8(dialogtexte(ausgabe));
    ASSERT_TRUE(p.dialogweg(ausgabe, warten));
    HWND hinweis = p.dialog(L"Note", warten);
    ASSERT_NE(hinweis, nullptr);
    ASSERT_TRUE(knopfdruecken(hinweis, L"OK"));
    ASSERT_TRUE(p.dialogweg(hinweis, warten));
    ASSERT_TRUE(dateinameersetzen(p, emf, warten));
    HWND box = p.dialog(L"Error", warten);
    ASSERT_NE(box, nullptr);
    const std::wstring t = dialogtexte(box);
    EXPECT_NE(t.find(breitertext(emf)), std::wstring::npos) << utf8(t);
    EXPECT_NE(t.find(L"could not be written completely !"), std::wstring::npos) << utf8(t);
    for (const wchar_t* uebersetzt : {L"Nodes", L"Soil", L"Section", L"\u2068", L"\u2069"}) {
        EXPECT_EQ(t.find(uebersetzt), std::wstring::npos) << utf8(t);
    }
    EXPECT_TRUE(knopfdruecken(box, L"OK"));
    EXPECT_TRUE(p.dialogweg(box, warten));
    CloseHandle(halter);
    std::ifstream gehalten(breitertext(emf).c_str(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gehalten), std::istreambuf_iterator<char>()), alt);
    gehalten.close();
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"Yes");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    for (const std::string& d : {kvr, emf}) {
        DeleteFileW(breitertext(d).c_str());
    }
    RemoveDirectoryW(breitertext(unter).c_str());
    RemoveDirectoryW(breitertext(ordner).c_str());
}

// The pictures of the manual, made when KRUV_HANDBUCHBILDER names a folder
// (tools/handbuch/bilder.sh): the sample well in German and in English.
void fensterbild(HWND fenster, const std::string& datei) {
    const rbild schirm = bildschirmfoto(GetDesktopWindow());
    RECT r{};
    GetWindowRect(fenster, &r);
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, schirm.breite);
    r.bottom = std::min<LONG>(r.bottom, schirm.hoehe);
    rbild b;
    b.breite = r.right - r.left;
    b.hoehe = r.bottom - r.top;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            b.pixel.push_back(schirm.at(x, y));
        }
    }
    bmpschreiben(b, datei);
}

TEST(handbuch, bilder) {
    const char* ordner = std::getenv("KRUV_HANDBUCHBILDER");
    if (ordner == nullptr || *ordner == '\0') {
        GTEST_SKIP() << "KRUV_HANDBUCHBILDER names no folder";
    }
    // A well in two soils pumping for 20 steps of about three years.
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 40;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 2;
    v.isotrop = true;
    v.zeitschritte = 20;
    v.zeitabstand = 1e8;
    const std::string datei = tempordner() + "brunnen.kvr";
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        const std::string endung = englisch ? "-e.bmp" : "-d.bmp";
        auto name = [&](const char* n) { return std::string(ordner) + n + endung; };
        tsprache sprache(englisch);
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"brunnen.kvr", warten));
        HWND ansicht = p.ansicht();
        // The k = f(t) legend of the sample would cover the plan.
        PostMessageW(rahmen, WM_COMMAND, 516, 0);
        HWND legende = p.dialog(L"", warten);
        ASSERT_NE(legende, nullptr);
        EXPECT_TRUE(kreuzsetzen(legende, englisch ? L"Draw legend" : L"Legende eintragen", false));
        ASSERT_TRUE(knopfdruecken(legende, L"OK"));
        ASSERT_TRUE(p.dialogweg(legende, warten));
        const rbild netz = ruhigesbild(ansicht, warten);
        int xa = 0, xe = 0, ya = 0, ye = 0;
        ASSERT_TRUE(netzausdehnung(netz, true, netz.hoehe / 2, xa, xe));
        ASSERT_TRUE(netzausdehnung(netz, false, (xa + xe) / 2, ya, ye));
        const int xm = (xa + xe) / 2, ym = (ya + ye) / 2;
        auto knoten = [&](double fx, double fy) {
            ansichtklick(ansicht, xa + static_cast<int>(fx * (xe - xa)), ye - static_cast<int>(fy * (ye - ya)));
            Sleep(500);
        };
        for (int i = 0; i < 10; ++i) {
            DWORD_PTR r = 0;
            SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, 10000, &r);
        }
        EXPECT_GE(befehlbestaetigt(p, rahmen, 205), 2);
        ruhigesbild(ansicht, warten);
        fensterbild(rahmen, name("fenster"));
        bmpschreiben(ruhigesbild(ansicht, warten), name("isolinien"));
        EXPECT_GE(befehlbestaetigt(p, rahmen, 206), 2);
        bmpschreiben(ruhigesbild(ansicht, warten), name("farbe"));
        // Arrows over the isolines, the largest 60 m long.
        EXPECT_GE(befehlbestaetigt(p, rahmen, 205), 2);
        PostMessageW(rahmen, WM_COMMAND, 210, 0);
        for (int i = 0; i < 3; ++i) {
            HWND d = p.dialog(L"", warten);
            ASSERT_NE(d, nullptr);
            if (i == 2) {
                feldsetzen(d, 0, L"60");
            }
            vorgabeknopf(d);
            p.dialogweg(d, warten);
        }
        bmpschreiben(ruhigesbild(ansicht, warten), name("pfeile"));
        EXPECT_GE(befehlbestaetigt(p, rahmen, 207), 1);
        bmpschreiben(ruhigesbild(ansicht, warten), name("dreid"));
        // Pie charts, the largest 120 m across.
        PostMessageW(rahmen, WM_COMMAND, 211, 0);
        if (HWND d = p.dialog(L"", warten)) {
            feldsetzen(d, 0, L"120");
            vorgabeknopf(d);
            p.dialogweg(d, warten);
        }
        bmpschreiben(ruhigesbild(ansicht, warten), name("wassermengen"));
        // Streamlines: a circle of start points around the well, 300 m out.
        EXPECT_GE(befehlbestaetigt(p, rahmen, 303), 1);
        ansichtklick(ansicht, xm, ym);
        if (HWND kreis = p.dialog(L"", warten)) {
            feldsetzen(kreis, 0, L"300");
            feldsetzen(kreis, 1, L"12");
            vorgabeknopf(kreis);
            p.dialogweg(kreis, warten);
        }
        // Time increment 1e6 s up to the last stored time.
        PostMessageW(rahmen, WM_COMMAND, 308, 0);
        if (HWND strom = p.dialog(L"", warten)) {
            feldsetzen(strom, 1, L"2000000000");
            feldsetzen(strom, 2, L"1000000");
            vorgabeknopf(strom);
            p.dialogweg(strom, warten);
            for (HWND d = p.dialog(L"", 2500); d && vorgabeknopf(d) && p.dialogweg(d, warten);
                 d = p.dialog(L"", 2500)) {
            }
        }
        Sleep(5000);
        bmpschreiben(ruhigesbild(ansicht, warten), name("stromlinien"));
        // Streamlines leave the initial state in memory.
        for (int i = 0; i < 10; ++i) {
            DWORD_PTR r = 0;
            SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, 10000, &r);
        }
        // Hydrographs at three nodes between the well and the edge.
        EXPECT_GE(befehlbestaetigt(p, rahmen, 405), 1);
        knoten(0.5, 0.5);
        knoten(0.6, 0.5);
        knoten(0.8, 0.5);
        EXPECT_GE(befehlbestaetigt(p, rahmen, 406), 1);
        bmpschreiben(ruhigesbild(ansicht, warten), name("ganglinien"));
        // Reading all times left the initial state in memory.
        for (int i = 0; i < 10; ++i) {
            DWORD_PTR r = 0;
            SendMessageTimeoutW(ansicht, WM_KEYDOWN, VK_F6, 0, SMTO_NORMAL, 10000, &r);
        }
        // A cross-section through the well.
        EXPECT_GE(befehlbestaetigt(p, rahmen, 411), 1);
        knoten(0.1, 0.5);
        knoten(0.9, 0.5);
        EXPECT_GE(befehlbestaetigt(p, rahmen, 412), 2);
        bmpschreiben(ruhigesbild(ansicht, warten), name("schnitt"));
        // The plan's drawing with its tool window.
        PostMessageW(rahmen, WM_COMMAND, 203, 0);
        PostMessageW(rahmen, WM_COMMAND, 506, 0);
        if (HWND werkzeug = werkzeugfenster(p, warten)) {
            Sleep(1000);
            ruhigesbild(ansicht, warten);
            fensterbild(rahmen, name("zeichnung"));
            (void)werkzeug;
        }
    }
}

}  // namespace

}  // namespace sprache_win32_test
