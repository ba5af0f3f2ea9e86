/*
 * Builds metafile pictures in memory and passes them on, either as bytes for an enhanced metafile
 * or as a picture on the clipboard. The two creating methods open a metafile context and wrap it
 * in a picture object, whose surface records the drawing until one closing call turns the context
 * into a metafile. That call ends the recording for good, and a picture that never gets it is
 * closed and dropped by the destructor. Screen measures and the frame of a stored metafile are
 * read separately.
 */
#include "platform/win32/metadatei.h"

#include <windows.h>

#include <new>

#include "platform/win32/gdi.h"
#include "platform/win32/gdiflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"
#include "platform/win32/zwischenablage.h"

namespace {

// A movable block for the clipboard, freed unless handed over.
class tablageblock {
public:
    explicit tablageblock(SIZE_T groesse) noexcept : h_(GlobalAlloc(GMEM_MOVEABLE, groesse)) {}
    ~tablageblock() {
        if (h_ != nullptr) {
            GlobalFree(h_);
        }
    }
    tablageblock(const tablageblock&) = delete;
    tablageblock& operator=(const tablageblock&) = delete;
    HGLOBAL h() const { return h_; }
    void uebergeben() { h_ = nullptr; }

private:
    HGLOBAL h_;
};

// The picture's context; the surface over it goes first, then the context
// is closed and its metafile handed on or deleted. Both kinds live in
// memory: the enhanced one's bytes go to the caller, who writes the file.
class twin32metabild : public tmetabild {
public:
    // datei must match how dc was created, since it decides in the destructor between
    // CloseEnhMetaFile and CloseMetaFile.
    twin32metabild(HDC dc, bool datei) : dc_(dc), datei_(datei), flaeche_(std::make_unique<tgdiflaeche>(dc)) {}
    ~twin32metabild() override {
        flaeche_.reset();
        if (dc_ == nullptr) {
            return;
        }
        if (datei_) {
            if (HENHMETAFILE h = CloseEnhMetaFile(dc_)) {
                DeleteEnhMetaFile(h);
            }
        } else if (HMETAFILE h = CloseMetaFile(dc_)) {
            DeleteMetaFile(h);
        }
    }

    tzeichenflaeche& flaeche() override { return *flaeche_; }
    void fenster(int breite, int hoehe) override {
        SetWindowExtEx(dc_, breite, hoehe, nullptr);
        SetWindowOrgEx(dc_, 0, 0, nullptr);
    }
    bool dateischliessen(std::vector<std::uint8_t>& bytes) override {
        // From here on flaeche() has no object to return, so all drawing must be done before this
        // call.
        flaeche_.reset();
        HENHMETAFILE h = CloseEnhMetaFile(dc_);
        // Without this the destructor would close the context a second time.
        dc_ = nullptr;
        if (h == nullptr) {
            return false;
        }
        bool gut = false;
        // With no buffer the call only reports the size; the second call must then deliver exactly
        // that many bytes to count as success.
        const UINT n = GetEnhMetaFileBits(h, 0, nullptr);
        if (n > 0) {
            try {
                bytes.resize(n);
                gut = GetEnhMetaFileBits(h, n, bytes.data()) == n;
            } catch (const std::bad_alloc&) {
                gut = false;
            }
        }
        DeleteEnhMetaFile(h);
        if (!gut) {
            bytes.clear();
        }
        return gut;
    }
    // Only for a picture from speichererzeugen, because it closes with CloseMetaFile. Until
    // SetClipboardData succeeds, block and metafile are separate property: the block frees itself,
    // but each failing path must delete the metafile.
    tablageergebnis inzwischenablage(tfensterid besitzer, int x, int y) override {
        flaeche_.reset();
        HMETAFILE h = CloseMetaFile(dc_);
        dc_ = nullptr;
        if (h == nullptr) {
            return tablageergebnis::keinspeicher;
        }
        tablageblock block(sizeof(METAFILEPICT));
        auto* bild = block.h() ? static_cast<METAFILEPICT*>(GlobalLock(block.h())) : nullptr;
        if (bild == nullptr) {
            DeleteMetaFile(h);
            return tablageergebnis::keinspeicher;
        }
        bild->mm = MM_ANISOTROPIC;
        // In this mapping mode the extents are the suggested size in hundredths of a millimetre; x
        // and y are stored unconverted.
        bild->xExt = x;
        bild->yExt = y;
        bild->hMF = h;
        // The block must be unlocked before the clipboard receives it.
        GlobalUnlock(block.h());
        const toffeneablage ablage(fensterhandle(besitzer));
        if (!ablage.offen()) {
            DeleteMetaFile(h);
            return tablageergebnis::ablagefehler;
        }
        // Must come before SetClipboardData, and discards the old contents even if that call then
        // fails.
        EmptyClipboard();
        if (SetClipboardData(CF_METAFILEPICT, block.h()) == nullptr) {
            DeleteMetaFile(h);
            return tablageergebnis::ablagefehler;
        }
        block.uebergeben();                    // the clipboard owns block and metafile now
        return tablageergebnis::gespeichert;
    }

private:
    HDC dc_;
    bool datei_;
    std::unique_ptr<tgdiflaeche> flaeche_;
};

}  // namespace

