/*
 * Turns image bytes into pixels or metafiles through Windows, and loads a PDF renderer DLL at run
 * time. Raster data passes through a WIC decoder and a converter to 32-bit RGBA and is then
 * blended onto white. Metafile bytes in three layouts all end as one enhanced metafile with a size
 * in pixels. The PDF object keeps its DLL loaded as long as it lives, because its function pointer
 * leads into it, and renders pages through a memory stream.
 */
#include "platform/win32/bilder.h"

#include <objidl.h>
#include <shlwapi.h>
#include <wincodec.h>

#include <cstring>

#include "platform/win32/text.h"

namespace {

// An owned COM interface.
template <class T>
class tcom {
public:
    tcom() = default;
    tcom(const tcom&) = delete;
    tcom& operator=(const tcom&) = delete;
    ~tcom() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    // For calls that fill the pointer. Use it once per object: a second fill would overwrite the
    // first interface without releasing it.
    T** adresse() { return &p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

// Blends a channel v of opacity a onto white; the 127 rounds to the nearest value. With v = 100
// and a = 128: (12800 + 32385 + 127) / 255 = 177.
std::uint32_t aufweiss(std::uint32_t v, std::uint32_t a) { return (v * a + 255 * (255 - a) + 127) / 255; }

std::string systemfehlertext(DWORD fehler) {
    wchar_t* puffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in puffer, hence
    // the cast and the LocalFree below.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, fehler, 0, reinterpret_cast<wchar_t*>(&puffer), 0, nullptr);
    std::wstring text = n > 0 && puffer != nullptr ? std::wstring(puffer, n) : std::wstring();
    if (puffer != nullptr) {
        LocalFree(puffer);
    }
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
        text.pop_back();
    }
    return schmal(text);
}

// The library's function: the PDF's path, first and last page, resolution,
// the page count out and the stream receiving the page as a BMP file.
using tpdffunktion = int(__stdcall*)(const wchar_t*, int, int, int, int*, IStream*);

class twin32pdfbibliothek final : public tpdfbibliothek {
public:
    twin32pdfbibliothek(HMODULE modul, tpdffunktion funktion) : modul_(modul), funktion_(funktion) {}
    ~twin32pdfbibliothek() override { FreeLibrary(modul_); }

