#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace zeichnungsblock_win32_test {

namespace {

constexpr int warten = 30000;

std::string dateiinhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of a CR LF text, and back.
std::vector<std::string> zeilenvon(const std::string& t) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < t.size()) {
        std::size_t e = t.find('\n', a);
        if (e == std::string::npos) {
            e = t.size();
        }
        std::string l = t.substr(a, e - a);
        if (!l.empty() && l.back() == '\r') {
            l.pop_back();
        }
        z.push_back(l);
        a = e + 1;
    }
    return z;
}
std::string textvon(const std::vector<std::string>& z) {
    std::string t;
    for (const auto& l : z) {
        t += l + "\r\n";
    }
    return t;
}

// A real in the files' 23-character form: " 2.50000000000000E+0001".
std::string realtext(double x) {
    char b[48];
    std::snprintf(b, sizeof b, "%.14E", x);
    const std::string t(b);
    const std::size_t e = t.find('E');
    std::string ziffern = t.substr(e + 2);
    while (ziffern.size() > 1 && ziffern.front() == '0') {
        ziffern.erase(0, 1);
    }
    while (ziffern.size() < 4) {
        ziffern.insert(0, "0");
    }
    const std::string s = t.substr(0, e) + "E" + t[e + 1] + ziffern;
    return s.front() == '-' ? s : " " + s;
}

// A line or rectangle of a drawing, as the test writes and reads it back.
struct rlinie {
    int ebene = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // world metres
    double breite = 0.2;                       // pen, mm
    int r = 0, g = 0, b = 0;
    int art = 0;                               // 0 line, 2 filled rectangle
    bool operator==(const rlinie&) const = default;
};

// A drawing block as the drawings write theirs: the kind line with the
// layer names, three default pens and the polygon defaults, the record
// count, then per record "kind & layer", its line count and its lines.
std::vector<std::string> blockschreiben(const std::vector<rlinie>& linien) {
    std::string kopf = "DRWLET0005\t";
    for (int i = 1; i <= 20; ++i) {
        kopf += "Ebene " + std::to_string(i) + "\t";
    }
    std::vector<std::string> z{kopf, "3"};
    for (double b : {0.2, 0.35, 0.5}) {
        char stift[64];
        std::snprintf(stift, sizeof stift, "0 0 0 %s", realtext(b).c_str());
        z.insert(z.end(), {realtext(20), realtext(5), "0", "0", stift});
    }
    z.insert(z.end(), {"222 222 222", "0 0 0 " + realtext(0.2), "0 0 0 " + realtext(0.2), "0 " + realtext(5), "6 1 5",
                       "0 45 " + realtext(5) + " " + realtext(5) + " " + realtext(0)});
    z.push_back(std::to_string(linien.size()));
    for (const rlinie& l : linien) {
        char werte[400];
        std::snprintf(werte, sizeof werte, "%s %s %s %s %.5f %d %d %d %d 5.00 0 0 %s", realtext(l.x1).c_str(),
                      realtext(l.y1).c_str(), realtext(l.x2).c_str(), realtext(l.y2).c_str(), l.breite, l.r, l.g,
                      l.b, l.art, realtext(0).c_str());
        z.insert(z.end(), {"1 & " + std::to_string(l.ebene), "1", werte});
    }
    return z;
}

