/*
 * Turns a bar's plan into a Win32 window with owner-drawn buttons and tooltips. leisteerzeugen
 * registers the class and passes the window its data, which leistenproc takes over at WM_NCCREATE
 * and frees at WM_NCDESTROY. Drawing and clicking both run through WM_DRAWITEM: beizeichnen paints
 * the picture the receiver names and recognises a finished click from the change of state. The
 * receiver either handles the click itself or supplies a message for the target window. The bar
 * gives the keyboard focus back to its owner, so that typing continues there.
 */
#include "base/dialogs/ikonenleiste_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/ikonenbilder.h"
#include "base/textcodec.h"
#include "platform/win32/gdi.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

constexpr std::size_t tooltipmaxtext = 1500;

// What a bar window keeps: its owner in the core and its tooltips.
struct rleistenfenster {
    // Not owned. The receiver must outlive the window; ~tsmarty ensures this by destroying the
    // window first.
    tikonenleistenempfaenger* empfaenger = nullptr;
    HWND besitzer = nullptr;
    // Gets the button messages; besitzer gets the focus and, for a floating bar, serves as the
    // reference for its place.
    HWND ziel = nullptr;
    bool schwebend = false;
    bool zweiteleiste = false;
    bool untenrechts = false;
    tmytooltip tooltip;
};

// Null before WM_NCCREATE has stored the data and again once WM_NCDESTROY has cleared them, so
// callers test the result.
rleistenfenster* daten(HWND w) {
    return reinterpret_cast<rleistenfenster*>(GetWindowLongPtrW(w, GWLP_USERDATA));
}

// A floating bar places itself beside the frame's edges.
void platzieren(HWND w, const rleistenfenster& d) {
    RECT rahmen{}, eigen{};
    GetWindowRect(d.besitzer, &rahmen);
    GetWindowRect(w, &eigen);
    const int breite = eigen.right - eigen.left, hoehe = eigen.bottom - eigen.top;
    int x = 0, y = 0;
    if (d.untenrechts) {
        // The lower right corner of the owner (a view), inside its scroll bars.
        x = std::max<int>(0, rahmen.right - breite -
                                 (GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CXBORDER) +
                                  GetSystemMetrics(SM_CXFRAME)));
        y = std::max<int>(0, rahmen.bottom - hoehe -
                                 (GetSystemMetrics(SM_CXVSCROLL) + GetSystemMetrics(SM_CYBORDER) +
                                  GetSystemMetrics(SM_CYFRAME)));
    } else if (d.zweiteleiste) {
        x = rahmen.left + GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXFRAME);
        y = rahmen.bottom - GetSystemMetrics(SM_CYHSCROLL) - GetSystemMetrics(SM_CYBORDER) -
            GetSystemMetrics(SM_CYFRAME) - hoehe;
    } else {
        x = rahmen.right - GetSystemMetrics(SM_CXVSCROLL) - GetSystemMetrics(SM_CXBORDER) -
            GetSystemMetrics(SM_CXFRAME) - breite;
        y = rahmen.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER) +
            GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYMENU);
    }
    // Moves only: size, stacking order and activation stay as they are.
    SetWindowPos(w, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

// The keyboard focus back to the owner. Under Wine giving a window the
// focus raises it on screen above its owned popups; a floating bar then
// goes to the top again, without taking the activation.
void fokuszurueck(HWND w, const rleistenfenster& d) {
    SetFocus(d.besitzer);
    // A bar still hidden, as during its creation, is not raised.
    if (d.schwebend && IsWindowVisible(w)) {
        constexpr UINT nur = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
        // Topmost and back again puts the bar above the ordinary windows without leaving it
        // permanently on top. With SWP_NOMOVE no WM_MOVE follows, which would call this function
        // again.
        SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, nur);
        SetWindowPos(w, HWND_NOTOPMOST, 0, 0, 0, 0, nur);
    }
}

void bildzeichnen(const DRAWITEMSTRUCT& di, HBITMAP bild, bool invertiert) {
    tspeicherdc speicher(di.hDC);
    // Declared after the memory DC and therefore destroyed before it.
    tauswahl auswahl(speicher.hdc(), bild);
    BITMAP b{};
    GetObjectW(bild, sizeof b, &b);
    // Copies at the bitmap's own size, without scaling to the button; leistenplan gives the button
    // the same measures.
    BitBlt(di.hDC, 0, 0, b.bmWidth, b.bmHeight, speicher.hdc(), 0, 0, invertiert ? NOTSRCCOPY : SRCCOPY);
}

