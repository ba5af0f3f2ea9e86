#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace dialoglage_win32_test {

namespace {

constexpr int warten = 30000;

const wchar_t* const programmschluessel = L"Software\\QOR-Software\\QOR-KRUV";

// The translator's switches as the language dialog leaves them; the German
// ones again at the end of the scope.
class tsprache {
public:
    explicit tsprache(bool englisch) { setzen(englisch); }
    ~tsprache() { setzen(false); }
    tsprache(const tsprache&) = delete;
    tsprache& operator=(const tsprache&) = delete;

private:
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

struct rsteuer {
    std::wstring klasse;
    LONG stil = 0;
    RECT r{};                                  // in the dialog's client coordinates
    std::wstring text;
    HFONT schrift = nullptr;
};

std::vector<rsteuer> steuerelemente(HWND dialog) {
    std::vector<rsteuer> s;
    for (HWND w = GetWindow(dialog, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        rsteuer e;
        wchar_t klasse[32] = {};
        GetClassNameW(w, klasse, 32);
        e.klasse = klasse;
        e.stil = GetWindowLongW(w, GWL_STYLE);
        GetWindowRect(w, &e.r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&e.r), 2);
        e.text = fenstertext(w);
        e.schrift = reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
        if (IsWindowVisible(w) && e.r.right > e.r.left && e.r.bottom > e.r.top) {
            s.push_back(e);
        }
    }
    return s;
}

bool istknopf(const rsteuer& e) { return _wcsicmp(e.klasse.c_str(), L"Button") == 0; }
LONG knopfart(const rsteuer& e) { return e.stil & BS_TYPEMASK; }
bool istrahmen(const rsteuer& e) { return istknopf(e) && knopfart(e) == BS_GROUPBOX; }

// Room a text needs beside itself: the box of a check box or radio button
// with its gap, the border of a button, the indent of a frame's caption.
constexpr int kreuzraum = 16, knopfraum = 8, rahmenraum = 10;

// Width and height of a text in the control's font, "&" marking a key.
SIZE textgroesse(HWND dialog, const rsteuer& e) {
    HDC dc = GetDC(dialog);
    HGDIOBJ alt = SelectObject(dc, e.schrift ? e.schrift : GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, e.text.c_str(), static_cast<int>(e.text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, alt);
    ReleaseDC(dialog, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// What the control draws, in the dialog's client coordinates: a label its
// text from the top left of its window, a check box or radio button its box
// and text across the middle; other controls fill their window. Labels get
// windows wider and taller than their text, and rows stand closer than
// their windows are high.
RECT inhalt(HWND dialog, const rsteuer& e) {
    RECT r = e.r;
    const bool text = _wcsicmp(e.klasse.c_str(), L"Static") == 0;
    const bool kreuz = istknopf(e) && !istrahmen(e) && knopfart(e) != BS_PUSHBUTTON && knopfart(e) != BS_DEFPUSHBUTTON;
    if (!text && !kreuz) {
        return r;
    }
    const SIZE t = textgroesse(dialog, e);
    if (text) {
        r.right = std::min(r.right, r.left + t.cx);
        r.bottom = std::min(r.bottom, r.top + t.cy);
    } else {
        const int hoehe = std::max<int>(t.cy, kreuzraum - 2);
        const int mitte = (r.top + r.bottom) / 2;
        r.right = std::min<LONG>(r.right, r.left + kreuzraum + t.cx);
        r.top = std::max<LONG>(r.top, mitte - hoehe / 2);
        r.bottom = std::min<LONG>(r.bottom, mitte + (hoehe + 1) / 2);
    }
    return r;
}

// More than a pixel in common: the builder's rows let the border of a field
// and of a combo box below it touch.
bool schneiden(const RECT& a, const RECT& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
}
bool enthalten(const RECT& aussen, const RECT& innen) {
    return aussen.left <= innen.left && innen.right <= aussen.right && aussen.top <= innen.top &&
           innen.bottom <= aussen.bottom;
}

std::string name(const rsteuer& e) { return "\"" + utf8(e.text) + "\""; }


// What a user finds cut, hidden or off a 1024 x 768 screen in the dialog.
std::vector<std::string> lagefehler(HWND dialog) {
    std::vector<std::string> f;
    RECT d{};
    GetWindowRect(dialog, &d);
    if (d.right - d.left > 1024 || d.bottom - d.top > 768) {
        f.push_back("larger than 1024 x 768: " + std::to_string(d.right - d.left) + " x " +
                    std::to_string(d.bottom - d.top));
    }
    RECT innen{};
    GetClientRect(dialog, &innen);
    const std::vector<rsteuer> s = steuerelemente(dialog);
    for (const rsteuer& e : s) {
        if (!enthalten(innen, e.r)) {
            f.push_back("outside the dialog: " + name(e));
        }
        int raum = -1;
        if (_wcsicmp(e.klasse.c_str(), L"Static") == 0) {
            raum = 0;
        } else if (istrahmen(e)) {
            raum = rahmenraum;
        } else if (istknopf(e)) {
            const LONG art = knopfart(e);
            raum = art == BS_PUSHBUTTON || art == BS_DEFPUSHBUTTON ? knopfraum : kreuzraum;
        }
        if (raum >= 0 && !e.text.empty()) {
            const SIZE t = textgroesse(dialog, e);
            if (t.cx + raum > e.r.right - e.r.left) {
                f.push_back("text cut: " + name(e) + " needs " + std::to_string(t.cx + raum) + " in " +
                            std::to_string(e.r.right - e.r.left));
            }
        }
    }
    for (size_t i = 0; i < s.size(); ++i) {
        for (size_t k = i + 1; k < s.size(); ++k) {
            const rsteuer& a = s[i];
            const rsteuer& b = s[k];
            if (!schneiden(inhalt(dialog, a), inhalt(dialog, b))) {
                continue;
            }
            if (istrahmen(a) || istrahmen(b)) {
                // Frames hold whole controls below their caption, and nest.
                const rsteuer& r = istrahmen(a) ? a : b;
                const rsteuer& c = istrahmen(a) ? b : a;
                const RECT ic = inhalt(dialog, c);
                const bool drin = enthalten(r.r, ic) && (istrahmen(c) || ic.top >= r.r.top + textgroesse(dialog, r).cy);
                if (drin || (istrahmen(c) && enthalten(c.r, r.r))) {
                    continue;
                }
            }
            f.push_back("overlap: " + name(a) + " and " + name(b));
        }
    }
    return f;
}

// Clicks the dialog's default button, whatever the language calls it.
bool standardknopf(HWND dialog) {
    for (HWND w = GetWindow(dialog, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t klasse[32] = {};
        GetClassNameW(w, klasse, 32);
        if (_wcsicmp(klasse, L"Button") == 0 && (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
            IsWindowEnabled(w)) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), BN_CLICKED), reinterpret_cast<LPARAM>(w));
            return true;
        }
    }
    return false;
}

// One step of the walk: a command, its dialogs answered with their default
// buttons, then the dialog looked at (0: none), closed with Esc; then the
// clicks into the view that a picking mode waits for, as fractions of the
// mesh's extent.
struct rschritt {
    int befehl;
    int vorher;                                // dialogs confirmed before the one looked at
    bool ansehen;
    std::vector<std::pair<double, double>> klicks;
    const char* bild;
};

const rschritt schritte[] = {
    {209, 0, true, {}, "pfeile"},
    {211, 0, true, {}, "wassermengen"},
    {511, 0, true, {}, "allgemeinlegende"},
    {302, 1, false, {{0.3, 0.5}, {0.7, 0.5}}, nullptr},
    {307, 0, true, {}, "stromlinienstrecke"},
    {308, 0, true, {}, "stromlinienzeit"},
    {405, 2, false, {{0.5, 0.5}, {0.75, 0.5}}, nullptr},
    {405, 1, true, {}, "ganglinienknoten"},
    {406, 1, true, {}, "ganglinieneinstellen"},
    {411, 1, false, {{0.1, 0.5}, {0.9, 0.5}}, nullptr},
    {412, 2, true, {}, "schnittwerte"},
};

// The dialogs of arrows, water quantities, the general legend, streamlines,
// hydrographs and the section as Wine draws them, in German and in English:
// every label, button and caption within its control in the control's own
// font, no controls over each other, frames around whole controls, each
// dialog within 1024 x 768. Pictures of them go to KRUV_BILDER.
TEST(dialoglage, textepassen) {
    const std::string datei = tempordner() + "dialoglage.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 3;
    v.zeitabstand = 1e5;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "German");
        const tsprache sprache(englisch);
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"dialoglage.kvr", warten)) << utf8(fenstertext(rahmen));
        HWND ansicht = p.ansicht();
        ASSERT_NE(ansicht, nullptr);
        // The k = f(t) legend of the sample file would cover the mesh.
        PostMessageW(rahmen, WM_COMMAND, 516, 0);
        HWND legende = p.dialog(L"", warten);
        ASSERT_NE(legende, nullptr);
        ASSERT_TRUE(kreuzsetzen(legende, englisch ? L"Draw legend" : L"Legende eintragen", false));
        ASSERT_TRUE(standardknopf(legende));
        ASSERT_TRUE(p.dialogweg(legende, warten));
        const rbild netz = ruhigesbild(ansicht, warten);
        int ya = 0, ye = 0, xa = 0, xe = 0;
        ASSERT_TRUE(netzausdehnung(netz, false, netz.breite / 3, ya, ye));
        ASSERT_TRUE(netzausdehnung(netz, true, (ya + ye) / 2, xa, xe));
        for (const rschritt& s : schritte) {
            SCOPED_TRACE(s.befehl);
            PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(s.befehl), 0);
            for (int i = 0; i < s.vorher; ++i) {
                HWND dlg = p.dialog(L"", warten);
                ASSERT_NE(dlg, nullptr);
                ASSERT_TRUE(standardknopf(dlg)) << utf8(fenstertext(dlg));
                ASSERT_TRUE(p.dialogweg(dlg, warten));
            }
            if (s.ansehen) {
                HWND dlg = p.dialog(L"", warten);
                ASSERT_NE(dlg, nullptr);
                Sleep(300);
                const std::string titel = utf8(fenstertext(dlg));
                for (const std::string& f : lagefehler(dlg)) {
                    ADD_FAILURE() << "\"" << titel << "\": " << f;
                }
                const std::string bild = std::string("dialog_") + s.bild + (englisch ? "_e.bmp" : "_d.bmp");
                ablegen(bildschirmfoto(dlg), bild.c_str());
                PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
                ASSERT_TRUE(p.dialogweg(dlg, warten)) << titel;
            }
            for (const auto& [fx, fy] : s.klicks) {
                ansichtklick(ansicht, xa + static_cast<int>(fx * (xe - xa)), ya + static_cast<int>(fy * (ye - ya)));
            }
            if (!s.klicks.empty()) {
                (void)ruhigesbild(ansicht, warten);
            }
        }
        EXPECT_TRUE(beenden(p, rahmen, warten));
    }
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace dialoglage_win32_test