// One drawing block read from line ab: its lines and rectangles, the
// number of other records, the line after it. False when it does not
// read whole.
struct rblock {
    std::vector<rlinie> linien;
    int andere = 0;
    std::size_t ende = 0;
};
bool blocklesen(const std::vector<std::string>& z, std::size_t ab, rblock& b) {
    auto zahl = [&](std::size_t i, long& w) {
        if (i >= z.size()) {
            return false;
        }
        char* e = nullptr;
        w = std::strtol(z[i].c_str(), &e, 10);
        return e != z[i].c_str();
    };
    if (ab >= z.size()) {
        return false;
    }
    const bool kopf = z[ab].rfind("KOPCAD", 0) == 0;
    if (!kopf && z[ab].rfind("DRWLET", 0) != 0) {
        return false;
    }
    long stifte = 0;
    if (!zahl(ab + 1, stifte) || stifte < 0 || stifte > 100) {
        return false;
    }
    std::size_t i = ab + 2 + 5 * static_cast<std::size_t>(stifte) + 6 + (kopf ? 1 : 0);
    long anzahl = 0;
    if (!zahl(i++, anzahl) || anzahl < 0) {
        return false;
    }
    for (long k = 0; k < anzahl; ++k) {
        if (i >= z.size()) {
            return false;
        }
        const std::string satz = z[i++];
        const std::size_t und = satz.find('&');
        const int art = std::atoi(satz.c_str());
        long n = 0;
        if (!zahl(i++, n) || n < 0 || i + static_cast<std::size_t>(n) > z.size()) {
            return false;
        }
        if (art == 1 && n >= 1) {
            rlinie l;
            l.ebene = und == std::string::npos ? 1 : std::atoi(satz.c_str() + und + 1);
            std::istringstream w(z[i]);
            double strichel = 0, symbol = 0;
            int strichart = 0, bits = 0;
            if (!(w >> l.x1 >> l.y1 >> l.x2 >> l.y2 >> l.breite >> l.r >> l.g >> l.b >> l.art >> strichel >>
                  strichart >> bits >> symbol)) {
                return false;
            }
            b.linien.push_back(l);
        } else {
            ++b.andere;
        }
        i += static_cast<std::size_t>(n);
    }
    b.ende = i;
    return true;
}

// Where the plan's four drawing blocks and their layer bit sets lie in an
// evaluation file: the first block starts with the first drawing kind line,
// each bit set is two numbers and 49 reserved ones after the blocks.
struct rlage {
    std::size_t block[4] = {};
    std::size_t bits[4] = {};
};
bool lagefinden(const std::vector<std::string>& z, rlage& l) {
    std::size_t i = 0;
    while (i < z.size() && z[i].rfind("DRWLET", 0) != 0) {
        ++i;
    }
    for (std::size_t& b : l.block) {
        rblock gelesen;
        if (!blocklesen(z, i, gelesen)) {
            return false;
        }
        b = i;
        i = gelesen.ende;
    }
    for (std::size_t& b : l.bits) {
        b = i;
        i += 51;
    }
    return i <= z.size();
}

// The line that says whether the drawings have layers behind the picture
// ("5") or all in front ("6"): after the head, the mode line and eleven
// display switches.
constexpr std::size_t zuerstzeile = 13;

// Pixel of a world point, from the mesh's extent on the screen (the mesh
// is 1000 m x 500 m from the origin).
struct rwelt {
    int xa = 0, xe = 0, ya = 0, ye = 0;
    int x(double w) const { return xa + static_cast<int>(std::lround(w / 1000.0 * (xe - xa))); }
    int y(double w) const { return ye - static_cast<int>(std::lround(w / 500.0 * (ye - ya))); }
};

// Columns x0..x1 with a pixel of colour farbe in the band of rows y - 1 ..
// y + 1 (the place rounded), or rows of a column band.
int farbigzeile(const rbild& b, int y, int x0, int x1, std::uint32_t farbe) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        n += b.at(x, y - 1) == farbe || b.at(x, y) == farbe || b.at(x, y + 1) == farbe ? 1 : 0;
    }
    return n;
}
int farbigspalte(const rbild& b, int x, int y0, int y1, std::uint32_t farbe) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        n += b.at(x - 1, y) == farbe || b.at(x, y) == farbe || b.at(x + 1, y) == farbe ? 1 : 0;
    }
    return n;
}

// The longest run of pixels not white along a row (zeile) or column at
// lage: the coloured mesh, which the sheet's thin frames do not reach.
void netzlauf(const rbild& b, bool zeile, int lage, int& anfang, int& ende) {
    const int n = zeile ? b.breite : b.hoehe;
    anfang = 0;
    ende = -1;
    for (int i = 0; i < n;) {
        int j = i;
        while (j < n && (zeile ? b.at(j, lage) : b.at(lage, j)) != 0xFFFFFFu) {
            ++j;
        }
        if (j - i > ende - anfang + 1) {
            anfang = i;
            ende = j - 1;
        }
        i = j + 1;
    }
}

