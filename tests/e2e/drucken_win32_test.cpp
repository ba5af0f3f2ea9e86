/*
 * Drives the running program through its print commands with posted window messages and judges it
 * from outside, by its dialogs, its title and its output file. Each test writes a sample file,
 * starts the program with it and waits for the file name in the title before sending the first
 * command. One test has to pass with no printer at all; the other sets up a test printer and polls
 * the file its port writes. Waiting for one dialog to go before looking for the next keeps the
 * steps in order.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace drucken_win32_test {

namespace {

constexpr int warten = 30000;

// Closes whatever dialog the program shows within a moment; true when one
// was there.
bool dialogschliessen(tprogramm& p, int millisekunden) {
    // The empty title accepts whichever dialog is up, so callers must have dealt with dialogs they
    // still need.
    HWND d = p.dialog(L"", millisekunden);
    if (d == nullptr) {
        return false;
    }
    // Posting returns at once; a sent message would block the test until the program had handled
    // it.
    PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    // The result stays true even if the dialog is still open after 5 seconds: the test is marked
    // failed, but a calling loop goes on and tries again.
    EXPECT_TRUE(p.dialogweg(d, 5000)) << utf8(fenstertext(d)) << ": " << utf8(dialogtexte(d));
    return true;
}

// "&Beenden", answering its question.
bool beenden(tprogramm& p, HWND rahmen) {
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    // The question is optional: if none appears within 5 seconds, the wait for the program's end
    // starts directly.
    if (HWND frage = p.dialog(L"", 5000)) {
        if (!knopfdruecken(frage, L"ja")) {
            ADD_FAILURE() << utf8(fenstertext(frage)) << ": " << utf8(dialogtexte(frage));
            return false;
        }
    }
    // Ending is not enough, the exit code has to be 0 as well.
    return p.warteende(warten) == 0;
}

// The print commands on a machine that may have no printer: each ends in a
// dialog that Esc closes, or in nothing, and the program goes on.
TEST(drucken, befehleohnedruckerlaufendurch) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "druck.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, kvr));
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"druck.kvr", warten)) << utf8(fenstertext(rahmen));

    // Ctrl+P and the printer set-up.
    for (const int befehl : {199, 110, 199}) {
        SCOPED_TRACE(befehl);
        PostMessageW(rahmen, WM_COMMAND, static_cast<WPARAM>(befehl), 0);
        // Closing one dialog may bring up the next, so up to three are closed per command. The
        // condition does the work; the first 2 seconds without a dialog end the loop.
        for (int i = 0; i < 3 && dialogschliessen(p, 2000); ++i) {
        }
        // A timeout of 0 just polls the process handle, which is signalled once the process has
        // ended.
        ASSERT_NE(WaitForSingleObject(p.prozess(), 0), WAIT_OBJECT_0) << "the program ended";
    }

    // The list of multi-file printing, empty.
    PostMessageW(rahmen, WM_COMMAND, 112, 0);
    HWND liste = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(fenstertext(liste), L"Mehrere Dateien drucken (0)");
    EXPECT_NE(dialogtexte(liste).find(L"Datei-Liste:"), std::wstring::npos) << utf8(dialogtexte(liste));
    EXPECT_TRUE(bmpschreiben(ruhigesbild(liste, warten), ordner + "mehrfachdruck.bmp"));
    ASSERT_TRUE(knopfdruecken(liste, L"Abbruch"));
    ASSERT_TRUE(p.dialogweg(liste, warten));

    EXPECT_TRUE(beenden(p, rahmen));
    DeleteFileW(breitertext(kvr).c_str());
}

}  // namespace

namespace {

std::string dateiinhalt(const std::string& pfad) {
    // Sharing write access lets the file be opened while the printer port still holds it for
    // writing. A file that is missing or cannot be opened reads as empty, which the polling loops
    // take as "not ready yet".
    HANDLE h = CreateFileW(breitertext(pfad).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string s;
    char puffer[65536];
    DWORD n = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so both conditions are needed; a read
    // error also ends the loop and keeps what was read so far.
    while (ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0) {
        s.append(puffer, n);
    }
    CloseHandle(h);
    return s;
}

// Ctrl+P on the test printer: the print dialog, then the pages of the
// sheet as PostScript in the port's file.
TEST(drucken, strgpaufdemtestdrucker) {
    const std::string ordner = tempordner();
    const std::string ausgabe = ordner + "kruvdruck.ps";
    // Output left from an earlier run would already contain "%%EOF" and end the wait below too
    // soon.
    DeleteFileW(breitertext(ausgabe).c_str());
    // The skip leaves the test before the program is started, so nothing needs closing here.
    if (!testdruckereinrichten(ausgabe)) {
        GTEST_SKIP() << "no test printer in this prefix";
    }
    const std::string kvr = ordner + "druck.kvr";
    ASSERT_TRUE(beispieldateischreiben(rbeispielvorgabe{}, kvr));
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"druck.kvr", warten));
    // The printer set-up, cancelled, keeps the printer.
    PostMessageW(rahmen, WM_COMMAND, 110, 0);
    HWND einrichten = p.dialog(L"", warten);
    ASSERT_NE(einrichten, nullptr);
    PostMessageW(einrichten, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(p.dialogweg(einrichten, warten));
    PostMessageW(rahmen, WM_COMMAND, 199, 0);
    HWND dialog = p.dialog(L"Drucken", warten);
    ASSERT_NE(dialog, nullptr);
    const std::wstring texte = dialogtexte(dialog);
    EXPECT_NE(texte.find(L"KRUV Testdrucker"), std::wstring::npos) << utf8(texte);
    EXPECT_TRUE(bmpschreiben(ruhigesbild(dialog, warten), ordner + "druckdialog.bmp"));
    ASSERT_TRUE(knopfdruecken(dialog, L"OK"));
    ASSERT_TRUE(p.dialogweg(dialog, warten));
    std::string ps;
    // "%%EOF" closes a PostScript document, so finding it means the job is written to its end. The
    // file is reread every 200 ms, at most 150 times; on a timeout the check below fails and shows
    // the start of the text.
    for (int t = 0; t < warten && ps.find("%%EOF") == std::string::npos; t += 200) {
        Sleep(200);
        ps = dateiinhalt(ausgabe);
    }
    EXPECT_NE(ps.find("%%Pages: 6"), std::string::npos) << ps.substr(0, 300);

    // Three files in one job, each fitted to one page; the file loaded
    // before is loaded again.
    ASSERT_TRUE(DeleteFileW(breitertext(ausgabe).c_str()));
    std::vector<std::string> dateien;
    for (int i = 1; i <= 3; ++i) {
        rbeispielvorgabe v;
        // Gives nx = 8, 12 and 16, so the three files differ in their nets.
        v.nx = 4 + 4 * i;
        dateien.push_back(ordner + "mehr" + std::to_string(i) + ".kvr");
        ASSERT_TRUE(beispieldateischreiben(v, dateien.back()));
    }
    PostMessageW(rahmen, WM_COMMAND, 112, 0);
    HWND liste = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(liste, nullptr);
    for (const std::string& d : dateien) {
        // The list closes while the file name is asked for and comes back afterwards, so its
        // handle is fetched anew in each round.
        ASSERT_TRUE(knopfdruecken(liste, L"Hinzuf"));
        ASSERT_TRUE(p.dialogweg(liste, warten));
        ASSERT_TRUE(dateinamegeben(p, d, warten));
        liste = p.dialog(L"Mehrere Dateien drucken", warten);
        ASSERT_NE(liste, nullptr);
    }
    EXPECT_EQ(fenstertext(liste), L"Mehrere Dateien drucken (3)");
    EXPECT_TRUE(bmpschreiben(ruhigesbild(liste, warten), ordner + "mehrfachliste.bmp"));
    ASSERT_TRUE(knopfdruecken(liste, L"Drucken"));
    // The next dialog carries the same title text; without this wait the search could find the old
    // list again.
    ASSERT_TRUE(p.dialogweg(liste, warten));
    HWND lauf = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(lauf, nullptr);
    EXPECT_NE(dialogtexte(lauf).find(L"automatisch"), std::wstring::npos) << utf8(dialogtexte(lauf));
    EXPECT_TRUE(bmpschreiben(ruhigesbild(lauf, warten), ordner + "mehrfachlauf.bmp"));
    ASSERT_TRUE(knopfdruecken(lauf, L"OK"));
    ASSERT_TRUE(p.dialogweg(lauf, warten));
    // The text still holds the first job's "%%EOF", which would keep the loop from running at all.
    ps.clear();
    for (int t = 0; t < warten && ps.find("%%EOF") == std::string::npos; t += 200) {
        Sleep(200);
        ps = dateiinhalt(ausgabe);
    }
    EXPECT_NE(ps.find("MULTIPRINT"), std::string::npos) << ps.substr(0, 300);
    EXPECT_NE(ps.find("%%Pages: 3"), std::string::npos) << ps.substr(0, 300);
    EXPECT_TRUE(wartetitel(rahmen, L"druck.kvr", warten)) << utf8(fenstertext(rahmen));
    // A dialog still open here would be taken by beenden for its closing question.
    EXPECT_EQ(p.dialog(L"", 1000), nullptr);
    EXPECT_TRUE(beenden(p, rahmen));
    DeleteFileW(breitertext(kvr).c_str());
    for (const std::string& d : dateien) {
        DeleteFileW(breitertext(d).c_str());
    }
}

}  // namespace

}  // namespace drucken_win32_test
