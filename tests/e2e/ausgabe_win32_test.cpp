#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dialoglage_win32.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace ausgabe_win32_test {

namespace {

constexpr int warten = 30000;

std::string dateiinhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::uint32_t dwort(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
std::int32_t langwort(const std::string& b, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// The header of an enhanced metafile as the format describes it, read
// byte by byte: type 1, the " EMF" signature, the frame in hundredths of a
// millimetre and the description (UTF-16).
struct remfkopf {
    bool gut = false;
    std::int32_t rahmen[4] = {};
    std::int32_t grenzen[4] = {};              // device pixels, inclusive
    std::uint32_t saetze = 0;
    std::wstring beschreibung;
    // The records walked one by one: sizes add up to the file, the count
    // is the header's, the last one ends the file.
    bool saetzestimmen = false;
    int linien = 0, flaechen = 0;              // poly-line and polygon records
    bool innerhalb = true;                     // every drawing record's bounds inside the header's
};
remfkopf emflesen(const std::string& b) {
    remfkopf k;
    if (b.size() < 88 || dwort(b, 0) != 1 || dwort(b, 40) != 0x464D4520) {
        return k;
    }
    for (int i = 0; i < 4; ++i) {
        k.rahmen[i] = langwort(b, 24 + 4 * static_cast<std::size_t>(i));
    }
    for (int i = 0; i < 4; ++i) {
        k.grenzen[i] = langwort(b, 8 + 4 * static_cast<std::size_t>(i));
    }
    k.saetze = dwort(b, 52);
    const std::uint32_t n = dwort(b, 60), off = dwort(b, 64);
    if (off + 2ull * n > b.size()) {
        return k;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        wchar_t c = 0;
        std::memcpy(&c, b.data() + off + 2 * i, 2);
        k.beschreibung.push_back(c);
    }
    k.gut = true;
    // EMR_POLYGON 3, EMR_POLYLINE 4, EMR_POLYPOLYLINE 7, EMR_POLYPOLYGON 8,
    // the 16-bit forms 86, 87, 90, 91; EMR_EOF 14. Each drawing record has
    // its bounds right after type and size.
    std::size_t at = 0;
    std::uint32_t gezaehlt = 0, letzter = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t typ = dwort(b, at), groesse = dwort(b, at + 4);
        if (groesse < 8 || groesse % 4 != 0 || groesse > b.size() - at) {
            return k;
        }
        const bool linie = typ == 4 || typ == 7 || typ == 87 || typ == 90;
        const bool flaeche = typ == 3 || typ == 8 || typ == 86 || typ == 91;
        if ((linie || flaeche) && groesse >= 24) {
            k.linien += linie ? 1 : 0;
            k.flaechen += flaeche ? 1 : 0;
            const std::int32_t l = langwort(b, at + 8), o = langwort(b, at + 12), r = langwort(b, at + 16),
                               u = langwort(b, at + 20);
            // An empty bounds rectangle (right < left) draws nothing.
            if (r >= l && (l < k.grenzen[0] || o < k.grenzen[1] || r > k.grenzen[2] || u > k.grenzen[3])) {
                k.innerhalb = false;
            }
        }
        letzter = typ;
        ++gezaehlt;
        at += groesse;
    }
    k.saetzestimmen = at == b.size() && dwort(b, 48) == b.size() && gezaehlt == k.saetze && letzter == 14;
    return k;
}

// Records of a Windows metafile (after its 18-byte header): the number of
// LineTo and Polygon records.
int wmflinien(const std::vector<unsigned char>& b) {
    if (b.size() < 18) {
        return -1;
    }
    int n = 0;
    for (std::size_t at = 18; at + 6 <= b.size();) {
        std::uint32_t worte = 0;
        std::memcpy(&worte, b.data() + at, 4);
        const unsigned funktion = b[at + 4] | (b[at + 5] << 8);
        if (worte < 3 || at + 2ull * worte > b.size()) {
            return -1;
        }
        n += funktion == 0x0213 || funktion == 0x0324 || funktion == 0x0325;   // LineTo, Polygon, Polyline
        if (funktion == 0) {
            break;
        }
        at += 2ull * worte;
    }
    return n;
}

// "&Drucken" and a choice of the chooser; the notice answered with OK.
// foto: where the chooser's picture goes, when wanted.
HWND waehlen(tprogramm& p, HWND rahmen, const std::wstring& knopf, const std::string& foto = {}) {
    PostMessageW(rahmen, WM_COMMAND, 111, 0);
    HWND d = p.dialog(L"Ausgabe", warten);
    if (d != nullptr && !foto.empty()) {
        (void)bmpschreiben(ruhigesbild(d, warten), foto);
    }
    if (d == nullptr || !knopfdruecken(d, knopf) || !p.dialogweg(d, warten)) {
        return nullptr;
    }
    return d;
}

bool hinweisok(tprogramm& p) {
    HWND h = p.dialog(L"Hinweis", warten);
    return h != nullptr && knopfdruecken(h, L"OK") && p.dialogweg(h, warten);
}

// The layer question a drawing file asks while the drawings exist: the
// dialog confirmed as it stands, or the Yes/No box answered No.
bool ebenenfragebeantworten(tprogramm& p) {
    HWND dlg = p.dialog(L"", warten);
    if (!dlg) {
        return false;
    }
    const std::wstring titel = fenstertext(dlg);
    if (titel.find(L"Ausgabe Drawlet-CAD") == std::wstring::npos && titel.find(L"Best") == std::wstring::npos) {
        return false;
    }
    return (knopfdruecken(dlg, L"OK") || knopfdruecken(dlg, L"Nein") || knopfdruecken(dlg, L"No")) &&
           p.dialogweg(dlg, warten);
}

bool wartedatei(const std::string& name, int millisekunden) {
    for (int t = 0; t < millisekunden; t += 100) {
        const std::string b = dateiinhalt(name);
        if (!b.empty()) {
            Sleep(300);
            return true;
        }
        Sleep(100);
    }
    return false;
}

// The radio or check box whose text, without '&' and blanks, starts with
// text, clicked as by the mouse; true when it is ticked then.
bool auswaehlen(HWND dialog, const std::wstring& text) {
    struct rsuche {
        std::wstring text;
        HWND gefunden = nullptr;
    } s{text, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM l) -> BOOL {
            auto& such = *reinterpret_cast<rsuche*>(l);
            std::wstring t;
            for (wchar_t c : fenstertext(w)) {
                if (c != L'&' && c != L' ') {
                    t += c;
                }
            }
            if (t.rfind(such.text, 0) == 0) {
                such.gefunden = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    if (s.gefunden == nullptr) {
        return false;
    }
    SendMessageW(s.gefunden, BM_CLICK, 0, 0);
    return SendMessageW(s.gefunden, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// 9999 with the printer as the target: a marked area of the well sample on
// one page of the test printer, fitted, framed and centred.
TEST(ausgabe, bereichaufdemtestdrucker) {
    const std::string ordner = tempordner();
    const std::string ps = ordner + "kruvteil.ps";
    DeleteFileW(breitertext(ps).c_str());
    if (!testdruckereinrichten(ps)) {
        GTEST_SKIP() << "no test printer in this prefix";
    }
    const std::string kvr = ordner + "teil.kvr";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"teil.kvr", warten));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    (void)ruhigesbild(ansicht, warten);

    PostMessageW(rahmen, WM_COMMAND, 9999, 0);
    HWND info = p.dialog(L"Info", warten);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(auswaehlen(info, L"Drucker"));
    EXPECT_TRUE(bmpschreiben(ruhigesbild(info, warten), ordner + "teildruck_info.bmp"));
    ASSERT_TRUE(knopfdruecken(info, L"OK"));
    ASSERT_TRUE(p.dialogweg(info, warten));
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 250));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
    // The system's printer set-up, confirmed.
    HWND einrichten = p.dialog(L"", warten);
    ASSERT_NE(einrichten, nullptr);
    PostMessageW(einrichten, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(p.dialogweg(einrichten, warten));
    HWND druck = p.dialog(L"Ausschnitt drucken", warten);
    ASSERT_NE(druck, nullptr);
    const std::wstring texte = dialogtexte(druck);
    EXPECT_NE(texte.find(L"KRUV Testdrucker"), std::wstring::npos) << utf8(texte);
    EXPECT_NE(texte.find(L"Hochformat"), std::wstring::npos) << utf8(texte);
    EXPECT_NE(texte.find(L"Gewählte Auschnittsbreite / -höhe = "), std::wstring::npos) << utf8(texte);
    EXPECT_TRUE(bmpschreiben(ruhigesbild(druck, warten), ordner + "teildruck_dialog.bmp"));
    ASSERT_TRUE(knopfdruecken(druck, L"OK"));
    ASSERT_TRUE(p.dialogweg(druck, warten));
    std::string inhalt;
    for (int t = 0; t < warten && inhalt.find("%%EOF") == std::string::npos; t += 200) {
        Sleep(200);
        inhalt = dateiinhalt(ps);
    }
    EXPECT_NE(inhalt.find("%%Pages: 1"), std::string::npos) << inhalt.substr(0, 300);
    EXPECT_NE(inhalt.find("QOR-KRUV_part"), std::string::npos) << inhalt.substr(0, 300);
    // The frame is the page's last drawing, in the driver's device pixels:
    // 0.4 mm wide, as wide as the page, centred in its height, with the
    // marked area's aspect (200 x 150 pixels).
    HDC dc = CreateDCW(L"WINSPOOL", testdrucker, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    const int seiteb = GetDeviceCaps(dc, HORZRES), seiteh = GetDeviceCaps(dc, VERTRES);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    DeleteDC(dc);
    const std::size_t breite = inhalt.rfind(" setlinewidth");
    ASSERT_NE(breite, std::string::npos);
    const std::size_t zeile = inhalt.rfind('\n', breite);
    EXPECT_EQ(std::stoi(inhalt.substr(zeile + 1, breite - zeile - 1)), (dpi * 4 + 127) / 254);
    int links = 1 << 30, rechts = -1, oben = 1 << 30, unten = -1;
    std::istringstream rahmenteil(inhalt.substr(breite));
    std::vector<std::string> worte;
    for (std::string w; rahmenteil >> w;) {
        worte.push_back(w);
        if ((w == "moveto" || w == "lineto") && worte.size() >= 3) {
            const int x = std::stoi(worte[worte.size() - 3]), y = std::stoi(worte[worte.size() - 2]);
            links = std::min(links, x);
            rechts = std::max(rechts, x);
            oben = std::min(oben, y);
            unten = std::max(unten, y);
        }
    }
    EXPECT_EQ(links, 0);
    EXPECT_NEAR(rechts, seiteb, 1);
    EXPECT_NEAR(oben + unten, seiteh, 2) << "centred";
    EXPECT_NEAR(static_cast<double>(rechts - links) / (unten - oben), 200.0 / 150, 0.03);

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"ja");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
}

// "&QOR-PLANIX-Datei" through the real save dialog: the ".cad" stream
// starts with its header values 30, 4, 2017, 1 and the byte 5.
TEST(ausgabe, qorplanixdatei) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "brunnen.kvr", cad = ordner + "brunnen.cad";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    DeleteFileW(breitertext(cad).c_str());
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"brunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    ASSERT_NE(waehlen(p, rahmen, L"QOR-PLANIX-Datei"), nullptr);
    ASSERT_TRUE(dateinamegeben(p, cad, warten));
    const bool da = wartedatei(cad, warten);
    if (!da) {
        (void)bmpschreiben(ruhigesbild(GetDesktopWindow(), 2000), ordner + "cad_haengt.bmp");
    }
    ASSERT_TRUE(da);
    const std::string b = dateiinhalt(cad);
    ASSERT_GT(b.size(), 21u);
    EXPECT_EQ(langwort(b, 0), 30);
    EXPECT_EQ(langwort(b, 4), 4);
    EXPECT_EQ(langwort(b, 8), 2017);
    EXPECT_EQ(langwort(b, 12), 1);
    EXPECT_EQ(b[16], 5);
    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"ja");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
}

// The lines of a text file without their CR LF.
std::vector<std::string> textzeilen(const std::string& inhalt) {
    std::vector<std::string> z;
    std::istringstream s(inhalt);
    for (std::string t; std::getline(s, t);) {
        if (!t.empty() && t.back() == '\r') {
            t.pop_back();
        }
        z.push_back(t);
    }
    return z;
}

// The line records of a drawing file: kind "1", count "1", the line of
// x1 y1 x2 y2 (sheet millimetres) and its pen, " 1". Counted are those
// whose ends lie on the sheet; aussen counts the others.
int zeichnungslinien(const std::vector<std::string>& z, std::size_t ab, double breite, double hoehe, int& aussen) {
    int n = 0;
    aussen = 0;
    const auto drin = [&](double x, double y) {
        return x >= -0.01 && x <= breite + 0.01 && y >= -0.01 && y <= hoehe + 0.01;
    };
    for (std::size_t i = ab; i + 3 < z.size(); ++i) {
        if (z[i] == "1" && z[i + 1] == "1" && z[i + 3] == " 1") {
            std::istringstream w(z[i + 2]);
            double x1 = NAN, y1 = NAN, x2 = NAN, y2 = NAN;
            w >> x1 >> y1 >> x2 >> y2;
            if (drin(x1, y1) && drin(x2, y2)) {
                ++n;
            } else {
                ++aussen;
            }
            i += 3;
        }
    }
    return n;
}

// "Drawlet-&CAD" and "QORD&rawlet" through the real save dialog: each file
// starts with its header, holds the mesh's lines and ends with "0".
TEST(ausgabe, zeichnungsdateien) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "brunnen.kvr", dlt = ordner + "brunnen.dlt", qdw = ordner + "brunnen.qdw";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    DeleteFileW(breitertext(dlt).c_str());
    DeleteFileW(breitertext(qdw).c_str());
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"brunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    ASSERT_NE(waehlen(p, rahmen, L"Drawlet-CAD"), nullptr);
    ASSERT_TRUE(ebenenfragebeantworten(p));
    ASSERT_TRUE(dateinamegeben(p, dlt, warten));
    ASSERT_TRUE(wartedatei(dlt, warten));
    ASSERT_NE(waehlen(p, rahmen, L"QORDrawlet"), nullptr);
    ASSERT_TRUE(ebenenfragebeantworten(p));
    ASSERT_TRUE(dateinamegeben(p, qdw, warten));
    ASSERT_TRUE(wartedatei(qdw, warten));
    Sleep(1000);