    // Renders one page by passing it as first and last. bmp can be empty although the result is
    // not negative, when the stream was empty, too large or not readable, so a caller has to look
    // at both.
    int seite(const std::string& pfad, int seite, int dpi, int& seitenzahl, std::vector<std::uint8_t>& bmp) override {
        bmp.clear();
        seitenzahl = 0;
        IStream* strom = SHCreateMemStream(nullptr, 0);
        if (strom == nullptr) {
            return -1;
        }
        int zahl = 0;
        const int ergebnis = funktion_(breit(pfad).c_str(), seite, seite, dpi, &zahl, strom);
        seitenzahl = zahl;
        if (ergebnis >= 0) {
            STATSTG st{};
            const LARGE_INTEGER null{};
            // Writing moved the stream's position, so it goes back to the start before the read.
            // The limit of 1 GiB also keeps the size within the ULONG that Read takes.
            if (SUCCEEDED(strom->Stat(&st, STATFLAG_NONAME)) && st.cbSize.QuadPart > 0 &&
                st.cbSize.QuadPart <= (1LL << 30) && SUCCEEDED(strom->Seek(null, STREAM_SEEK_SET, nullptr))) {
                bmp.resize(static_cast<std::size_t>(st.cbSize.QuadPart));
                ULONG gelesen = 0;
                if (FAILED(strom->Read(bmp.data(), static_cast<ULONG>(bmp.size()), &gelesen)) ||
                    gelesen != bmp.size()) {
                    bmp.clear();
                }
            }
        }
        strom->Release();
        return ergebnis;
    }

private:
    HMODULE modul_;
    tpdffunktion funktion_;
};

}  // namespace

// Decodes the first frame; WIC finds the format from the bytes, so the format argument is not
// used. nichtzustaendig means that WIC could not be created or has no codec for the data. bild is
// assigned last and keeps its old content on failure.
tdekodierung twin32bilder::dekodieren(tsystembildformat, std::span<const std::uint8_t> daten, rraster& bild) {
    if (daten.empty() || daten.size() > 0x7FFFFFFF) {
        return tdekodierung::fehler;
    }
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Declared before the interfaces so that it is destroyed after them: they must be released
    // before CoUninitialize. That call is due for every successful start, S_FALSE included, but
    // not for a failed one.
    struct tcomende {
        bool aktiv;
        ~tcomende() {
            if (aktiv) {
                CoUninitialize();
            }
        }
    } ende{SUCCEEDED(com)};
    tcom<IWICImagingFactory> fabrik;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(fabrik.adresse())))) {
        return tdekodierung::nichtzustaendig;
    }
    tcom<IWICStream> strom;
    if (FAILED(fabrik->CreateStream(strom.adresse())) ||
        FAILED(strom->InitializeFromMemory(const_cast<BYTE*>(daten.data()), static_cast<DWORD>(daten.size())))) {
        return tdekodierung::fehler;
    }
    tcom<IWICBitmapDecoder> dekoder;
    const HRESULT hr =
        fabrik->CreateDecoderFromStream(strom.get(), nullptr, WICDecodeMetadataCacheOnDemand, dekoder.adresse());
    if (hr == WINCODEC_ERR_COMPONENTNOTFOUND) {
        return tdekodierung::nichtzustaendig;
    }
    tcom<IWICBitmapFrameDecode> rahmen;
    UINT b = 0, h = 0;
    // The order counts: hr is checked before dekoder is used, and the size before memory is
    // allocated for it.
    if (FAILED(hr) || FAILED(dekoder->GetFrame(0, rahmen.adresse())) || FAILED(rahmen->GetSize(&b, &h)) ||
        !bildgroesseerlaubt(b, h)) {
        return tdekodierung::fehler;
    }
    tcom<IWICFormatConverter> wandler;
    if (FAILED(fabrik->CreateFormatConverter(wandler.adresse())) ||
        FAILED(wandler->Initialize(rahmen.get(), GUID_WICPixelFormat32bppRGBA, WICBitmapDitherTypeNone, nullptr, 0,
                                   WICBitmapPaletteTypeCustom))) {
        return tdekodierung::fehler;
    }
    rraster r;
    r.breite = static_cast<int>(b);
    r.hoehe = static_cast<int>(h);
    r.pixel.assign(static_cast<std::size_t>(b) * h, 0);
    // The rows have no padding. Read as little-endian numbers, the RGBA bytes put red lowest and
    // alpha highest, as the loop below expects.
    if (FAILED(wandler->CopyPixels(nullptr, b * 4, static_cast<UINT>(r.pixel.size() * 4),
                                   reinterpret_cast<BYTE*>(r.pixel.data())))) {
        return tdekodierung::fehler;
    }
    for (std::uint32_t& p : r.pixel) {
        const std::uint32_t a = p >> 24;
        if (a != 255) {
            p = aufweiss(p & 255, a) | (aufweiss((p >> 8) & 255, a) << 8) | (aufweiss((p >> 16) & 255, a) << 16);
        }
    }
    bild = std::move(r);
    return tdekodierung::gelesen;
}

