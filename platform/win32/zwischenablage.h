#pragma once
#include <windows.h>

#include "platform/fensterid.h"
#include "platform/zwischenablage.h"

// OpenClipboard/CloseClipboard for one scope.
class toffeneablage {
public:
    explicit toffeneablage(HWND fenster) noexcept : offen_(OpenClipboard(fenster) != FALSE) {}
    ~toffeneablage() {
        if (offen_) {
            CloseClipboard();
        }
    }
    toffeneablage(const toffeneablage&) = delete;
    toffeneablage& operator=(const toffeneablage&) = delete;
    bool offen() const { return offen_; }

private:
    const bool offen_;
};

// The real clipboard: the ordinary format is CF_UNICODETEXT; the private
// format is CF_DSPTEXT holding UTF-8, which other programs do not take for
// ordinary text. The clipboard is opened for the owner window, or for a
// message-only window of its own while no owner is set.
struct twin32zwischenablage : tzwischenablage {
    twin32zwischenablage() = default;
    ~twin32zwischenablage() override;

    tfensterid besitzer{};                     // the frame window once it exists

    bool textschreiben(std::string_view text, bool privat) override;
    bool blocklesen(std::string& block, bool privat) override;
    bool blockanfanglesen(std::string& anfang, bool privat, std::size_t hoechstens) override;

private:
    bool lesen(std::string& block, bool privat, std::size_t hoechstens);
    HWND fenster();
    HWND eigenesfenster_ = nullptr;
};
