/*
 * Shows the Windows colour dialog for the platform layer: farbdialog fills a CHOOSECOLORW, and
 * farbhook, called by the dialog as it starts, places it and sets the caption handed over through
 * lCustData.
 */
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "platform/win32/standarddialoge.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

// Centres the dialog (a third from the top) and sets the caption; leaves
// every other message to the dialog.
UINT_PTR CALLBACK farbhook(HWND w, UINT m, WPARAM, LPARAM lp) noexcept {
    if (m != WM_INITDIALOG) {
        return FALSE;
    }
    // At WM_INITDIALOG lp points to the CHOOSECOLORW given to ChooseColorW; only then may it be
    // read as such.
    RECT r{};
    GetWindowRect(w, &r);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 3;
    SetWindowPos(w, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
    const auto* cc = reinterpret_cast<const CHOOSECOLORW*>(lp);
    const auto* titel = reinterpret_cast<const std::wstring*>(cc->lCustData);
    if (titel && !titel->empty()) {
        SetWindowTextW(w, titel->c_str());
    }
    return TRUE;
}

}  // namespace

bool twin32standarddialoge::farbdialog(tfensterid besitzer, rcolor_ext& farbe, std::array<std::uint32_t, 16>& eigene,
                                       std::string_view titel) {
    COLORREF eigenefarben[16];
    for (std::size_t i = 0; i < 16; ++i) {
        eigenefarben[i] = eigene[i];
    }
    const std::wstring wtitel = breit(titel);
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = fensterhandle(besitzer);
    cc.rgbResult = RGB(farbe.r, farbe.g, farbe.b);
    cc.lpCustColors = eigenefarben;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    cc.lpfnHook = farbhook;
    // A pointer to a local is enough, since ChooseColorW returns only after the dialog has closed.
    cc.lCustData = reinterpret_cast<LPARAM>(&wtitel);
    const bool ok = ChooseColorW(&cc) != 0;
    // Custom colours are copied back even after a cancel, so those defined in the dialog are kept;
    // farbe changes only on success.
    for (std::size_t i = 0; i < 16; ++i) {
        eigene[i] = eigenefarben[i];
    }
    if (ok) {
        farbe = {GetRValue(cc.rgbResult), GetGValue(cc.rgbResult), GetBValue(cc.rgbResult)};
    }
    return ok;
}
