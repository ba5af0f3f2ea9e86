// kruvtestpdf.dll: a PDF page renderer for the tests, with the call the
// program makes of a renderer library (drawing/model/bittmap.h,
// platform/win32/bilder.cpp):
//
//   int __stdcall pdfMakeImageExt(const wchar_t* pfad, int erste, int letzte, int dpi,
//                                 int* seitenzahl, IStream* strom);
//
// It knows the PDFs the tests write: page objects "/Type /Page" with a
// "/MediaBox [0 0 w h]" each and, in page order, one content stream per
// page that fills it with "r g b rg". Page erste (= letzte) goes to the
// stream as a 24-bit BMP file of w/72 by h/72 inches at dpi, every pixel
// the page's colour; seitenzahl gets the count of pages. Negative results:
// -1 the file cannot be read, -2 no such page, -3 the picture too large,
// -4 the stream refused the bytes.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <objidl.h>
#include <string>
#include <vector>

namespace {

struct rseite {
    double breite = 0, hoehe = 0;  // points
    std::uint8_t r = 0, g = 0, b = 0;
};

bool lesen(const wchar_t* pfad, std::string& text) {
    const HANDLE h = CreateFileW(pfad, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER groesse{};
    bool gut = GetFileSizeEx(h, &groesse) != 0 && groesse.QuadPart >= 0 && groesse.QuadPart < (1 << 24);
    if (gut) {
        text.assign(static_cast<std::size_t>(groesse.QuadPart), '\0');
        DWORD n = 0;
        gut = text.empty() ||
              (ReadFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr) != 0 && n == text.size());
    }
    CloseHandle(h);
    return gut;
}

double zahl(const std::string& t, std::size_t& p) {
    while (p < t.size() && t[p] == ' ') {
        ++p;
    }
    const char* anfang = t.c_str() + p;
    char* ende = nullptr;
    const double w = std::strtod(anfang, &ende);
    p += static_cast<std::size_t>(ende - anfang);
    return w;
}

std::uint8_t farbwert(double w) {
    return static_cast<std::uint8_t>(std::lround(std::fmax(0.0, std::fmin(1.0, w)) * 255));
}

std::vector<rseite> seitenvon(const std::string& t) {
    std::vector<rseite> s;
    for (std::size_t p = t.find("/Type /Page"); p != std::string::npos; p = t.find("/Type /Page", p + 1)) {
        if (p + 11 < t.size() && t[p + 11] == 's') {
            continue;  // the page tree
        }
        rseite seite;
        const std::size_t ende = t.find("endobj", p);
        std::size_t m = t.find("/MediaBox [", p);
        if (m != std::string::npos && m < ende) {
            m += 11;
            const double x0 = zahl(t, m), y0 = zahl(t, m), x1 = zahl(t, m), y1 = zahl(t, m);
            seite.breite = x1 - x0;
            seite.hoehe = y1 - y0;
        }
        s.push_back(seite);
    }
    // The colours: the three numbers before each " rg", in page order.
    std::size_t k = 0;
    for (std::size_t p = t.find(" rg"); p != std::string::npos && k < s.size(); p = t.find(" rg", p + 1)) {
        std::size_t a = t.rfind('\n', p);
        a = a == std::string::npos ? 0 : a + 1;
        s[k].r = farbwert(zahl(t, a));
        s[k].g = farbwert(zahl(t, a));
        s[k].b = farbwert(zahl(t, a));
        ++k;
    }
    return s;
}

void le(std::vector<std::uint8_t>& v, std::uint32_t w, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        v.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    }
}

}  // namespace

extern "C" __declspec(dllexport) int __stdcall pdfMakeImageExt(const wchar_t* pfad, int erste, int letzte, int dpi,
                                                               int* seitenzahl, IStream* strom) {
    std::string text;
    if (pfad == nullptr || strom == nullptr || !lesen(pfad, text)) {
        return -1;
    }
    const std::vector<rseite> seiten = seitenvon(text);
    if (seitenzahl != nullptr) {
        *seitenzahl = static_cast<int>(seiten.size());
    }
    if (erste < 1 || erste != letzte || erste > static_cast<int>(seiten.size()) || dpi <= 0) {
        return -2;
    }
    const rseite& s = seiten[static_cast<std::size_t>(erste - 1)];
    const long b = std::max(1L, std::lround(s.breite / 72 * dpi));
    const long h = std::max(1L, std::lround(s.hoehe / 72 * dpi));
    if (b > 16384 || h > 16384) {
        return -3;
    }
    const std::uint32_t zeile = static_cast<std::uint32_t>((3 * b + 3) / 4 * 4);
    const std::uint32_t daten = zeile * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> bmp;
    bmp.reserve(54 + daten);
    bmp.push_back('B');
    bmp.push_back('M');
    le(bmp, 54 + daten, 4);
    le(bmp, 0, 4);
    le(bmp, 54, 4);
    le(bmp, 40, 4);
    le(bmp, static_cast<std::uint32_t>(b), 4);
    le(bmp, static_cast<std::uint32_t>(h), 4);
    le(bmp, 1, 2);
    le(bmp, 24, 2);
    le(bmp, 0, 4);
    le(bmp, daten, 4);
    le(bmp, 2835, 4);
    le(bmp, 2835, 4);
    le(bmp, 0, 4);
    le(bmp, 0, 4);
    for (long y = 0; y < h; ++y) {
        for (long x = 0; x < b; ++x) {
            bmp.push_back(s.b);
            bmp.push_back(s.g);
            bmp.push_back(s.r);
        }
        for (std::uint32_t f = static_cast<std::uint32_t>(3 * b); f < zeile; ++f) {
            bmp.push_back(0);
        }
    }
    ULONG geschrieben = 0;
    if (FAILED(strom->Write(bmp.data(), static_cast<ULONG>(bmp.size()), &geschrieben)) || geschrieben != bmp.size()) {
        return -4;
    }
    return 0;
}
