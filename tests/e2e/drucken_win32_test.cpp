#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

constexpr int warten = 30000;

// Closes whatever dialog the program shows within a moment; true when one
// was there.
bool dialogschliessen(tprogramm& p, int millisekunden) {
    HWND d = p.dialog(L"", millisekunden);
    if (d == nullptr) {
        return false;
    }
    PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(p.dialogweg(d, 5000)) << utf8(fenstertext(d)) << ": " << utf8(dialogtexte(d));
    return true;
}

// "&Beenden", answering its question.
bool beenden(tprogramm& p, HWND rahmen) {
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        if (!knopfdruecken(frage, L"ja")) {
            ADD_FAILURE() << utf8(fenstertext(frage)) << ": " << utf8(dialogtexte(frage));
            return false;
        }
    }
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
        for (int i = 0; i < 3 && dialogschliessen(p, 2000); ++i) {
        }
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

// A test printer for the prefix: Wine's PostScript driver with a small A4
// description of our own, its port spooled to a file, set as default.
constexpr wchar_t testdrucker[] = L"KRUV Testdrucker";

const char* const testppd =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KRUVTEST.PPD\"\n*Manufacturer: \"KRUV\"\n"
    "*Product: \"(KRUV Test)\"\n*ModelName: \"KRUV Testdrucker\"\n*ShortNickName: \"KRUV Testdrucker\"\n"
    "*NickName: \"KRUV Testdrucker\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n*TTRasterizer: Type42\n*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"14.17 14.17 581.0 827.8\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";

// The Unix name of a file, for Wine's spooler; empty outside Wine.
std::string unixname(const std::string& datei) {
    using tfn = char* (*)(const wchar_t*);
    const auto f = reinterpret_cast<tfn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (f == nullptr) {
        return {};
    }
    char* n = f(breitertext(datei).c_str());
    if (n == nullptr) {
        return {};
    }
    std::string s(n);
    HeapFree(GetProcessHeap(), 0, n);
    return s;
}

bool testdruckereinrichten(const std::string& ausgabe) {
    wchar_t ordner[MAX_PATH] = {};
    DWORD noetig = 0;
    if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(ordner), sizeof ordner, &noetig)) {
        return false;
    }
    const std::wstring ppd = std::wstring(ordner) + L"\\kruvtest.ppd";
    HANDLE h = CreateFileW(ppd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD geschrieben = 0;
    WriteFile(h, testppd, static_cast<DWORD>(strlen(testppd)), &geschrieben, nullptr);
    CloseHandle(h);
    const std::string unix = unixname(ausgabe);
    if (unix.empty()) {
        return false;
    }
    HKEY k = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Printing\\Spooler", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &k, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const std::wstring ziel = breitertext(unix);
    RegSetValueExW(k, L"LPT1:", 0, REG_SZ, reinterpret_cast<const BYTE*>(ziel.c_str()),
                   static_cast<DWORD>((ziel.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    std::wstring treibername = L"Wine PostScript Driver", umgebung = L"Windows x64", treiber = L"wineps.drv",
                 daten = L"kruvtest.ppd";
    DRIVER_INFO_3W di{};
    di.cVersion = 3;
    di.pName = treibername.data();
    di.pEnvironment = umgebung.data();
    di.pDriverPath = treiber.data();
    di.pDataFile = daten.data();
    di.pConfigFile = treiber.data();
    if (!AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&di), APD_COPY_NEW_FILES)) {
        return false;
    }
    std::wstring name = testdrucker, port = L"LPT1:", prozessor = L"WinPrint", typ = L"RAW";
    PRINTER_INFO_2W pi{};
    pi.pPrinterName = name.data();
    pi.pPortName = port.data();
    pi.pDriverName = treibername.data();
    pi.pPrintProcessor = prozessor.data();
    pi.pDatatype = typ.data();
    HANDLE drucker = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&pi));
    if (drucker == nullptr && GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        return false;
    }
    if (drucker != nullptr) {
        ClosePrinter(drucker);
    }
    return SetDefaultPrinterW(testdrucker) != FALSE;
}

std::string dateiinhalt(const std::string& pfad) {
    HANDLE h = CreateFileW(breitertext(pfad).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string s;
    char puffer[65536];
    DWORD n = 0;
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
    DeleteFileW(breitertext(ausgabe).c_str());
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
        v.nx = 4 + 4 * i;
        dateien.push_back(ordner + "mehr" + std::to_string(i) + ".kvr");
        ASSERT_TRUE(beispieldateischreiben(v, dateien.back()));
    }
    PostMessageW(rahmen, WM_COMMAND, 112, 0);
    HWND liste = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(liste, nullptr);
    for (const std::string& d : dateien) {
        ASSERT_TRUE(knopfdruecken(liste, L"Hinzuf"));
        ASSERT_TRUE(p.dialogweg(liste, warten));
        HWND wahl = p.dialog(L"", warten);
        ASSERT_NE(wahl, nullptr);
        HWND feld = GetDlgItem(wahl, 0x47C);
        if (!feld) {
            feld = GetDlgItem(wahl, 0x480);
        }
        ASSERT_NE(feld, nullptr);
        SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(breitertext(d).c_str()));
        PostMessageW(wahl, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(p.dialogweg(wahl, warten));
        liste = p.dialog(L"Mehrere Dateien drucken", warten);
        ASSERT_NE(liste, nullptr);
    }
    EXPECT_EQ(fenstertext(liste), L"Mehrere Dateien drucken (3)");
    EXPECT_TRUE(bmpschreiben(ruhigesbild(liste, warten), ordner + "mehrfachliste.bmp"));
    ASSERT_TRUE(knopfdruecken(liste, L"Drucken"));
    ASSERT_TRUE(p.dialogweg(liste, warten));
    HWND lauf = p.dialog(L"Mehrere Dateien drucken", warten);
    ASSERT_NE(lauf, nullptr);
    EXPECT_NE(dialogtexte(lauf).find(L"automatisch"), std::wstring::npos) << utf8(dialogtexte(lauf));
    EXPECT_TRUE(bmpschreiben(ruhigesbild(lauf, warten), ordner + "mehrfachlauf.bmp"));
    ASSERT_TRUE(knopfdruecken(lauf, L"OK"));
    ASSERT_TRUE(p.dialogweg(lauf, warten));
    ps.clear();
    for (int t = 0; t < warten && ps.find("%%EOF") == std::string::npos; t += 200) {
        Sleep(200);
        ps = dateiinhalt(ausgabe);
    }
    EXPECT_NE(ps.find("MULTIPRINT"), std::string::npos) << ps.substr(0, 300);
    EXPECT_NE(ps.find("%%Pages: 3"), std::string::npos) << ps.substr(0, 300);
    EXPECT_TRUE(wartetitel(rahmen, L"druck.kvr", warten)) << utf8(fenstertext(rahmen));
    EXPECT_EQ(p.dialog(L"", 1000), nullptr);
    EXPECT_TRUE(beenden(p, rahmen));
    DeleteFileW(breitertext(kvr).c_str());
    for (const std::string& d : dateien) {
        DeleteFileW(breitertext(d).c_str());
    }
}

}  // namespace
