#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace auswahlboxen_win32_test {

namespace {

constexpr int warten = 30000;

void taste(WORD vk) {
    INPUT e[2] = {};
    e[0].type = e[1].type = INPUT_KEYBOARD;
    e[0].ki.wVk = e[1].ki.wVk = vk;
    e[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, e, sizeof(INPUT));
}

// The command's box gets the key as the user types it; the caption of the
// dialog that follows ("" none, "?" the box stayed open). Whatever opens
// afterwards is cancelled.
std::wstring tastewahl(tprogramm& p, HWND rahmen, int befehl, const std::wstring& titel, WORD vk,
                       const std::wstring& feld = {}) {
    PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
    HWND dlg = p.dialog(titel, warten);
    if (!dlg) {
        return L"no box";
    }
    if (!feld.empty()) {
        feldsetzen(dlg, 0, feld);
    }
    for (int t = 0; t < 5000 && GetForegroundWindow() != dlg; t += 100) {
        SetForegroundWindow(dlg);
        Sleep(100);
    }
    Sleep(300);
    taste(vk);
    if (!p.dialogweg(dlg, 5000)) {
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        p.dialogweg(dlg, warten);
        return L"?";
    }
    std::wstring folgt;
    for (HWND d = p.dialog(L"", 1500); d != nullptr; d = p.dialog(L"", 1500)) {
        if (folgt.empty()) {
            folgt = fenstertext(d);
        }
        PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
        if (!p.dialogweg(d, warten)) {
            break;
        }
    }
    return folgt;
}

// Boxes whose buttons are the choices: Enter takes the first choice, Esc
// the cancel choice, after which nothing else opens.
TEST(auswahlboxen, entererstewahlescabbruch) {
    const std::string datei = tempordner() + "auswahlboxen.kvr";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = v.ny = 20;
    v.breite = v.hoehe = 1000;
    v.feld = 1;
    v.boeden = 1;
    v.zeitschritte = 3;
    ASSERT_TRUE(beispieldateischreiben(v, datei));
    tprogramm p(L"\"" + breitertext(datei) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"auswahlboxen.kvr", warten));
    HWND ansicht = p.ansicht();
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    const rbild netz = ruhigesbild(ansicht, warten);

    const struct {
        int befehl;
        const wchar_t* titel;
        const wchar_t* danachenter;  // the caption after Enter
    } faelle[] = {
        {216, L"GW-Mächtigkeit", L"Isolinien:  GW-Mächtigkeit"},
        {217, L"GW-Flurabstand", L"Isolinien:  GW-Flurabstand"},
        {301, L"Info zu Stromlinien", L"Info zu Stromlinien"},
        {302, L"Einstellungen", L""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        EXPECT_EQ(tastewahl(p, rahmen, f.befehl, f.titel, VK_RETURN), f.danachenter);
        ruhigesbild(ansicht, warten);
        EXPECT_EQ(tastewahl(p, rahmen, f.befehl, f.titel, VK_ESCAPE), L"");
        ruhigesbild(ansicht, warten);
    }
    PostMessageW(rahmen, WM_COMMAND, 203, 0);
    const rbild umriss = ruhigesbild(ansicht, warten);

    // "Zoom" (501): Esc keeps the picture, Enter takes the factor typed.
    EXPECT_EQ(tastewahl(p, rahmen, 501, L"Zoom", VK_ESCAPE, L"2"), L"");
    EXPECT_EQ(ruhigesbild(ansicht, warten).pixel, umriss.pixel);
    EXPECT_EQ(tastewahl(p, rahmen, 501, L"Zoom", VK_RETURN, L"2"), L"");
    const rbild gross = ruhigesbild(ansicht, warten);
    ablegen(gross, "auswahl_zoom.bmp");
    EXPECT_NE(gross.pixel, umriss.pixel);
    PostMessageW(ansicht, WM_KEYDOWN, VK_ESCAPE, 0);
    ruhigesbild(ansicht, warten);

    // "Auswählen" of the section (412): Enter shows the current time and
    // asks for the quantity; Esc ends.
    int ya = 0, ye = 0, xa = 0, xe = 0;
    ASSERT_TRUE(netzausdehnung(netz, false, netz.breite / 3, ya, ye));
    const int ym = (ya + ye) / 2;
    ASSERT_TRUE(netzausdehnung(netz, true, ym, xa, xe));
    PostMessageW(rahmen, WM_COMMAND, 411, 0);
    ASSERT_EQ(dialogknopf(p, L"Schnitt", L"OK", warten), "");
    ansichtklick(ansicht, xa + 2, ym);
    ansichtklick(ansicht, xe - 2, ym);
    ruhigesbild(ansicht, warten);
    EXPECT_EQ(tastewahl(p, rahmen, 412, L"Auswählen", VK_ESCAPE), L"");
    EXPECT_EQ(tastewahl(p, rahmen, 412, L"Auswählen", VK_RETURN), L"Auswählen");

    EXPECT_TRUE(beenden(p, rahmen, warten));
    DeleteFileW(breitertext(datei).c_str());
}

}  // namespace

}  // namespace auswahlboxen_win32_test