    const auto d = textzeilen(dateiinhalt(dlt));
    ASSERT_GT(d.size(), 30u);
    EXPECT_EQ(d[0], "DRWLET0005");
    EXPECT_EQ(d[1], "3");
    EXPECT_EQ(d[24], "6");
    const int dschriften = std::atoi(d[25].c_str());
    EXPECT_GE(dschriften, 1);
    const double breite = 420, hoehe = 297;    // the plan's sheet, as the ".qdw" header says
    int aussen = 0;
    EXPECT_GT(zeichnungslinien(d, 26 + static_cast<std::size_t>(dschriften), breite, hoehe, aussen), 50);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(d.back(), "0");

    const auto q = textzeilen(dateiinhalt(qdw));
    ASSERT_GT(q.size(), 12u);
    EXPECT_EQ(q[0], "QORDrawlet V 02");
    EXPECT_DOUBLE_EQ(std::atof(q[1].c_str()), breite);
    EXPECT_DOUBLE_EQ(std::atof(q[2].c_str()), hoehe);
    EXPECT_EQ(q[7], "DRWLET0005");
    EXPECT_EQ(q[8], "1");
    EXPECT_EQ(q[9], "6");
    const int qschriften = std::atoi(q[10].c_str());
    EXPECT_GE(qschriften, 1);
    EXPECT_GT(zeichnungslinien(q, 11 + static_cast<std::size_t>(qschriften), breite, hoehe, aussen), 50);
    EXPECT_EQ(aussen, 0);
    EXPECT_EQ(q.back(), "0");

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"ja");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
}