bool isolinienzeigen(tprogramm& p, HWND rahmen) {
    PostMessageW(rahmen, WM_COMMAND, 205, 0);
    HWND art = p.dialog(L"Art der Isolinien", warten);
    if (!art || !knopfdruecken(art, L"OK") || !p.dialogweg(art, warten)) {
        return false;
    }
    HWND dlg = p.dialog(L"Isolinien:", warten);
    return dlg && knopfdruecken(dlg, L"OK") && p.dialogweg(dlg, warten);
}

// The first run on a fresh sample: the function legend hidden, the mesh's
// place measured, isolines shown, the evaluation file saved (102); ohne is
// the picture then.
void erstergang(const std::string& kvr, const std::string& da3, rwelt& w, rbild& ohne) {
    DeleteFileW(breitertext(da3).c_str());
    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    const std::string name = kvr.substr(kvr.find_last_of("\\/") + 1);
    ASSERT_TRUE(wartetitel(rahmen, breitertext(name), warten)) << utf8(fenstertext(rahmen));
    ASSERT_TRUE(funktionslegendeausblenden(p, rahmen, 516));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild netz = ruhigesbild(ansicht, warten);
    netzlauf(netz, true, netz.hoehe / 2, w.xa, w.xe);
    netzlauf(netz, false, (w.xa + w.xe) / 2, w.ya, w.ye);
    ASSERT_GT(w.xe - w.xa, 400);
    ASSERT_NEAR(w.ye - w.ya, (w.xe - w.xa) / 2, 3) << "the mesh is twice as wide as high";
    ASSERT_TRUE(isolinienzeigen(p, rahmen));
    InvalidateRect(ansicht, nullptr, TRUE);
    ohne = ruhigesbild(ansicht, warten);
    PostMessageW(rahmen, WM_COMMAND, 102, 0);
    for (int t = 0; t < warten && GetFileAttributesW(breitertext(da3).c_str()) == INVALID_FILE_ATTRIBUTES; t += 100) {
        Sleep(100);
    }
    Sleep(500);
    ASSERT_TRUE(beenden(p, rahmen, warten));
}

// The plan's drawing block of the saved evaluation file replaced by one
// holding the lines; layer 1 behind the picture, the others in front, all
// shown.
void zeichnungeinsetzen(const std::string& da3, const std::vector<rlinie>& linien) {
    std::vector<std::string> z = zeilenvon(dateiinhalt(da3));
    rlage lage;
    ASSERT_TRUE(lagefinden(z, lage)) << "the saved file's drawing blocks";
    ASSERT_GT(z.size(), zuerstzeile);
    ASSERT_TRUE(z[zuerstzeile] == "5" || z[zuerstzeile] == "6") << z[zuerstzeile];
    rblock alt;
    ASSERT_TRUE(blocklesen(z, lage.block[0], alt));
    const std::vector<std::string> neu = blockschreiben(linien);
    const std::size_t bits = lage.bits[0] + neu.size() - (alt.ende - lage.block[0]);
    z.erase(z.begin() + static_cast<std::ptrdiff_t>(lage.block[0]), z.begin() + static_cast<std::ptrdiff_t>(alt.ende));
    z.insert(z.begin() + static_cast<std::ptrdiff_t>(lage.block[0]), neu.begin(), neu.end());
    z[zuerstzeile] = "5";
    z[bits] = std::to_string((1 << 20) - 2);
    z[bits + 1] = std::to_string((1 << 20) - 1);
    std::ofstream(da3, std::ios::binary) << textvon(z);
}

}  // namespace

