/*
 * Writes and reads clipboard text in either of two formats. Writing fills a global memory block
 * first, then opens and empties the clipboard and passes the block over; reading copies the bytes
 * out while the clipboard is open. Small scope classes unlock, free and close on every return
 * path, so the order in which they are declared is part of the logic.
 */
#include "platform/win32/system.h"
#include "platform/win32/zwischenablage.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/text.h"

namespace {

// GlobalLock/GlobalUnlock for one scope.
class tgesperrt {
public:
    // A null block or a failed lock both show up as a null zeiger(), which callers must test
    // before use.
    explicit tgesperrt(HGLOBAL h) noexcept : h_(h), zeiger_(h ? GlobalLock(h) : nullptr) {}
    ~tgesperrt() {
        if (zeiger_ != nullptr) {
            GlobalUnlock(h_);
        }
    }
    tgesperrt(const tgesperrt&) = delete;
    tgesperrt& operator=(const tgesperrt&) = delete;
    void* zeiger() const { return zeiger_; }

private:
    const HGLOBAL h_;
    void* const zeiger_;
};

// A movable block that goes to the clipboard, or is freed when it does not.
class tblock {
public:
    explicit tblock(SIZE_T groesse) noexcept : h_(GlobalAlloc(GMEM_MOVEABLE, groesse)) {}
    ~tblock() {
        if (h_ != nullptr) {
            GlobalFree(h_);
        }
    }
    tblock(const tblock&) = delete;
    tblock& operator=(const tblock&) = delete;
    HGLOBAL h() const { return h_; }
    // Call this only after SetClipboardData has succeeded: from then on the system owns the
    // memory, and freeing it here would destroy the clipboard's data.
    void uebergeben() { h_ = nullptr; }

private:
    HGLOBAL h_;
};

} // namespace

twin32zwischenablage::~twin32zwischenablage() {
    if (eigenesfenster_ != nullptr) {
        DestroyWindow(eigenesfenster_);
    }
}

HWND twin32zwischenablage::fenster() {
    if (besitzer != tfensterid{}) {
        return fensterhandle(besitzer);
    }
    // EmptyClipboard without an owner window makes SetClipboardData fail.
    if (eigenesfenster_ == nullptr) {
        // Created on first need and reused. If creation fails, null is returned and the next call
        // tries again.
        eigenesfenster_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    }
    return eigenesfenster_;
}

bool twin32zwischenablage::textschreiben(std::string_view text, bool privat) {
    const std::wstring breiter = privat ? std::wstring() : breit(text);
    // Both sizes include the terminator: "ab" takes 3 bytes privately and 6 bytes as UTF-16.
    const SIZE_T groesse = privat ? text.size() + 1 : (breiter.size() + 1) * sizeof(wchar_t);
    tblock block(groesse);
    if (block.h() == nullptr) {
        return false;
    }
    {
        // The inner scope ends the lock before the block is handed over. Filling it before the
        // clipboard is opened also means that a lack of memory leaves the old contents in place.
        tgesperrt inhalt(block.h());
        if (inhalt.zeiger() == nullptr) {
            return false;
        }
        if (privat) {
            std::memcpy(inhalt.zeiger(), text.data(), text.size());
            static_cast<char*>(inhalt.zeiger())[text.size()] = '\0';
        } else {
            std::memcpy(inhalt.zeiger(), breiter.c_str(), groesse);
        }
    }
    toffeneablage ablage(fenster());
    if (!ablage.offen() || !EmptyClipboard()) {
        return false;
    }
    if (SetClipboardData(privat ? CF_DSPTEXT : CF_UNICODETEXT, block.h()) == nullptr) {
        return false;
    }
    block.uebergeben();                        // the clipboard owns it now
    return true;
}

bool twin32zwischenablage::blocklesen(std::string& block, bool privat) {
    // The largest size_t stands for no limit, since the block size is then the smaller value.
    return lesen(block, privat, static_cast<std::size_t>(-1));
}

bool twin32zwischenablage::blockanfanglesen(std::string& anfang, bool privat, std::size_t hoechstens) {
    return lesen(anfang, privat, hoechstens);
}

bool twin32zwischenablage::lesen(std::string& block, bool privat, std::size_t hoechstens) {
    const UINT format = privat ? CF_DSPTEXT : CF_UNICODETEXT;
    if (!IsClipboardFormatAvailable(format)) {
        return false;
    }
    toffeneablage ablage(fenster());
    if (!ablage.offen()) {
        return false;
    }
    const HANDLE h = GetClipboardData(format);
    if (h == nullptr) {
        return false;
    }
    // The handle still belongs to the clipboard, so it is locked but not freed. Being declared
    // after ablage, the lock ends before the clipboard closes.
    tgesperrt inhalt(h);
    if (inhalt.zeiger() == nullptr) {
        return false;
    }
    // Another program filled the block: the core reads no further than its
    // size and stops at the first terminating zero.
    block.assign(static_cast<const char*>(inhalt.zeiger()), std::min<std::size_t>(GlobalSize(h), hoechstens));
    return true;
}