void beizeichnen(rleistenfenster& d, const DRAWITEMSTRUCT& di) {
    const int knopf = static_cast<int>(di.CtlID);
    // The control number is the button number of the plan. Without a picture nothing is drawn and
    // no click is recognised either.
    const auto bild = reinterpret_cast<HBITMAP>(d.empfaenger->knopfbild(knopf));
    if (!bild) {
        return;
    }
    // A latched button is drawn inverted; while pushed it shows the other state.
    const bool gedrueckt = d.empfaenger->knopfgedrueckt(knopf);
    // A full repaint shows the latched state alone; whether the button is being pushed counts only
    // in the calls below.
    if (di.itemAction == ODA_DRAWENTIRE) {
        bildzeichnen(di, bild, gedrueckt);
        return;
    }
    // The two states cancel out: a latched button (true) that is pushed (true) gives false and
    // appears normal, while an unlatched one that is pushed appears inverted.
    bildzeichnen(di, bild, ((di.itemState & ODS_SELECTED) != 0) != gedrueckt);
    if (di.itemAction == ODA_FOCUS) {
        if (!(di.itemState & ODS_FOCUS)) {
            fokuszurueck(GetParent(di.hwndItem), d);
        }
        return;
    }
    // Goes on only when the selection has just ended and the button still has the focus, that is,
    // after a push has been let go.
    if (di.itemAction != ODA_SELECT || (di.itemState & ODS_SELECTED) || !(di.itemState & ODS_FOCUS)) {
        return;
    }
    // Released with the focus: the click.
    HWND leiste = GetParent(di.hwndItem);
    if (d.empfaenger->klickgesperrt()) {
        MessageBeep(0);
    } else {
        POINT p{};
        RECT r{};
        GetCursorPos(&p);
        GetWindowRect(di.hwndItem, &r);
        // Letting go outside the button cancels the click. The edges do not count: a button from x
        // = 100 to 126 accepts 101 to 125.
        if (p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom) {
            // True means the receiver has dealt with the click itself, so no message is sent.
            if (d.empfaenger->knopfklick(knopf)) {
                // The command may have closed the bar: then d is gone.
                if (IsWindow(leiste) && daten(leiste) == &d) {
                    fokuszurueck(leiste, d);
                }
                return;
            }
            // The wparam offset is already included here.
            const rknopfnachricht n = d.empfaenger->knopfnachricht(knopf);
            SendMessageW(d.ziel, n.msg, n.wparam, static_cast<LPARAM>(n.lparam));
        }
    }
    fokuszurueck(leiste, d);
}

// noexcept, because an exception must not travel through the system code that calls this
// procedure; it would end the program instead.
LRESULT CALLBACK leistenproc(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    if (m == WM_NCCREATE) {
        // The window takes its data over from leisteerzeugen's owner: from
        // here on only WM_NCDESTROY frees them, even when the creation fails
        // later on.
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        auto* besitzer = static_cast<std::unique_ptr<rleistenfenster>*>(cs->lpCreateParams);
        // After release the unique_ptr in leisteerzeugen is empty, so there is only one owner.
        // WM_NCCREATE then runs on to DefWindowProcW, whose result lets the creation continue.
        SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(besitzer->release()));
    }
    rleistenfenster* d = daten(w);
    // Messages can arrive before WM_NCCREATE or after the data are gone; they get the default
    // treatment.
    if (!d) {
        return DefWindowProcW(w, m, wp, lp);
    }
    switch (m) {
    case WM_CREATE:
        // The window already has its size here, which platzieren needs to align the right and
        // lower edges. A horizontal bar stays at 0, 0 of its parent.
        if (d->schwebend) {
            platzieren(w, *d);
        }
        return 0;
    case WM_DRAWITEM:
        beizeichnen(*d, *reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        return TRUE;
    case WM_MOVE:
        // Dragging a floating bar would otherwise leave the keyboard focus with it.
        fokuszurueck(w, *d);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Reaches the window only because the class has CS_DBLCLKS, and only from the area beside
        // the buttons, which are windows of their own. The receiver may rebuild the bar in this
        // call and so free d; nothing here uses d afterwards.
        d->empfaenger->doppelklick();
        return 0;
    case WM_DESTROY:
        // Tells the receiver while d still exists; the data go only with WM_NCDESTROY, the last
        // message.
        d->empfaenger->fensterzerstoert();
        return 0;
    case WM_NCDESTROY:
        // Cleared before the delete, so that daten gives null instead of a dangling pointer.
        SetWindowLongPtrW(w, GWLP_USERDATA, 0);
        delete d;
        return DefWindowProcW(w, m, wp, lp);
    }
    return DefWindowProcW(w, m, wp, lp);
}