// A drawing written into the evaluation file by hand comes up in the plan:
// the filled rectangle on a layer behind the picture lies under the
// coloured mesh and its isolines and shows below the mesh, the line on a
// layer in front covers them, both at their world places. Saved (102) and loaded again, the blocks and the picture stay.
TEST(programm, zeichnungsblockindatei) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "zeichnungsblock.kvr", da3 = ordner + "zeichnungsblock.da3";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    DeleteFileW(breitertext(da3).c_str());

    rbild ohne;
    rwelt w;
    ASSERT_NO_FATAL_FAILURE(erstergang(kvr, da3, w, ohne));
    ablegen(ohne, "zeichnungsblock_ohne.bmp");

    // The drawing written into the file.
    const rlinie flaeche{1, 350, -100, 650, 150, -1, 200, 0, 200, 2};
    const rlinie linie{2, 100, 400, 900, 400, 0.5, 255, 0, 0, 0};
    ASSERT_NO_FATAL_FAILURE(zeichnungeinsetzen(da3, {flaeche, linie}));

    // Where they must show: the rectangle reaches from inside the mesh
    // to below it (world y 0 is the mesh's lower edge).
    const int rl = w.x(flaeche.x1), rr = w.x(flaeche.x2), ro = w.y(flaeche.y2), ru = w.y(flaeche.y1);
    const int rand = w.y(0);
    const int ll = w.x(linie.x1), lr = w.x(linie.x2), ly = w.y(linie.y1);
    ASSERT_EQ(rand, w.ye);
    ASSERT_LT(ro + 10, rand);
    ASSERT_LT(rand + 10, ru);
    constexpr std::uint32_t fuellfarbe = 0xC800C8u, rotfarbe = 0xFF0000u;
    rbild mit;
    {
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"zeichnungsblock.kvr", warten)) << utf8(fenstertext(rahmen));
        HWND ansicht = p.ansicht();
        ASSERT_NE(ansicht, nullptr);
        InvalidateRect(ansicht, nullptr, TRUE);
        mit = ruhigesbild(ansicht, warten);
        ablegen(mit, "zeichnungsblock_mit.bmp");
        ASSERT_EQ(mit.breite, ohne.breite);
        ASSERT_EQ(mit.hoehe, ohne.hoehe);

        // Only the rectangle's part below the mesh and the line changed the picture.
        const rkasten k = unterschied(ohne, mit);
        EXPECT_GT(k.anzahl, 0);
        EXPECT_NEAR(k.links, std::min(rl, ll), 3);
        EXPECT_NEAR(k.rechts, std::max(rr, lr), 3);
        EXPECT_NEAR(k.oben, ly - 1, 3);
        EXPECT_NEAR(k.unten, ru, 3);
        // Below the mesh the rectangle's colour; inside the mesh, soil
        // colours, mesh and isolines over it as before.
        int gefuellt = 0, innen = 0, unveraendert = 0, isolinien = 0;
        for (int y = ro + 3; y <= ru - 3; ++y) {
            for (int x = rl + 3; x <= rr - 3; ++x) {
                if (y > rand + 2) {
                    gefuellt += mit.at(x, y) == fuellfarbe ? 1 : 0;
                } else if (y < rand - 2 && std::abs(y - ly) > 3) {
                    ++innen;
                    unveraendert += mit.at(x, y) == ohne.at(x, y) ? 1 : 0;
                    isolinien += blau(ohne, x, y) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(gefuellt, (rr - rl - 5) * (ru - rand - 5)) << "the rectangle below the mesh";
        EXPECT_EQ(unveraendert, innen) << "the rectangle shows through the picture";
        EXPECT_GT(isolinien, 20) << "no isoline over the rectangle";
        // The line covers whatever lay under it, soil colours, mesh and isolines.
        EXPECT_EQ(farbigzeile(mit, ly, ll + 3, lr - 3, rotfarbe), lr - ll - 5) << "the line is broken";
        int ueberisolinien = 0;
        for (int x = ll + 3; x <= lr - 3; ++x) {
            for (int y = ly - 1; y <= ly + 1; ++y) {
                ueberisolinien += blau(ohne, x, y) && mit.at(x, y) == rotfarbe ? 1 : 0;
            }
        }
        EXPECT_GE(ueberisolinien, 2) << "the line does not cover the isolines it crosses";
        EXPECT_EQ(farbigzeile(mit, ly, ll - 20, ll - 4, rotfarbe), 0);
        EXPECT_EQ(farbigzeile(mit, ly, lr + 4, lr + 20, rotfarbe), 0);

        PostMessageW(rahmen, WM_COMMAND, 102, 0);
        Sleep(2000);
        ASSERT_TRUE(beenden(p, rahmen, warten));
    }

    // Saved: the blocks read back as written.
    const std::vector<std::string> gespeichert = zeilenvon(dateiinhalt(da3));
    rlage neu;
    ASSERT_TRUE(lagefinden(gespeichert, neu));
    rblock b;
    ASSERT_TRUE(blocklesen(gespeichert, neu.block[0], b));
    EXPECT_EQ(b.linien, (std::vector<rlinie>{flaeche, linie}));
    EXPECT_EQ(b.andere, 1) << "the font block";
    EXPECT_EQ(gespeichert[zuerstzeile], "5");
    EXPECT_EQ(gespeichert[neu.bits[0]], std::to_string((1 << 20) - 2));
    EXPECT_EQ(gespeichert[neu.bits[0] + 1], std::to_string((1 << 20) - 1));

    // Restarted: the same picture.
    {
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"zeichnungsblock.kvr", warten)) << utf8(fenstertext(rahmen));
        HWND ansicht = p.ansicht();
        ASSERT_NE(ansicht, nullptr);
        InvalidateRect(ansicht, nullptr, TRUE);
        const rbild wieder = ruhigesbild(ansicht, warten);
        ablegen(wieder, "zeichnungsblock_wieder.bmp");
        const rkasten k = unterschied(mit, wieder);
        EXPECT_EQ(k.anzahl, 0) << k.links << "," << k.oben << " .. " << k.rechts << "," << k.unten;
        EXPECT_TRUE(beenden(p, rahmen, warten));
    }
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(da3).c_str());
}