// The order is width and height in millimetres, then width and height in pixels.
rbildschirmmasse twin32metadateien::bildschirm() {
    const tfensterdc dc(nullptr);
    if (dc.hdc() == nullptr) {
        return {};
    }
    return {GetDeviceCaps(dc.hdc(), HORZSIZE), GetDeviceCaps(dc.hdc(), VERTSIZE), GetDeviceCaps(dc.hdc(), HORZRES),
            GetDeviceCaps(dc.hdc(), VERTRES)};
}

// The frame is given in hundredths of a millimetre, so 10000 stands for a width of 10 cm.
std::unique_ptr<tmetabild> twin32metadateien::dateierzeugen(int rahmenbreite, int rahmenhoehe,
                                                            const std::string& beschreibung) {
    const tfensterdc bezug(nullptr);
    const RECT rahmen{0, 0, rahmenbreite, rahmenhoehe};
    // The description is the program's name, an empty picture name and the
    // closing pair of zeros.
    std::wstring text = breit(beschreibung);
    text.push_back(L'\0');
    text.push_back(L'\0');
    HDC dc = CreateEnhMetaFileW(bezug.hdc(), nullptr, &rahmen, text.c_str());
    if (dc == nullptr) {
        return nullptr;
    }
    return std::make_unique<twin32metabild>(dc, true);
}

// The missing file name keeps the metafile in memory.
std::unique_ptr<tmetabild> twin32metadateien::speichererzeugen() {
    HDC dc = CreateMetaFileW(nullptr);
    if (dc == nullptr) {
        return nullptr;
    }
    return std::make_unique<twin32metabild>(dc, false);
}

std::optional<rmetarahmen> twin32metadateien::rahmenlesen(const std::string& dateiname) {
    const HENHMETAFILE m = GetEnhMetaFileW(breit(dateiname).c_str());
    if (m == nullptr) {
        return std::nullopt;
    }
    ENHMETAHEADER k{};
    const UINT n = GetEnhMetaFileHeader(m, sizeof k, &k);
    // The header is already copied into k, so the handle can go before the size check and no path
    // leaks it.
    DeleteEnhMetaFile(m);
    if (n < sizeof k) {
        return std::nullopt;
    }
    // The difference of the edges counts, as a frame need not start at zero: left 500 and right
    // 10500 give a width of 10000, in the unit dateierzeugen takes.
    return rmetarahmen{k.rclFrame.right - k.rclFrame.left, k.rclFrame.bottom - k.rclFrame.top};
}