// Tells an enhanced metafile by its signature at byte 40 and a placeable one by its first four
// bytes; the rest is tried as a plain Windows metafile. 22 bytes is the length of the placeable
// header.
std::shared_ptr<const tmetainhalt> twin32bilder::metadatei(std::span<const std::uint8_t> daten) {
    if (daten.size() < 22 || daten.size() > 0x7FFFFFFF) {
        return nullptr;
    }
    auto le16 = [&](std::size_t i) { return static_cast<int>(daten[i] | (daten[i + 1] << 8)); };
    // Corners can be negative: the bytes F6 FF read as 65526 and become -10.
    auto sle16 = [&](std::size_t i) { return static_cast<int>(static_cast<std::int16_t>(le16(i))); };
    HENHMETAFILE emf = nullptr;
    int breite = 0, hoehe = 0;
    if (daten.size() >= 44 && std::memcmp(daten.data() + 40, " EMF", 4) == 0) {
        emf = SetEnhMetaFileBits(static_cast<UINT>(daten.size()), daten.data());
    } else if (std::memcmp(daten.data(), "\xD7\xCD\xC6\x9A", 4) == 0) {
        // Placeable: its frame in units per inch, drawn at 96 pixels an inch.
        const int zoll = le16(14);
        const int b = sle16(10) - sle16(6), h = sle16(12) - sle16(8);
        if (zoll <= 0 || b <= 0 || h <= 0) {
            return nullptr;
        }
        // At 1440 units per inch a box 2880 wide becomes 192 pixels here and 5080 hundredths of a
        // millimetre below.
        breite = static_cast<int>(static_cast<long long>(b) * 96 / zoll);
        hoehe = static_cast<int>(static_cast<long long>(h) * 96 / zoll);
        METAFILEPICT bild{MM_ANISOTROPIC, static_cast<LONG>(static_cast<long long>(b) * 2540 / zoll),
                          static_cast<LONG>(static_cast<long long>(h) * 2540 / zoll), nullptr};
        emf = SetWinMetaFileBits(static_cast<UINT>(daten.size() - 22), daten.data() + 22, nullptr, &bild);
    } else {
        emf = SetWinMetaFileBits(static_cast<UINT>(daten.size()), daten.data(), nullptr, nullptr);
    }
    if (emf == nullptr) {
        return nullptr;
    }
    // Also reached when a placeable box rounds down to 0 pixels, such as 10 units at 1440 per
    // inch. The bounds include both edges, so 0 to 99 is 100 pixels.
    if (breite <= 0 || hoehe <= 0) {
        ENHMETAHEADER kopf{};
        if (GetEnhMetaFileHeader(emf, sizeof kopf, &kopf) == 0) {
            DeleteEnhMetaFile(emf);
            return nullptr;
        }
        breite = kopf.rclBounds.right - kopf.rclBounds.left + 1;
        hoehe = kopf.rclBounds.bottom - kopf.rclBounds.top + 1;
    }
    if (breite <= 0 || hoehe <= 0) {
        DeleteEnhMetaFile(emf);
        return nullptr;
    }
    return std::make_shared<twin32metainhalt>(emf, breite, hoehe);
}

std::unique_ptr<tpdfbibliothek> twin32bilder::bibliothekladen(const std::string& name, const std::string& funktion,
                                                              std::string& fehlertext) {
    fehlertext.clear();
    const bool mitordner = name.find_first_of("\\/:") != std::string::npos;
    // A bare name only from the program's folder and System32, never from
    // the current folder (which loading a received file sets).
    const DWORD art = mitordner ? LOAD_WITH_ALTERED_SEARCH_PATH
                                : LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32;
    HMODULE modul = LoadLibraryExW(breit(name).c_str(), nullptr, art);
    if (modul == nullptr) {
        fehlertext = systemfehlertext(GetLastError());
        return nullptr;
    }
    FARPROC f = GetProcAddress(modul, funktion.c_str());
    if (f == nullptr) {
        // The text is fetched before FreeLibrary, which may change the last error.
        fehlertext = systemfehlertext(GetLastError());
        FreeLibrary(modul);
        return nullptr;
    }
    // Just the name was matched: the export must have the parameters and calling convention of
    // tpdffunktion.
    return std::make_unique<twin32pdfbibliothek>(modul, reinterpret_cast<tpdffunktion>(reinterpret_cast<void*>(f)));
}
