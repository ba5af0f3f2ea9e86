#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace bildtexte_win32_test {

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

// A line of text as the metafile draws it: the characters of the text
// records one after the other on one base line, each with its x.
struct rtextzeile {
    std::wstring text;
    std::vector<std::int32_t> x;
};

// The text records of an enhanced metafile (EMR_EXTTEXTOUTW, 84: the
// reference point at 36, the count at 44, the string's offset at 48) as
// lines: a line ends where the base line changes or a text starts left of
// the one before. Empty for a damaged file.
std::vector<rtextzeile> emftextzeilen(const std::string& b) {
    std::vector<rtextzeile> zeilen;
    if (b.size() < 88 || dwort(b, 0) != 1 || dwort(b, 40) != 0x464D4520) {
        return {};
    }
    std::int32_t y = 0;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t typ = dwort(b, at), groesse = dwort(b, at + 4);
        if (groesse < 8 || groesse % 4 != 0 || groesse > b.size() - at) {
            return {};
        }
        if (typ == 84 && groesse >= 76) {
            const auto px = static_cast<std::int32_t>(dwort(b, at + 36));
            const auto py = static_cast<std::int32_t>(dwort(b, at + 40));
            const std::uint32_t n = dwort(b, at + 44), aus = dwort(b, at + 48);
            if (aus > groesse || n > (groesse - aus) / 2) {
                return {};
            }
            if (zeilen.empty() || py != y || px < zeilen.back().x.back()) {
                zeilen.emplace_back();
            }
            y = py;
            for (std::uint32_t i = 0; i < n; ++i) {
                wchar_t c = 0;
                std::memcpy(&c, b.data() + at + aus + 2 * i, 2);
                zeilen.back().text.push_back(c);
                zeilen.back().x.push_back(px);
            }
        }
        at += groesse;
    }
    return zeilen;
}

bool wartedatei(const std::string& name, int millisekunden) {
    for (int t = 0; t < millisekunden; t += 100) {
        if (!dateiinhalt(name).empty()) {
            Sleep(300);
            return true;
        }
        Sleep(100);
    }
    return false;
}

// The translator's switches in the program's registry key as the language
// dialog leaves them; German again at the end of the scope.
class tsprache {
public:
    explicit tsprache(bool englisch) { setzen(englisch); }
    ~tsprache() { setzen(false); }
    tsprache(const tsprache&) = delete;
    tsprache& operator=(const tsprache&) = delete;

private:
    static void setzen(bool englisch) {
        HKEY k = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QOR-Software\\QOR-KRUV", 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, &k, nullptr) != ERROR_SUCCESS) {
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

// Every text of the sheet in the picture's Windows font keeps its blanks,
// in German and English: in the metafile ("&Drucken", "Metadatei", the
// notice, the file name) each blank moves the next character on, and the
// general legend's header reads whole.
TEST(bildtexte, leerzeichenrueckenvor) {
    const struct {
        bool englisch;
        const wchar_t *ausgabe, *metadatei, *hinweis, *kopf, *kopfmitte;
    } faelle[] = {
        {false, L"Ausgabe", L"Metadatei", L"Hinweis", L"FE-Netz mit ", L" Elementen und "},
        {true, L"Output", L"Metafile", L"Note", L"FE mesh with ", L" elements and "},
    };
    const std::string ordner = tempordner();
    const std::string kvr = ordner + "bildtexte.kvr", emf = ordner + "bildtexte.emf";
    rbeispielvorgabe v;
    v.systemart = 5;
    v.feld = 1;
    v.boeden = 3;
    v.zeitschritte = 2;
    ASSERT_TRUE(beispieldateischreiben(v, kvr));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.englisch);
        tsprache sprache(f.englisch);
        DeleteFileW(breitertext(emf).c_str());
        tprogramm p(L"\"" + breitertext(kvr) + L"\"");
        HWND rahmen = p.rahmen(warten);
        ASSERT_NE(rahmen, nullptr);
        ASSERT_TRUE(wartetitel(rahmen, L"bildtexte.kvr", warten));
        ablegen(ruhigesbild(p.ansicht(), warten), f.englisch ? "bildtexte_englisch.bmp" : "bildtexte.bmp");
        PostMessageW(rahmen, WM_COMMAND, 111, 0);
        ASSERT_EQ(dialogknopf(p, f.ausgabe, f.metadatei, warten), "");
        ASSERT_EQ(dialogknopf(p, f.hinweis, L"OK", warten), "");
        ASSERT_TRUE(dateinamegeben(p, emf, warten));
        ASSERT_TRUE(wartedatei(emf, warten));
        const std::vector<rtextzeile> zeilen = emftextzeilen(dateiinhalt(emf));
        ASSERT_FALSE(zeilen.empty());
        bool kopf = false;
        int leerzeichen = 0;
        for (const rtextzeile& z : zeilen) {
            kopf = kopf || (z.text.rfind(f.kopf, 0) == 0 && z.text.find(f.kopfmitte) != std::wstring::npos);
            for (std::size_t i = 0; i + 1 < z.text.size(); ++i) {
                if (z.text[i] == L' ' && z.text[i + 1] != L' ') {
                    ++leerzeichen;
                    EXPECT_GT(z.x[i + 1], z.x[i]) << utf8(z.text);
                }
            }
        }
        EXPECT_TRUE(kopf);
        EXPECT_GT(leerzeichen, 10);
        EXPECT_TRUE(beenden(p, rahmen, warten));
    }
    DeleteFileW(breitertext(kvr).c_str());
    DeleteFileW(breitertext(emf).c_str());
}

}  // namespace

}  // namespace bildtexte_win32_test
