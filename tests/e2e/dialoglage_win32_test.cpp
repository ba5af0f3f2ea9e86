#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/dialoglage_win32.h"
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
    {111, 0, true, {}, "ausgabe"},
    {205, 0, true, {}, "isolinien"},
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
    {212, 0, true, {}, "wassermengenzeiten"},
    // The flip-book of the isolines.
    {205, 2, false, {}, nullptr},
    {705, 0, true, {}, "daumenkino"},
};

// Looks at the dialog: what a user finds cut, hidden or left empty in it
// (tests/dialoglage_win32.h), and its picture into KRUV_BILDER.
void ansehen(HWND dlg, const std::string& bild, bool englisch) {
    Sleep(300);
    const std::string titel = utf8(fenstertext(dlg));
    for (const std::string& f : dialoglagewin32::lagefehler(dlg)) {
        ADD_FAILURE() << "\"" << titel << "\": " << f;
    }
    ablegen(bildschirmfoto(dlg), ("dialog_" + bild + (englisch ? "_e.bmp" : "_d.bmp")).c_str());
}

// The output chooser, the dialogs of isolines, arrows, water quantities (also
// between two times), the flip-book, the general legend,
// streamlines, hydrographs, the hydrograph pens, the section, the drawing's
// text, table and diagram with the dialogs of their buttons, the special
// figures, "Stile ändern" with a line and a text marked, a placed line's
// dialog and the exit question as Wine draws them, reached as a user does, in
// German and in English: every label, button and caption within its control
// in the control's own font, no controls over each other, frames around
// whole controls, no dialog or frame much wider than what it holds, each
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
                ansehen(dlg, s.bild, englisch);
                PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
                ASSERT_TRUE(p.dialogweg(dlg, warten)) << utf8(fenstertext(dlg));
            }
            for (const auto& [fx, fy] : s.klicks) {
                ansichtklick(ansicht, xa + static_cast<int>(fx * (xe - xa)), ya + static_cast<int>(fy * (ye - ya)));
            }
            if (!s.klicks.empty()) {
                (void)ruhigesbild(ansicht, warten);
            }
        }
        // The pens: the settings of 406 with the old form off, "Stifte und
        // Strichelung".
        PostMessageW(rahmen, WM_COMMAND, 406, 0);
        HWND knoten = p.dialog(L"", warten);
        ASSERT_NE(knoten, nullptr);
        ASSERT_TRUE(standardknopf(knoten));
        ASSERT_TRUE(p.dialogweg(knoten, warten));
        HWND einstellen = p.dialog(L"", warten);
        ASSERT_NE(einstellen, nullptr);
        ASSERT_TRUE(kreuzsetzen(einstellen, englisch ? L"Old form of display" : L"Alte Darstellungsform", false));
        ASSERT_TRUE(knopfdruecken(einstellen, englisch ? L"Pens and dash styles" : L"Stifte und Strichelung"));
        ASSERT_TRUE(p.dialogweg(einstellen, warten));
        HWND stifte = p.dialog(L"", warten);
        ASSERT_NE(stifte, nullptr);
        ansehen(stifte, "stifte", englisch);
        PostMessageW(stifte, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(stifte, warten));
        einstellen = p.dialog(L"", warten);
        ASSERT_NE(einstellen, nullptr);
        PostMessageW(einstellen, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(einstellen, warten));
        // The drawing's text: the plan's drawing on, the text tool without
        // Shift, a click into the mesh.
        PostMessageW(rahmen, WM_COMMAND, 506, 0);
        HWND leiste = werkzeugfenster(p, warten);
        ASSERT_NE(leiste, nullptr);
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 140));
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 121));
        ansichtklick(ansicht, (xa + xe) / 2, (ya + ye) / 2);
        HWND text = p.dialog(L"", warten);
        ASSERT_NE(text, nullptr);
        ansehen(text, "text", englisch);
        PostMessageW(text, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(text, warten));
        // A button of the dialog pressed, the dialog it opens looked at and
        // closed with Esc; the dialog that comes back within danach.
        const auto unterdialog = [&](HWND dlg, const wchar_t* deutsch, const wchar_t* english, const char* bild,
                                     int danach = warten) {
            if (!knopfdruecken(dlg, englisch ? english : deutsch) || !p.dialogweg(dlg, warten)) {
                ADD_FAILURE() << "no button " << utf8(englisch ? english : deutsch);
                return static_cast<HWND>(nullptr);
            }
            HWND unter = p.dialog(L"", warten);
            if (unter == nullptr) {
                ADD_FAILURE() << "no dialog after " << utf8(englisch ? english : deutsch);
                return static_cast<HWND>(nullptr);
            }
            ansehen(unter, bild, englisch);
            PostMessageW(unter, WM_COMMAND, IDCANCEL, 0);
            EXPECT_TRUE(p.dialogweg(unter, warten)) << bild;
            return p.dialog(L"", danach);
        };
        // The tool, a click into the mesh: its dialog looked at.
        const auto werkzeugdialog = [&](int knopf, double fx, double fy, int dx, const char* bild) {
            EXPECT_TRUE(werkzeugknopfklicken(leiste, knopf)) << knopf;
            ansichtklick(ansicht, xa + static_cast<int>(fx * (xe - xa)) + dx,
                         ya + static_cast<int>(fy * (ye - ya)) + dx);
            HWND dlg = p.dialog(L"", warten);
            if (dlg != nullptr) {
                ansehen(dlg, bild, englisch);
            }
            return dlg;
        };
        // A new table with the dialogs of its buttons, placed; then the
        // placed one's dialog.
        HWND tabelle = werkzeugdialog(124, 0.15, 0.15, 0, "tabelle");
        ASSERT_NE(tabelle, nullptr);
        tabelle = unterdialog(tabelle, L"Grunddaten", L"Basic data", "tabellengrunddaten");
        ASSERT_NE(tabelle, nullptr);
        tabelle = unterdialog(tabelle, L"Spaltenüberschriften", L"Column headings", "tabellenueberschriften");
        ASSERT_NE(tabelle, nullptr);
        ASSERT_TRUE(knopfdruecken(tabelle, englisch ? L"done" : L"fertig"));
        ASSERT_TRUE(p.dialogweg(tabelle, warten));
        tabelle = werkzeugdialog(124, 0.15, 0.15, 5, "tabellevorhanden");
        ASSERT_NE(tabelle, nullptr);
        PostMessageW(tabelle, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(tabelle, warten));
        // A new bar diagram: its dimensions, as an x-y diagram its
        // dimensions and values; placed, then the placed one's dialog.
        HWND diagramm = werkzeugdialog(125, 0.55, 0.15, 0, "diagramm");
        ASSERT_NE(diagramm, nullptr);
        diagramm = unterdialog(diagramm, L"Abmessungen", L"Dimensions", "diagrammabmessungen");
        ASSERT_NE(diagramm, nullptr);
        HWND art = FindWindowExW(diagramm, nullptr, L"ComboBox", nullptr);
        ASSERT_NE(art, nullptr);
        SendMessageW(art, CB_SETCURSEL, 2, 0);
        SendMessageW(diagramm, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(art), CBN_SELCHANGE), reinterpret_cast<LPARAM>(art));
        diagramm = unterdialog(diagramm, L"Abmessungen", L"Dimensions", "diagrammabmessungenxy");
        ASSERT_NE(diagramm, nullptr);
        diagramm = unterdialog(diagramm, L"Werte ändern", L"Change values", "diagrammwerte");
        ASSERT_NE(diagramm, nullptr);
        ASSERT_TRUE(knopfdruecken(diagramm, englisch ? L"done" : L"fertig"));
        ASSERT_TRUE(p.dialogweg(diagramm, warten));
        diagramm = werkzeugdialog(125, 0.55, 0.15, 5, "diagrammvorhanden");
        ASSERT_NE(diagramm, nullptr);
        PostMessageW(diagramm, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(diagramm, warten));
        // The special figures: the choice and the dialog of each figure.
        const struct {
            const wchar_t* deutsch;
            const wchar_t* english;
            const char* bild;
        } figuren[] = {{L"Nordpfeil", L"North arrow", "nordpfeil"},
                       {L"Messlatte", L"Gauge staff", "messlatte"},
                       {L"Fundament", L"Foundation", "fundament"}};
        for (const auto& f : figuren) {
            SCOPED_TRACE(f.bild);
            ASSERT_TRUE(werkzeugknopfklicken(leiste, 142));
            HWND wahl = p.dialog(L"", warten);
            ASSERT_NE(wahl, nullptr);
            ansehen(wahl, "spezialfunktionen", englisch);
            EXPECT_EQ(unterdialog(wahl, f.deutsch, f.english, f.bild, 1000), nullptr);
        }
        // "Stile ändern" with what a user marked: a line drawn, a text
        // written, all marked. Then the line's own dialog by a double
        // click with the marking tool.
        const int ym = (ya + ye) / 2, x1 = xa + (xe - xa) / 4, x2 = xa + (xe - xa) / 2;
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 110));
        PostMessageW(ansicht, WM_MOUSEMOVE, 0, MAKELPARAM(x1, ym));
        PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x1, ym));
        PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((x1 + x2) / 2, ym));
        PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x2, ym));
        PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(x2, ym));
        (void)ruhigesbild(ansicht, warten);
        HWND neu = werkzeugdialog(121, 0.5, 0.75, 0, "textneu");
        ASSERT_NE(neu, nullptr);
        ASSERT_TRUE(feldsetzen(neu, 0, L"Brunnen 1"));
        ASSERT_TRUE(standardknopf(neu));
        ASSERT_TRUE(p.dialogweg(neu, warten));
        (void)ruhigesbild(ansicht, warten);
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 107));
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 138));
        HWND stile = p.dialog(L"", warten);
        ASSERT_NE(stile, nullptr);
        ansehen(stile, "stile", englisch);
        PostMessageW(stile, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(stile, warten));
        ASSERT_TRUE(werkzeugknopfklicken(leiste, 101));
        (void)ruhigesbild(ansicht, warten);
        PostMessageW(ansicht, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM((x1 + x2) / 2, ym));
        PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM((x1 + x2) / 2, ym));
        HWND linie = p.dialog(L"", warten);
        ASSERT_NE(linie, nullptr);
        ansehen(linie, "linievorhanden", englisch);
        PostMessageW(linie, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(linie, warten));
        PostMessageW(rahmen, WM_COMMAND, 506, 0);
        // The exit question, with the data changed by the dialogs above.
        PostMessageW(rahmen, WM_COMMAND, 114, 0);
        HWND frage = p.dialog(L"", warten);
        ASSERT_NE(frage, nullptr);
        ansehen(frage, "endfrage", englisch);
        ASSERT_TRUE(knopfdruecken(frage, englisch ? L"Yes" : L"ja"));
        for (HWND weitere = p.dialog(L"", 3000); weitere != nullptr; weitere = p.dialog(L"", 3000)) {
            // The drawing's own question: not saved.
            if (!knopfdruecken(weitere, englisch ? L"No" : L"nein") || !p.dialogweg(weitere, warten)) {
                break;
            }
        }
        EXPECT_EQ(p.warteende(warten), 0);
    }
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace dialoglage_win32_test