TEST(ausgabe, metadateiablageunddxf) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "brunnen.kvr";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    const std::string emf = ordner + "brunnen.emf", dxf = ordner + "brunnen.dxf";
    DeleteFileW(breitertext(emf).c_str());
    DeleteFileW(breitertext(dxf).c_str());
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"brunnen.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild vorher = ruhigesbild(ansicht, warten);
    EXPECT_TRUE(bmpschreiben(vorher, ordner + "ausgabe_ansicht.bmp"));
    RECT c{};
    GetClientRect(ansicht, &c);

    // The clipboard picture: anisotropic, 120 mm high, as wide as the view's aspect.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    ASSERT_NE(waehlen(p, rahmen, L"Zwischenablage", ordner + "ausgabe_auswahl.bmp"), nullptr);
    ASSERT_TRUE(hinweisok(p));
    bool gefunden = false;
    for (int t = 0; t < warten && !gefunden; t += 100) {
        gefunden = IsClipboardFormatAvailable(CF_METAFILEPICT) != FALSE;
        Sleep(100);
    }
    ASSERT_TRUE(gefunden);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE h = GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(h, nullptr);
    const auto* bild = static_cast<const METAFILEPICT*>(GlobalLock(h));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->mm, MM_ANISOTROPIC);
    EXPECT_EQ(bild->yExt, 12000);
    EXPECT_NEAR(bild->xExt, 12000.0 * (c.right - c.left) / (c.bottom - c.top), 1.0);
    const UINT groesse = GetMetaFileBitsEx(bild->hMF, 0, nullptr);
    std::vector<unsigned char> wmf(groesse);
    GetMetaFileBitsEx(bild->hMF, groesse, wmf.data());
    GlobalUnlock(h);
    CloseClipboard();
    EXPECT_GT(wmflinien(wmf), 50) << "the mesh and the isolines are in the picture";

    // The enhanced metafile: the view's size in the screen's millimetres.
    ASSERT_NE(waehlen(p, rahmen, L"Metadatei"), nullptr);
    ASSERT_TRUE(hinweisok(p));
    ASSERT_TRUE(dateinamegeben(p, emf, warten));
    ASSERT_TRUE(wartedatei(emf, warten));
    const remfkopf k = emflesen(dateiinhalt(emf));
    ASSERT_TRUE(k.gut);
    HDC schirm = GetDC(nullptr);
    const int erwartetb = MulDiv(c.right - c.left, GetDeviceCaps(schirm, HORZSIZE) * 100, GetDeviceCaps(schirm, HORZRES));
    const int erwarteth = MulDiv(c.bottom - c.top, GetDeviceCaps(schirm, VERTSIZE) * 100, GetDeviceCaps(schirm, VERTRES));
    ReleaseDC(nullptr, schirm);
    // GDI stores the frame's inclusive right and lower edges.
    EXPECT_NEAR(k.rahmen[2] - k.rahmen[0], erwartetb, 1);
    EXPECT_NEAR(k.rahmen[3] - k.rahmen[1], erwarteth, 1);
    EXPECT_EQ(k.beschreibung.substr(0, 3), L"QOR");
    EXPECT_GT(k.saetze, 50u);
    // The drawing itself, read apart from the system's player: mesh lines
    // and fills, all inside the view's pixels.
    EXPECT_TRUE(k.saetzestimmen);
    EXPECT_GT(k.linien, 10);
    EXPECT_GT(k.flaechen, 10);
    EXPECT_TRUE(k.innerhalb);
    EXPECT_GE(k.grenzen[0], 0);
    EXPECT_GE(k.grenzen[1], 0);
    // Lines are clipped at the area's width and height, both included.
    EXPECT_LE(k.grenzen[2], c.right - c.left);
    EXPECT_LE(k.grenzen[3], c.bottom - c.top);

    // The DXF file through its settings dialog.
    ASSERT_NE(waehlen(p, rahmen, L"DXF-Datei"), nullptr);
    HWND einstellungen = p.dialog(L"DXF-Export", warten);
    ASSERT_NE(einstellungen, nullptr);
    ASSERT_TRUE(knopfdruecken(einstellungen, L"OK"));
    ASSERT_TRUE(p.dialogweg(einstellungen, warten));
    ASSERT_TRUE(dateinamegeben(p, dxf, warten));
    ASSERT_TRUE(wartedatei(dxf, warten));
    Sleep(1000);
    const std::string d = dateiinhalt(dxf);
    EXPECT_NE(d.find("ENTITIES"), std::string::npos);
    EXPECT_NE(d.find("\r\nEOF"), std::string::npos);

    // A copy drag of 9999 puts the marked area on the clipboard, 150 pixels
    // high: 4500 hundredths of a millimetre.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    PostMessageW(rahmen, WM_COMMAND, 9999, 0);
    HWND info = p.dialog(L"Info", warten);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(knopfdruecken(info, L"OK"));
    ASSERT_TRUE(p.dialogweg(info, warten));
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 250));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
    gefunden = false;
    for (int t = 0; t < warten && !gefunden; t += 100) {
        gefunden = IsClipboardFormatAvailable(CF_METAFILEPICT) != FALSE;
        Sleep(100);
    }
    ASSERT_TRUE(gefunden);
    ASSERT_TRUE(OpenClipboard(nullptr));
    h = GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(h, nullptr);
    bild = static_cast<const METAFILEPICT*>(GlobalLock(h));
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->yExt, 4500);
    EXPECT_NEAR(bild->xExt, 6000, 5);          // 200 x 150 pixels
    GlobalUnlock(h);
    CloseClipboard();

    // One step in about a click: the picture changes.
    const rbild ganz = ruhigesbild(ansicht, warten);
    PostMessageW(rahmen, WM_COMMAND, 9998, 0);
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(200, 150));
    Sleep(1500);
    const rbild gezoomt = ruhigesbild(ansicht, warten);
    EXPECT_TRUE(bmpschreiben(gezoomt, ordner + "ausgabe_gezoomt.bmp"));
    EXPECT_NE(gezoomt.pixel, ganz.pixel) << "the zoomed view differs";

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"ja");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
}

