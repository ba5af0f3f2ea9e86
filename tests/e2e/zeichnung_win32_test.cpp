#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace zeichnung_win32_test {

namespace {

constexpr int warten = 30000;

// "Drawlet-&CAD zuerst zeichnen" (505 for flow, 405 for heat results)
// shows the drawing's note on its per-layer order in a box and beeps no
// more; the picture behind the box is the same after it as before.
TEST(programm, zeichnungzuerstzeichneninfo) {
    const struct {
        const char* name;
        bool waerme;
        int befehl;
    } faelle[] = {{"zeichnung_s.kvr", false, 505}, {"zeichnung_w.kvr", true, 405}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const std::string datei = tempordner() + f.name;
        rbeispielvorgabe v;
        if (f.waerme) {
            v.kennung = "WUZONEUWIN95_03";
            v.systemart = 4;
            v.zeitschritte = 2;
            v.waerme = true;
        }
        ASSERT_TRUE(beispieldateischreiben(v, datei));
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        EXPECT_TRUE(wartetitel(rahmen, breitertext(f.name), warten)) << utf8(fenstertext(rahmen));
        HWND ansicht = p.ansicht();
        ASSERT_NE(ansicht, nullptr);
        const rbild vorher = ruhigesbild(ansicht, warten);

        PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(f.befehl), 0);
        HWND box = p.dialog(L"", warten);
        ASSERT_NE(box, nullptr);
        const std::wstring texte = dialogtexte(box);
        EXPECT_NE(texte.find(L"Jetzt in Drawlet-CAD für jede Ebene einstellbar"), std::wstring::npos) << utf8(texte);
        EXPECT_NE(texte.find(L"(Ebenendialog in Drawlet-CAD / Knopf \"Darstellung\")"), std::wstring::npos)
            << utf8(texte);
        ASSERT_TRUE(knopfdruecken(box, L"OK"));
        ASSERT_TRUE(p.dialogweg(box, warten));

        // The part the box covered painted again, then the whole view.
        const rkasten unterdembox = unterschied(vorher, ruhigesbild(ansicht, warten));
        EXPECT_EQ(unterdembox.anzahl, 0);
        InvalidateRect(ansicht, nullptr, TRUE);
        const rbild nachher = ruhigesbild(ansicht, warten);
        const rkasten k = unterschied(vorher, nachher);
        EXPECT_EQ(k.anzahl, 0) << k.links << "," << k.oben << " .. " << k.rechts << "," << k.unten;
        ablegen(nachher, f.waerme ? "zeichnunginfo_waerme" : "zeichnunginfo_stroemung");

        // "&Beenden": 114 in the flow menus, 112 in the heat menus.
        PostMessageW(rahmen, WM_COMMAND, f.waerme ? 112 : 114, 0);
        HWND frage = p.dialog(L"", warten);
        ASSERT_NE(frage, nullptr);
        EXPECT_TRUE(knopfdruecken(frage, L"ja"));
        EXPECT_EQ(p.warteende(warten), 0);
        DeleteFileW(breitertext(datei).c_str());
    }
}

}  // namespace

}  // namespace zeichnung_win32_test
