/*
 * Tests the Windows implementations of the platform services against the real system: registry,
 * fonts, font dialog, message boxes, opening of manuals, and forwarding of keys and mouse clicks.
 * Registry values go to a test key under HKEY_CURRENT_USER that is deleted before and after each
 * registry test. Modal dialogs block the thread that opens them, so a helper thread looks for the
 * dialog, notes its data and presses a button. Several tests hand their service to the program
 * through tdienste and then check the global state that the program's own functions fill, so that
 * state is reset or put back around them.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/schrift.h"
#include "base/textcodec.h"
#include "base/zuletzt.h"
#include "base/zuletzt_win32.h"
#include "platform/plattform.h"
#include "platform/win32/eingabe.h"
#include "platform/win32/registry.h"
#include "platform/win32/schriften.h"
#include "platform/win32/shelloeffnen.h"
#include "platform/win32/system.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace plattformdienste_win32_test {

namespace {

// Name of the test's key below Software\QOR-Software. The same name is spelled out in loeschen and
// in the RegOpenKeyExW call; if they differ, the cleanup misses the values written here.
constexpr char testprogramm[] = "KRUVTEST_h4";

class registrywin32 : public ::testing::Test {
protected:
    // Clears before the test as well as after it, because a run that was broken off leaves its key
    // behind and the first read of "Kennung" must fail.
    void SetUp() override { loeschen(); }
    void TearDown() override { loeschen(); }
    // Removes the key with its values and subkeys. The result is ignored, since the key may not
    // exist yet.
    static void loeschen() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\KRUVTEST_h4"); }
    twin32registry registry;
};

TEST_F(registrywin32, werteuebersteheneinenrundlauf) {
    std::string s;
    std::int32_t z = 0;
    EXPECT_FALSE(registry.lieszeichenkette(testprogramm, "Kennung", s));
    ASSERT_TRUE(registry.schreibezeichenkette(testprogramm, "Kennung", "KRUV#####"));
    ASSERT_TRUE(registry.schreibezeichenkette(testprogramm, "Datei1", "C:\\Daten\\Größe Ω.kvr"));
    // An empty string is a value of its own: reading it must succeed and return "", unlike the
    // missing value above. When it is read, s still holds the path from "Datei1", so the check
    // also shows that s is overwritten.
    ASSERT_TRUE(registry.schreibezeichenkette(testprogramm, "Datei2", ""));
    // A negative number, so that a sign lost on the way through the registry would show.
    ASSERT_TRUE(registry.schreibezahl(testprogramm, "schalter_dialog_uebersetzen", -7));
    EXPECT_TRUE(registry.lieszeichenkette(testprogramm, "Datei1", s));
    EXPECT_EQ(s, "C:\\Daten\\Größe Ω.kvr");
    EXPECT_TRUE(registry.lieszeichenkette(testprogramm, "Datei2", s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(registry.lieszahl(testprogramm, "schalter_dialog_uebersetzen", z));
    EXPECT_EQ(z, -7);
    // A value of the other type is not read.
    EXPECT_FALSE(registry.lieszahl(testprogramm, "Kennung", z));
    EXPECT_FALSE(registry.lieszeichenkette(testprogramm, "schalter_dialog_uebersetzen", s));
    // The key sits where the program's other versions look for it.
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\KRUVTEST_h4", 0, KEY_READ, &k), ERROR_SUCCESS);
    RegCloseKey(k);
    // No other key can be reached through the program name.
    EXPECT_FALSE(registry.schreibezeichenkette("KRUVTEST_h4\\Unter", "x", "y"));
    EXPECT_FALSE(registry.schreibezeichenkette("", "x", "y"));
}

// The file list is a global. It is reset between writing and reading, so the two paths found
// afterwards can only come from the registry. The length is 9 after reading although only two
// entries were filled.
TEST_F(registrywin32, dateilisteundschalter) {
    tdienste dienste;
    dienste.setze(&registry);
    dateilistezuruecksetzen();
    dateilisteneun();
    dateiliste.eintraege[0] = "A:\\eins.kvr";
    dateiliste.eintraege[1] = "B:\\zwei.kvr";
    dateilisteschreiben(testprogramm);
    dateilistezuruecksetzen();
    dateilistelesen(testprogramm);
    EXPECT_EQ(dateiliste.laenge, 9);
    EXPECT_EQ(dateiliste.eintraege[0], "A:\\eins.kvr");
    EXPECT_EQ(dateiliste.eintraege[1], "B:\\zwei.kvr");
    dateilistezuruecksetzen();
}

// A file of the program's run-time data (resources/laufzeit).
std::string laufzeitdatei(const char* name) {
    const std::string pfad = testdaten();
    // Cuts the path at the last "tests/data", so /src/tests/data gives
    // /src/resources/laufzeit/KRUV.qor. Searching from the end keeps a parent folder of the same
    // name intact.
    return pfad.substr(0, pfad.rfind("tests/data")) + "resources/laufzeit/" + name;
}

TEST(schriftenwin32, misstarial) {
    twin32schriften schriften;
    rlogfont lf;
    // Face, height, weight and pitch are the defaults of a font slot, so the widths measured here
    // can be compared with those of slot 0 at the end.
    lf.lfHeight = 255;
    lf.lfWeight = 400;
    lf.lfPitchAndFamily = 34;
    lf.lfFaceName = "Arial";
    rschriftmessung m;
    const auto anfang = std::chrono::steady_clock::now();
    ASSERT_TRUE(schriften.messen(lf, true, m));
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    // The time is only printed; no limit is checked, since it depends on the machine.
    std::printf("Measuring one font: %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(dauer).count()));
    // A lower bound instead of 255, because the system picks the nearest font it can offer.
    EXPECT_GE(m.metrik.tmHeight, 200);
    EXPECT_GT(m.metrik.tmAscent, m.metrik.tmDescent);
    EXPECT_FALSE(m.gesichtsname.empty());
    // One width for each code from 0 to 10000.
    ASSERT_EQ(m.breiten.size(), 10001u);
    EXPECT_GT(m.breiten['W'], m.breiten['i']);
    EXPECT_GT(m.breiten['i'], 0);
    // The blank and every character of the program's German and English
    // texts advance, whatever the font reports as its first character.
    std::printf("First and last character: %d %d\n", m.metrik.tmFirstChar, m.metrik.tmLastChar);
    EXPECT_GT(m.breiten[' '], 0);
    int gepruefte = 0;
    // Holds each failing code once and in ascending order, so the message can name how many there
    // are and the smallest.
    std::set<int> ohnebreite;
    for (const char* tabelle : {"KRUV.qor", "Units.qor"}) {
        std::ifstream ein(laufzeitdatei(tabelle));
        ASSERT_TRUE(ein) << tabelle;
        std::string zeile;
        while (std::getline(ein, zeile)) {
            // Only lines starting with D: or F: carry the texts to check; the two characters of
            // the prefix are cut off below.
            if (zeile.rfind("D:", 0) != 0 && zeile.rfind("F:", 0) != 0) {
                continue;
            }
            for (const char16_t c : utf8zuutf16(std::string_view(zeile).substr(2), tfehlerbyte::ersatzzeichen)) {
                // Control codes are skipped, and so are units above 10000, which have no entry in
                // the table. That includes surrogates, which start at 0xD800.
                if (c >= 32 && c < m.breiten.size()) {
                    ++gepruefte;
                    if (m.breiten[c] <= 0) {
                        ohnebreite.insert(c);
                    }
                }
            }
        }
    }
    // Counts characters with repetitions. Without this bound, files with no matching lines would
    // let the next check pass on an empty set.
    EXPECT_GT(gepruefte, 10000);
    EXPECT_TRUE(ohnebreite.empty()) << ohnebreite.size() << " characters, the first U+" << std::hex
                                    << (ohnebreite.empty() ? 0 : *ohnebreite.begin());

    // The slot takes the measurement once and derives its ratios.
    tdienste dienste;
    dienste.setze(&schriften);
    schriftzustandzuruecksetzen();
    schriftslotsinit();
    schriftwaehlen(0, "", -1, -1);
    EXPECT_TRUE(schriftzustand.breitengemessen[0]);
    // The factor is the cell height divided by a smaller height without leading and descent, so it
    // must be above 1.
    EXPECT_GT(schriftzustand.hoehenfaktor[0], 1.0);
    EXPECT_DOUBLE_EQ(schriftzustand.breitendivisor[0], 3.4 / schriftzustand.hoehenfaktor[0]);
    EXPECT_EQ(schriftzustand.zeichenbreiten[0]['W'], m.breiten['W']);
    // The slot keeps the face name the system reported, not the one that was asked for.
    EXPECT_EQ(schriftzustand.zeichensaetze[0]->charname, m.gesichtsname);
    schriftzustandzuruecksetzen();
}

// Presses a button of the first dialog of this process that appears and
// notes where the dialog stood.
class tdialogdruecker {
public:
    // Must be created before the call that opens the dialog, as that call does not return until
    // the button is pressed.
    explicit tdialogdruecker(int knopf) : knopf_(knopf), faden_([this] { laufen(); }) {}
    // Waits for the thread, so the end of the enclosing block is delayed by up to about ten
    // seconds if no dialog appears.
    ~tdialogdruecker() { faden_.join(); }
    RECT rechteck{};
    // Set after the other results and before the button is pressed. Whoever reads true here may
    // read the rest without a lock.
    std::atomic<bool> gefunden{false};
    std::wstring titel;
    std::wstring text;                         // the message of a message box
    HWND besitzer = nullptr;

private:
    // Callback for EnumWindows. It stores the first match through lp and returns FALSE to stop the
    // search; the caller looks at the handle, which stays null without a match.
    static BOOL CALLBACK suchen(HWND w, LPARAM lp) {
        DWORD prozess = 0;
        GetWindowThreadProcessId(w, &prozess);
        wchar_t klasse[16] = {};
        GetClassNameW(w, klasse, 16);
        // #32770 is the window class of system dialogs and message boxes. Hidden windows are
        // passed over, so a dialog is not measured before it is shown.
        if (prozess == GetCurrentProcessId() && IsWindowVisible(w) && lstrcmpW(klasse, L"#32770") == 0) {
            *reinterpret_cast<HWND*>(lp) = w;
            return FALSE;
        }
        return TRUE;
    }
    void laufen() {
        // 200 tries, 50 ms apart, give the dialog about ten seconds; after that gefunden stays
        // false.
        for (int versuch = 0; versuch < 200; ++versuch) {
            HWND dialog = nullptr;
            EnumWindows(suchen, reinterpret_cast<LPARAM>(&dialog));
            if (dialog != nullptr) {
                GetWindowRect(dialog, &rechteck);
                wchar_t puffer[512] = {};
                GetWindowTextW(dialog, puffer, 512);
                titel = puffer;
                // Emptied so that a dialog without the text control does not report its title as
                // its text.
                puffer[0] = 0;
                // 0xFFFF is the control id of the message text in a system message box.
                GetDlgItemTextW(dialog, 0xFFFF, puffer, 512);
                text = puffer;
                besitzer = GetWindow(dialog, GW_OWNER);
                gefunden = true;
                // Posted, not sent: the dialog's own thread handles the click in its message loop,
                // and this thread can end without waiting for it.
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(knopf_, BN_CLICKED), 0);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    int knopf_;
    // Declared last because members are initialised in this order: the thread starts at once and
    // already uses knopf_ and the result fields.
    std::thread faden_;
};

// Cancelling must leave the LOGFONT as it was; OK must return a font with a face name. Each dialog
// has its own block, so the first helper thread has ended before the second one starts searching.
TEST(schriftenwin32, dialogabbruchundok) {
    twin32schriften schriften;
    rlogfont lf;
    lf.lfHeight = 20;
    lf.lfWeight = 700;
    lf.lfFaceName = "Arial";
    const rlogfont vorher = lf;
    {
        tdialogdruecker druecker(IDCANCEL);
        EXPECT_FALSE(schriften.dialog(tfensterid{}, lf));
    }
    EXPECT_EQ(lf, vorher);
    {
        tdialogdruecker druecker(IDOK);
        EXPECT_TRUE(schriften.dialog(tfensterid{}, lf));
        ASSERT_TRUE(druecker.gefunden);
        // The hook centred the dialog: one third of the free height from the top.
        const int breite = druecker.rechteck.right - druecker.rechteck.left;
        const int hoehe = druecker.rechteck.bottom - druecker.rechteck.top;
        int x = 0;
        int y = 0;
        mittelposition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), breite, hoehe, x, y);
        EXPECT_EQ(druecker.rechteck.left, x);
        EXPECT_EQ(druecker.rechteck.top, y);
    }
    EXPECT_FALSE(lf.lfFaceName.empty());
}

// The override sends the program's simple box to the real system box. The bar in the text must
// arrive as a carriage return; only the first ten characters, "Kaputt", the break and "neu", are
// compared.
TEST(boxenwin32, fehlerboxzeigtsystembox) {
    struct : tbasisumgebung {
        void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol) override {
            systembox(titel, text, symbol);
        }
    } systemboxen;
    tdienste dienste;
    dienste.setze(&systemboxen);
    {
        tdialogdruecker druecker(IDOK);
        EXPECT_TRUE(fehlerbox("Kaputt|neu", true));
        ASSERT_TRUE(druecker.gefunden);
        EXPECT_EQ(druecker.titel, L"Fehler");
        EXPECT_EQ(druecker.text.substr(0, 10), L"Kaputt\rneu");
    }
}

TEST(boxenwin32, fragegehoertderansicht) {
    // Serves only as owner of the box, so it is never shown.
    const HWND ansicht = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(ansicht, nullptr);
    const tfensterid alt = geraetezustand.ansichtfenster;
    geraetezustand.ansichtfenster = fensterid(ansicht);
    {
        tdialogdruecker druecker(IDOK);
        systembox("C:\\satz.stz", "Zeichensatz nicht gefunden !", tboxsymbol::frage);
        ASSERT_TRUE(druecker.gefunden);
        EXPECT_EQ(druecker.titel, L"C:\\satz.stz");
        EXPECT_EQ(druecker.text, L"Zeichensatz nicht gefunden !");
        EXPECT_EQ(druecker.besitzer, ansicht);
    }
    // Put back before the window is destroyed, so the global does not keep the handle of a dead
    // window.
    geraetezustand.ansichtfenster = alt;
    DestroyWindow(ansicht);
}

// Tells two refusals apart: an acceptable path whose file is missing is not found, while an
// existing program, a name without a folder and a path without a file name are rejected.
TEST(shelloeffnenwin32, nurvorhandenehandbuecher) {
    twin32shelloeffnen shell;
    EXPECT_EQ(shell.handbuchoeffnen(tfensterid{}, "C:\\gibtesnicht\\Manuals\\kruv_man-d.pdf"),
              toeffnenergebnis::nichtgefunden);
    EXPECT_EQ(shell.handbuchoeffnen(tfensterid{}, "C:\\windows\\system32\\cmd.exe"), toeffnenergebnis::abgelehnt);
    EXPECT_EQ(shell.handbuchoeffnen(tfensterid{}, "kruv_man-d.pdf"), toeffnenergebnis::abgelehnt);
    EXPECT_EQ(shell.handbuchoeffnen(tfensterid{}, "C:\\windows\\"), toeffnenergebnis::abgelehnt);
}

// Key codes that reached the view window, in order of arrival.
std::vector<WPARAM> empfangen;

LRESULT CALLBACK ansichtproc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_KEYDOWN) {
        empfangen.push_back(wp);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

TEST(tastenwin32, weiterleitenundrechteabbruch) {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSW k{};
    k.lpfnWndProc = DefWindowProcW;
    k.hInstance = inst;
    k.lpszClassName = L"h4testrahmen";
    RegisterClassW(&k);
    // The same structure is registered a second time with another procedure and name. Failures
    // show up in the window checks below.
    k.lpfnWndProc = ansichtproc;
    k.lpszClassName = L"AKRUV";
    RegisterClassW(&k);
    HWND rahmen = CreateWindowExW(0, L"h4testrahmen", L"Test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                  inst, nullptr);
    ASSERT_NE(rahmen, nullptr);
    HWND ansicht = CreateWindowExW(0, L"AKRUV", L"", WS_CHILD, 0, 0, 100, 100, rahmen, nullptr, inst, nullptr);
    ASSERT_NE(ansicht, nullptr);

    empfangen.clear();
    // Layout of a key message's lParam: repeat count 1 in the low bits, and bit 29, which is set
    // while Alt is down.
    const LPARAM alt = 1 | (1 << 29);              // Alt held
    EXPECT_FALSE(ruecktasteweiterleiten(rahmen, VK_BACK, alt));
    EXPECT_FALSE(ruecktasteweiterleiten(rahmen, 'F', alt));
    EXPECT_TRUE(tasteweiterleiten(rahmen, VK_F6, 1));
    // Backspace arrived although its call returned false, and F did not, so that return value does
    // not tell whether a key was forwarded. The test runs no message loop here, so the keys must
    // be delivered by the time the calls return.
    EXPECT_EQ(empfangen, (std::vector<WPARAM>{VK_BACK, VK_F6}));

    twin32eingabe eingabe;
    const tfensterid id = fensterid(ansicht);
    // The click waits in the queue until nachrichtenansehen looks at it. Taking it uses it up, so
    // the second request returns false.
    PostMessageW(ansicht, WM_RBUTTONDOWN, 0, 0);
    eingabe.nachrichtenansehen(id);
    EXPECT_TRUE(eingabe.rechtemaustasteentnehmen(id));
    EXPECT_FALSE(eingabe.rechtemaustasteentnehmen(id));
    EXPECT_GT(eingabe.systemsprache(), 0);

    // Destroys the child window along with the frame.
    DestroyWindow(rahmen);
}

}  // namespace

}  // namespace plattformdienste_win32_test