// The metafile and the magnifier's renamed file onto files another program
// holds open (no sharing), deep in a folder of a long name: each box names
// the file and why, every line whole in the box's own font, and the held
// files keep their bytes.
TEST(ausgabe, metadateienaufgehaltenedateien) {
    const std::string ordner = tempordner() + "Grundwassermodell Talaue Nord, Variante 3 (Pumpversuch Brunnen 12)\\";
    CreateDirectoryW(breitertext(ordner).c_str(), nullptr);
    const std::string kvr = ordner + "gehalten.kvr", emf = ordner + "gehalten Lageplan mit Isolinien.emf",
                      ziel = ordner + "lupeziel Ausschnitt Brunnengalerie.emf";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    const std::string alt = "die alte Datei bleibt ganz\r\n";
    for (const std::string& d : {emf, ziel}) {
        std::ofstream(breitertext(d).c_str(), std::ios::binary) << alt;
    }
    const auto halten = [](const std::string& d) {
        return CreateFileW(breitertext(d).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    };
    // The box of that title, its texts, closed with OK; its picture to look at.
    const auto box = [](tprogramm& p, const wchar_t* titel, const char* bild) {
        HWND b = p.dialog(titel, warten);
        if (b == nullptr) {
            return std::wstring(L"(no box)");
        }
        ablegen(ruhigesbild(b, warten), bild);
        for (const std::string& f : dialoglagewin32::lagefehler(b)) {
            ADD_FAILURE() << bild << ": " << f;
        }
        const std::wstring t = dialogtexte(b);
        if (!knopfdruecken(b, L"OK") || !p.dialogweg(b, warten)) {
            return std::wstring(L"(not closed)");
        }
        return t;
    };
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"gehalten.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);

    // 111 > "Metadatei" onto the held file.
    HANDLE halter = halten(emf);
    ASSERT_NE(halter, INVALID_HANDLE_VALUE);
    ASSERT_NE(waehlen(p, rahmen, L"Metadatei"), nullptr);
    ASSERT_TRUE(hinweisok(p));
    ASSERT_TRUE(dateinameersetzen(p, emf, warten));
    std::wstring t = box(p, L"Fehler", "metadatei_gehalten.bmp");
    EXPECT_NE(t.find(breitertext(emf)), std::wstring::npos) << utf8(t);
    EXPECT_NE(t.find(L"anderen Programm benutzt"), std::wstring::npos) << utf8(t);
    CloseHandle(halter);
    EXPECT_EQ(dateiinhalt(emf), alt);

    // The magnifier's area into a file, renamed onto the held file.
    PostMessageW(rahmen, WM_COMMAND, 9999, 0);
    HWND info = p.dialog(L"Info", warten);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(auswaehlen(info, L"Datei"));
    ASSERT_TRUE(knopfdruecken(info, L"OK"));
    ASSERT_TRUE(p.dialogweg(info, warten));
    PostMessageW(ansicht, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    PostMessageW(ansicht, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 250));
    PostMessageW(ansicht, WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
    HWND erzeugt = p.dialog(L"Info", warten);
    ASSERT_NE(erzeugt, nullptr);
    for (const std::string& f : dialoglagewin32::lagefehler(erzeugt)) {
        ADD_FAILURE() << "made: " << f;
    }
    t = dialogtexte(erzeugt);
    const std::size_t nach = t.find(L"Datei:\n");
    ASSERT_NE(nach, std::wstring::npos) << utf8(t);
    const std::wstring bild = t.substr(nach + 7, t.find(L'\n', nach + 7) - nach - 7);
    EXPECT_GT(dateiinhalt(utf8(bild)).size(), 1000u) << utf8(bild);
    halter = halten(ziel);
    ASSERT_NE(halter, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(knopfdruecken(erzeugt, L"umbenennen"));
    ASSERT_TRUE(p.dialogweg(erzeugt, warten));
    ASSERT_TRUE(dateinameersetzen(p, ziel, warten));
    t = box(p, L"Info", "lupe_umbenennen_gehalten.bmp");
    EXPECT_NE(t.find(L"Umbenennen nicht gelungen"), std::wstring::npos) << utf8(t);
    EXPECT_NE(t.find(breitertext(ziel)), std::wstring::npos) << utf8(t);
    EXPECT_NE(t.find(L"anderen Programm benutzt"), std::wstring::npos) << utf8(t);
    CloseHandle(halter);
    EXPECT_EQ(dateiinhalt(ziel), alt);
    EXPECT_GT(dateiinhalt(utf8(bild)).size(), 1000u) << "the picture stays under its name";

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    if (HWND frage = p.dialog(L"", 5000)) {
        knopfdruecken(frage, L"ja");
    }
    EXPECT_EQ(p.warteende(warten), 0);
    for (const std::string& d : {kvr, emf, ziel, utf8(bild)}) {
        DeleteFileW(breitertext(d).c_str());
    }
    RemoveDirectoryW(breitertext(ordner).c_str());
}

}  // namespace

}  // namespace ausgabe_win32_test