// Editing a drawing the file brought, as a new user does: "Drawlet-CAD"
// (506) opens the tool window; Delete with the cursor on the red line
// removes it; "Alles markieren", "Ausgewählte Objekte drehen" by 90 degrees
// turns the green line about its middle; "Rückgängig" turns it back; the
// close box closes the window and switches the drawing off, so that 506
// opens it again.
TEST(programm, zeichnungausdateibearbeiten) {
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "zeichnungbearbeiten.kvr", da3 = ordner + "zeichnungbearbeiten.da3";
    rbeispielvorgabe v;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    rbild ohne;
    rwelt w;
    ASSERT_NO_FATAL_FAILURE(erstergang(kvr, da3, w, ohne));
    const rlinie rot{2, 100, 420, 400, 420, 0.5, 255, 0, 0, 0};
    const rlinie gruen{2, 450, 250, 750, 250, 0.5, 0, 160, 0, 0};
    ASSERT_NO_FATAL_FAILURE(zeichnungeinsetzen(da3, {rot, gruen}));
    constexpr std::uint32_t rotfarbe = 0xFF0000u, gruenfarbe = 0x00A000u;
    const int rl = w.x(rot.x1), rr = w.x(rot.x2), ry = w.y(rot.y1);
    const int gl = w.x(gruen.x1), gr = w.x(gruen.x2), gy = w.y(gruen.y1);
    const int gm = (gl + gr) / 2, halb = (gr - gl) / 2;

    tprogramm p(L"\"" + breitertext(kvr) + L"\"");
    HWND rahmen = p.rahmen(warten);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_TRUE(wartetitel(rahmen, L"zeichnungbearbeiten.kvr", warten)) << utf8(fenstertext(rahmen));
    HWND ansicht = p.ansicht();
    ASSERT_NE(ansicht, nullptr);
    const rbild geladen = ruhigesbild(ansicht, warten);
    ablegen(geladen, "bearbeiten_geladen.bmp");
    EXPECT_EQ(farbigzeile(geladen, ry, rl + 3, rr - 3, rotfarbe), rr - rl - 5) << "the red line";
    EXPECT_EQ(farbigzeile(geladen, gy, gl + 3, gr - 3, gruenfarbe), gr - gl - 5) << "the green line";

    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    HWND leiste = werkzeugfenster(p, warten);
    ASSERT_NE(leiste, nullptr);
    const RECT aus = bereichin(ansicht, leiste);
    ASSERT_TRUE(aus.right <= rl || aus.left >= gr || aus.top >= ry + 5) << "the tool window covers the lines";
    const rbild offen = ruhigesbild(ansicht, warten);
    ablegen(offen, "bearbeiten_werkzeugfenster.bmp");
    ablegen(ruhigesbild(leiste, warten), "bearbeiten_leiste.bmp");
    EXPECT_EQ(unterschied(geladen, offen, aus).anzahl, 0) << "opening the tool window changed the drawing";

    // Delete with the cursor on the red line.
    POINT aufderlinie{(rl + rr) / 2, ry};
    ClientToScreen(ansicht, &aufderlinie);
    ASSERT_TRUE(cursorsetzen(aufderlinie, warten));
    PostMessageW(ansicht, WM_KEYDOWN, VK_DELETE, 0);
    PostMessageW(ansicht, WM_KEYUP, VK_DELETE, 0);
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild geloescht = ruhigesbild(ansicht, warten);
    ablegen(geloescht, "bearbeiten_geloescht.bmp");
    EXPECT_EQ(farbigzeile(geloescht, ry, rl - 3, rr + 3, rotfarbe), 0) << "the red line stayed";
    EXPECT_EQ(farbigzeile(geloescht, gy, gl + 3, gr - 3, gruenfarbe), gr - gl - 5) << "the green line went too";
    const rkasten weg = unterschied(offen, geloescht, aus);
    EXPECT_GE(weg.links, rl - 3);
    EXPECT_LE(weg.rechts, rr + 3);
    EXPECT_GE(weg.oben, ry - 3);
    EXPECT_LE(weg.unten, ry + 3);

    // All marked, turned by 90 degrees about the middle: upright.
    ASSERT_TRUE(werkzeugknopfklicken(leiste, 107));
    ASSERT_TRUE(werkzeugknopfklicken(leiste, 129));
    HWND drehen = p.dialog(L"Objekte drehen", warten);
    ASSERT_NE(drehen, nullptr);
    ASSERT_TRUE(feldsetzen(drehen, 0, L"90"));
    ASSERT_TRUE(knopfdruecken(drehen, L"OK"));
    ASSERT_TRUE(p.dialogweg(drehen, warten));
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild gedreht = ruhigesbild(ansicht, warten);
    ablegen(gedreht, "bearbeiten_gedreht.bmp");
    EXPECT_EQ(farbigspalte(gedreht, gm, gy - halb + 3, gy + halb - 3, gruenfarbe), 2 * halb - 5)
        << "not upright about the middle";
    EXPECT_LT(farbigzeile(gedreht, gy, gl + 3, gm - 5, gruenfarbe) + farbigzeile(gedreht, gy, gm + 5, gr - 3, gruenfarbe),
              5)
        << "still lying";

    // Undo: lying again where it was.
    ASSERT_TRUE(werkzeugknopfklicken(leiste, 108));
    InvalidateRect(ansicht, nullptr, TRUE);
    const rbild zurueck = ruhigesbild(ansicht, warten);
    ablegen(zurueck, "bearbeiten_zurueck.bmp");
    EXPECT_EQ(farbigzeile(zurueck, gy, gl + 3, gr - 3, gruenfarbe), gr - gl - 5) << "undo did not turn it back";
    EXPECT_LT(farbigspalte(zurueck, gm, gy - halb + 3, gy - 5, gruenfarbe), 5);

    // The close box: the drawing is off, 506 switches it on again.
    PostMessageW(leiste, WM_SYSCOMMAND, SC_CLOSE, 0);
    for (int t = 0; t <= warten && IsWindowVisible(leiste); t += 100) {
        Sleep(100);
    }
    EXPECT_FALSE(IsWindowVisible(leiste));
    PostMessageW(rahmen, WM_COMMAND, 506, 0);
    EXPECT_NE(werkzeugfenster(p, warten), nullptr) << "506 after the close box did not open the drawing";

    PostMessageW(rahmen, WM_COMMAND, 114, 0);
    // Unsaved edits: the quit question, then the drawing's save question.
    int fragen = 0;
    for (HWND frage = p.dialog(L"", 5000); frage != nullptr; frage = p.dialog(L"", 3000)) {
        ablegen(ruhigesbild(frage, 2000), fragen == 0 ? "bearbeiten_frage1.bmp" : "bearbeiten_frage2.bmp");
        if (!knopfdruecken(frage, fragen++ == 0 ? L"ja" : L"nein")) {
            break;
        }
        (void)p.dialogweg(frage, warten);
    }
    EXPECT_EQ(p.warteende(warten), 0);
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(da3).c_str());
}

}  // namespace zeichnungsblock_win32_test