bool klasseregistrieren(const std::wstring& klasse, const std::wstring& symbol) {
    const HINSTANCE inst = GetModuleHandleW(nullptr);
    WNDCLASSW k{};
    // A class stays registered after its window is gone, so a bar that is made again finds it
    // here; registering the same name twice would fail.
    if (GetClassInfoW(inst, klasse.c_str(), &k)) {
        return true;
    }
    k.style = CS_DBLCLKS;
    k.lpfnWndProc = leistenproc;
    k.hInstance = inst;
    k.hIcon = LoadIconW(inst, symbol.c_str());
    k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    k.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    k.lpszClassName = klasse.c_str();
    return RegisterClassW(&k) != 0;
}

// Gives an empty rbild, with handle 0, for a null handle or one that is not a bitmap.
rbild masse(HBITMAP h) {
    BITMAP b{};
    if (!h || !GetObjectW(h, sizeof b, &b)) {
        return {};
    }
    return {reinterpret_cast<std::uintptr_t>(h), b.bmWidth, b.bmHeight};
}

}  // namespace

// The tooltip class exists only after the common controls have been initialised, so this has to
// run before DoCreateTooltip.
tmytooltip::tmytooltip() {
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
}

tmytooltip::~tmytooltip() {
    if (toolwindow) {
        DestroyWindow(toolwindow);
    }
}

bool tmytooltip::DoCreateTooltip(HWND hwndOwner) {
    // A second call replaces the window and drops the tooltips added to the first.
    if (toolwindow) {
        DestroyWindow(toolwindow);
    }
    toolwindow = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, hwndOwner, nullptr, GetModuleHandleW(nullptr), nullptr);
    return toolwindow != nullptr;
}

bool tmytooltip::DoAddTooltip(HWND hwndsubwindow, std::string_view sc) {
    if (!toolwindow) {
        return false;
    }
    // Cut in UTF-16 units, never inside a surrogate pair.
    std::wstring text = breit(utf16anfang(sc, static_cast<int>(tooltipmaxtext)));
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // TTF_IDISHWND makes uId the button's window handle instead of a number; TTF_SUBCLASS lets the
    // tooltip follow the button's mouse messages itself, without leistenproc passing them on.
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = GetParent(hwndsubwindow);
    ti.uId = reinterpret_cast<UINT_PTR>(hwndsubwindow);
    // lpszText wants a writable buffer, hence the local non-const string; it lives until
    // SendMessageW returns.
    ti.lpszText = text.data();
    return SendMessageW(toolwindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
}

bool tmytooltip::DoChangeTooltip(HWND hwndsubwindow, std::string_view sc) {
    if (!toolwindow) {
        return false;
    }
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = GetParent(hwndsubwindow);
    ti.uId = reinterpret_cast<UINT_PTR>(hwndsubwindow);
    // Removes the old entry by the same hwnd and uId it was added with, then adds a new one, so
    // the cut to tooltipmaxtext applies here as well.
    SendMessageW(toolwindow, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    return DoAddTooltip(hwndsubwindow, sc);
}

// The caller owns the bitmap and returns it through bildfreigeben. An unknown name gives an empty
// rbild, and the bar then makes no button.
rbild twin32oberflaeche::ikonenbild(std::string_view name) {
    // A bitmap resource of the program wins; otherwise the drawn picture.
    const std::wstring wname = breit(name);
    if (auto* h = static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), wname.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
        return masse(h);
    }
    std::vector<std::uint32_t> pixel;
    if (!ikonenpixel(name, pixel)) {
        return {};
    }
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = ikonenbildgroesse;
    bi.bmiHeader.biHeight = -ikonenbildgroesse;   // rows from the top
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP h = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!h || !bits) {
        return {};
    }
    // One flat copy is enough: 32-bit rows have no padding, 26 × 4 = 104 bytes each, and the
    // negative height gives them the same order as the source. 0x00RRGGBB is also the layout of
    // BI_RGB at 32 bits.
    std::copy(pixel.begin(), pixel.end(), static_cast<std::uint32_t*>(bits));
    return masse(h);
}

