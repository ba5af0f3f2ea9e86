/*
 * Drives the real program through its windows to check what saving writes and what it leaves
 * alone. The first test saves a sample result file after changing the picture, starts the program
 * again on the same file and compares the pixels, then replaces the file behind the program's back
 * and saves once more. The second saves onto a file that is locked by an open handle. Both compare
 * whole files byte for byte, so each reference content is read before the step that might change
 * it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/dialoglage_win32.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace auswertung_win32_test {

namespace {

constexpr int warten = 30000;

// Binary mode keeps "\r\n" as two bytes, so sizes and prefixes match the disk. A file that is
// missing or can't be opened gives an empty string, not an error.
std::string lesen(const std::string& pfad) {
    std::ifstream f(breitertext(pfad).c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Ctrl+S as the user types it, into the frame.
void strgs(HWND rahmen) {
    // SendInput goes to whichever window has the keyboard, so the frame must be in front first.
    vordergrund(rahmen, warten);
    // Without Ctrl held no S is sent, as it would arrive as a plain letter. The release below runs
    // either way, so that Ctrl doesn't stay down for later input.
    if (tastenhalten({VK_CONTROL}, 5000)) {
        INPUT e[2] = {};
        for (int i = 0; i < 2; ++i) {
            e[i].type = INPUT_KEYBOARD;
            e[i].ki.wVk = 'S';
            e[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
        }
        SendInput(2, e, sizeof(INPUT));
    }
    tastenloslassen({VK_CONTROL});
}

// Polls every 100 ms until the file has exactly this size. Needed because the injected keys return
// before the program has handled them.
bool warteauf(const std::string& pfad, std::size_t groesse) {
    for (int t = 0; t <= warten; t += 100) {
        if (lesen(pfad).size() == groesse) {
            return true;
        }
        Sleep(100);
    }
    return false;
}

// Ends the program by its menu command and is true only for exit code 0. With fragen the closing
// question must appear and is answered "ja"; without it nothing is answered here.
bool beenden(tprogramm& p, bool fragen) {
    PostMessageW(p.rahmen(0), WM_COMMAND, 114, 0);
    if (fragen) {
        HWND frage = p.dialog(L"", warten);
        if (!frage || !knopfdruecken(frage, L"ja")) {
            return false;
        }
    }
    return p.warteende(warten) == 0;
}

TEST(programm, speichertundzeigtdasbildwieder) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "auswertung.kvr", da3 = ordner + "auswertung.da3";
    // A file left by an earlier run would otherwise satisfy the header check below.
    DeleteFileW(breitertext(da3).c_str());
    rbeispielvorgabe v;
    v.systemart = 5;
    v.nx = 30;
    v.ny = 15;
    v.feld = 1;
    v.zeitschritte = 3;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    const std::string original = lesen(kvr);

    // Declared outside the block, since the picture must outlive the first program run.
    rbild gespeichert;
    {
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"auswertung.kvr", warten)) << utf8(fenstertext(rahmen));
        HWND ansicht = p.ansicht();
        const rbild netz = ruhigesbild(ansicht, warten);
        // The outline instead of the mesh.
        PostMessageW(rahmen, WM_COMMAND, 203, 0);
        InvalidateRect(ansicht, nullptr, TRUE);
        gespeichert = ruhigesbild(ansicht, warten);
        // If the outline looked like the mesh, the comparison after the restart would prove
        // nothing.
        ASSERT_NE(gespeichert.pixel, netz.pixel);
        strgs(rahmen);
        // Saving appends exactly four bytes: a file of 1000 bytes must grow to 1004, with the
        // first 1000 unchanged.
        ASSERT_TRUE(warteauf(kvr, original.size() + 4));
        EXPECT_EQ(lesen(kvr).substr(0, original.size()), original);
        // 13 bytes are the 11 characters of the mark plus CR and LF.
        EXPECT_EQ(lesen(da3).substr(0, 13), "KRUVDa3 V09\r\n");
        EXPECT_EQ(p.dialog(L"", 500), nullptr);
        EXPECT_TRUE(beenden(p, true));
    }
    {
        // Started again: the outline comes back without a dialog.
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"auswertung.kvr", warten));
        HWND ansicht = p.ansicht();
        InvalidateRect(ansicht, nullptr, TRUE);
        const rbild wieder = ruhigesbild(ansicht, warten);
        EXPECT_EQ(p.dialog(L"", 500), nullptr);
        EXPECT_EQ(wieder.pixel, gespeichert.pixel);

        // Another program writes new results under the name: saving refuses
        // to write over them and offers another name, which is cancelled.
        rbeispielvorgabe neu = v;
        // 20 instead of 30 makes the new file differ from the one the program has loaded.
        neu.nx = 20;
        ASSERT_TRUE(beispieldateischreiben(neu, kvr));
        const std::string neuebytes = lesen(kvr);
        strgs(rahmen);
        HWND fehler = p.dialog(L"", warten);
        ASSERT_NE(fehler, nullptr);
        EXPECT_NE(dialogtexte(fehler).find(L"zwischenzeitlich"), std::wstring::npos) << utf8(dialogtexte(fehler));
        ASSERT_TRUE(knopfdruecken(fehler, L"OK"));
        // The first box must be gone before the next search, as an empty caption would match it
        // again.
        ASSERT_TRUE(p.dialogweg(fehler, warten));
        HWND unter = p.dialog(L"", warten);
        ASSERT_NE(unter, nullptr);
        PostMessageW(unter, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(p.dialogweg(unter, warten));
        EXPECT_EQ(lesen(kvr), neuebytes);
        // A changed file ends without the question.
        EXPECT_TRUE(beenden(p, false));
    }
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(da3).c_str());
}

// "Speichern unter" onto a result file another program holds open (no
// sharing, as an editor that locks its file), deep in a folder of a long
// name: the box names the file and why, every line whole in the box's own
// font, and both the result file and its evaluation file stay as they were.
TEST(programm, speichernunteraufgehaltenedatei) {
    const std::string ordner = tempordner() + "Grundwassermodell Talaue Nord, Variante 3 (Pumpversuch Brunnen 12)\\";
    CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
    const std::string b = ordner + "gehaltenb.kvr", a = ordner + "gehaltena instationär Brunnengalerie.kvr",
                      ada3 = ordner + "gehaltena instationär Brunnengalerie.da3";
    rbeispielvorgabe v;
    v.nx = 12;
    v.ny = 6;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, b));
    // Another mesh size than in b, so a write of b's data over a would show in the bytes.
    v.nx = 8;
    ASSERT_TRUE(beispieldateischreiben(v, a));
    {
        std::ofstream f(breitertext(ada3).c_str(), std::ios::binary);
        f << "KRUVDa3 V09\r\n1 # 54 # 84 # \r\n";
    }
    const std::string altk = lesen(a), altd = lesen(ada3);
    {
        // The quotes keep the path, which contains blanks, together as one argument.
        tprogramm p(L"\"" + breitertext(b) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"gehaltenb.kvr", warten)) << utf8(fenstertext(rahmen));
        // Share mode 0 makes every further open of the file fail until the handle is closed, this
        // test's own reading included.
        HANDLE halter = CreateFileW(breitertext(a).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(halter, INVALID_HANDLE_VALUE);
        PostMessageW(rahmen, WM_COMMAND, 103, 0);          // "Speichern &unter"
        ASSERT_TRUE(dateinameersetzen(p, a, warten));
        HWND fehler = p.dialog(L"Fehler", warten);
        ASSERT_NE(fehler, nullptr);
        ablegen(ruhigesbild(fehler, warten), "speichernunter_gehalten.bmp");
        for (const std::string& f : dialoglagewin32::lagefehler(fehler)) {
            ADD_FAILURE() << f;
        }
        const std::wstring texte = dialogtexte(fehler);
        EXPECT_NE(texte.find(L"Speichern geht nicht"), std::wstring::npos) << utf8(texte);
        EXPECT_NE(texte.find(breitertext(a)), std::wstring::npos) << utf8(texte);
        EXPECT_NE(texte.find(L"anderen Programm benutzt"), std::wstring::npos) << utf8(texte);
        ASSERT_TRUE(knopfdruecken(fehler, L"OK"));
        ASSERT_TRUE(p.dialogweg(fehler, warten));
        // Must come before the comparison: lesen would get an empty string while the handle is
        // open.
        CloseHandle(halter);
        // Compared inside EXPECT_TRUE, so a failure doesn't print the binary contents.
        EXPECT_TRUE(lesen(a) == altk) << "the held result file keeps its bytes";
        EXPECT_TRUE(lesen(ada3) == altd) << "the evaluation file beside it too";
        // The failed save must not have moved the program on to the other name.
        EXPECT_TRUE(wartetitel(rahmen, L"gehaltenb.kvr", 1000)) << utf8(fenstertext(rahmen));
        EXPECT_TRUE(beenden(p, true));
    }
    for (const std::string& d : {a, ada3, b}) {
        DeleteFileW(breitertext(d).c_str());
    }
    // Comes last because RemoveDirectoryW removes only an empty folder.
    RemoveDirectoryW(breitertext(ordner).c_str());
}

}  // namespace

}  // namespace auswertung_win32_test