rbild twin32oberflaeche::bildmasse(std::uintptr_t bitmap) {
    return masse(reinterpret_cast<HBITMAP>(bitmap));
}

void twin32oberflaeche::bildfreigeben(std::uintptr_t bitmap) {
    // Windows refuses to delete a bitmap that is still selected into a DC, so it must be
    // deselected first.
    DeleteObject(reinterpret_cast<HBITMAP>(bitmap));
}

// Returns an empty id if the class or the window cannot be made. A button that fails is merely
// left out, and the bar stays.
tfensterid twin32oberflaeche::leisteerzeugen(const rleistenplan& plan, tikonenleistenempfaenger& empfaenger) {
    const std::wstring klasse = breit(plan.klasse);
    if (!klasseregistrieren(klasse, breit(plan.klassensymbol))) {
        return {};
    }
    auto d = std::make_unique<rleistenfenster>();
    d->empfaenger = &empfaenger;
    d->besitzer = fensterhandle(plan.besitzer);
    // Without a view window the messages go to the owner.
    d->ziel = plan.ziel != tfensterid{} ? fensterhandle(plan.ziel) : d->besitzer;
    d->schwebend = plan.schwebend;
    d->zweiteleiste = plan.zweiteleiste;
    d->untenrechts = plan.untenrechts;
    // A floating bar is shown only when placed and filled (see below).
    DWORD stil = 0;
    // The same handle plays two parts in CreateWindowExW: for WS_POPUP it is the owner, above
    // which the bar stays, for WS_CHILD the parent, inside which it lies.
    if (plan.schwebend) {
        stil |= WS_POPUP | WS_CAPTION | (plan.schliessfeld ? WS_SYSMENU : 0);
    } else {
        stil |= WS_CHILD | WS_BORDER | WS_VISIBLE;
    }
    // d keeps the data until WM_NCCREATE takes them; a creation that fails
    // before that leaves them to d.
    HWND w = CreateWindowExW(0, klasse.c_str(), breit(plan.titel).c_str(), stil, 0, 0, plan.breite, plan.hoehe,
                             d->besitzer, nullptr, GetModuleHandleW(nullptr), &d);
    rleistenfenster* roh = w ? daten(w) : nullptr;
    // A window without data could not serve its buttons, so it is removed again.
    if (!roh) {
        if (w) {
            DestroyWindow(w);
        }
        return {};
    }
    // Must come before the buttons, as DoAddTooltip does nothing without a tooltip window.
    roh->tooltip.DoCreateTooltip(w);
    for (const auto& k : plan.knoepfe) {
        // The number passed as the menu handle is the control number: it returns as CtlID in
        // beizeichnen, and GetDlgItem finds the button by it.
        HWND knopf = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, k.x, k.y, k.breite,
                                     k.hoehe, w, reinterpret_cast<HMENU>(static_cast<INT_PTR>(k.nummer)),
                                     GetModuleHandleW(nullptr), nullptr);
        if (knopf) {
            roh->tooltip.DoAddTooltip(knopf, k.tooltip);
        }
    }
    SetFocus(roh->besitzer);
    if (plan.schwebend) {
        // Shown after the owner took the focus back: showing raises the bar
        // above its owner on screen, not only in the window list (a bar
        // created visible stayed under the frame's pixels under Wine).
        ShowWindow(w, SW_SHOWNOACTIVATE);
    }
    return fensterid(w);
}

void twin32oberflaeche::knopfneuzeichnen(tfensterid leiste, int knopf) {
    if (HWND k = GetDlgItem(fensterhandle(leiste), knopf)) {
        // No erasing, which avoids flicker: the picture covers the button.
        InvalidateRect(k, nullptr, FALSE);
    }
}

void twin32oberflaeche::knopftooltip(tfensterid leiste, int knopf, std::string_view text) {
    rleistenfenster* d = daten(fensterhandle(leiste));
    HWND k = GetDlgItem(fensterhandle(leiste), knopf);
    // A number whose button has no window is passed over.
    if (d && k) {
        d->tooltip.DoChangeTooltip(k, text);
    }
}
