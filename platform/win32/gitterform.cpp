/*
 * Builds the form's windows, runs their message loop and passes input between them and the core.
 * One tform, a local of ausfuehren, holds the state of a run; form and grid carry its address in
 * GWLP_USERDATA, and the editor reaches it through its parent. Moves by key or click end in
 * gehezu, which saves the old cell, scrolls and reloads the editor; buttons end in knopf, which
 * finishes the run or reloads the grid. neuladen has to size breiten before cells are measured,
 * since it is indexed by column.
 */
#include "platform/win32/gitterform.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

// The grid form: a dialog-style window with our own grid and a row of
// buttons, run modally with the owner disabled. The grid keeps no texts:
// it asks the core for every cell and hands an edited cell back when the
// in-place editor leaves it.

namespace {

constexpr wchar_t formklasse[] = L"KRUVGitterform";
constexpr wchar_t gitterklasse[] = L"KRUVGitter";
// The same value as IDOK, but the editor's notifications go to its parent, the grid, so formproc
// does not take them for Enter.
constexpr int editid = 1;
constexpr int knopfid = 100;    // button n: knopfid + n
constexpr int griffbreite = 4;  // pixels beside a column line that size it

// State of one run. aussehen and ablauf are borrowed from the caller of ausfuehren and must
// outlive the windows.
struct tform {
    const rgitterform* aussehen = nullptr;
    tgitterablauf* ablauf = nullptr;
    HWND form = nullptr, gitter = nullptr, edit = nullptr;
    tgdiobjekt<HFONT> schrift;
    std::vector<int> breiten;            // column widths
    int spalte = 1, zeile = 2;           // the edited cell
    int obenzeile = 2, linksspalte = 1;  // first scrolled row and column shown
    // ziehspalte is -1 while no column is being sized; ziehx is the mouse position at the last
    // step, not at the start of the drag.
    int ziehspalte = -1, ziehx = 0;      // column being sized
    bool fertig = false;

    int zeilen() const { return ablauf->zeilen(); }
    int spalten() const { return ablauf->spalten(); }
    int festz() const { return aussehen->festzeilen; }
    int fests() const { return aussehen->festspalten; }

    // Left edge of a column on screen; -1 when scrolled away.
    int spaltelinks(int k) const {
        // Each column takes its width plus one pixel for its line, and skipped columns add
        // nothing. With one fixed column 50 wide and linksspalte 3, column 3 starts at 51.
        int x = 0;
        for (int i = 0; i < k && i < static_cast<int>(breiten.size()); ++i) {
            if (i >= fests() && i < linksspalte) {
                if (k >= fests() && k < linksspalte)
                    return -1;
                continue;
            }
            x += breiten[static_cast<std::size_t>(i)] + 1;
        }
        return x;
    }
    // Fixed rows stay in place and the others close up beneath them. With two fixed rows, height
    // 20 and obenzeile 5, row 6 lies at (2 + 6 - 5) * 21 = 63, and row 4 gives -1.
    int zeileoben(int z) const {
        if (z < festz())
            return z * (aussehen->zeilenhoehe + 1);
        if (z < obenzeile)
            return -1;
        return (festz() + z - obenzeile) * (aussehen->zeilenhoehe + 1);
    }
    // k must be a valid index into breiten. A row scrolled away gives a top of -1, which the
    // caller has to test.
    RECT zellrechteck(int k, int z) const {
        const int x = spaltelinks(k), y = zeileoben(z);
        RECT r{x, y, x + breiten[static_cast<std::size_t>(k)], y + aussehen->zeilenhoehe};
        return r;
    }
    int sichtbarezeilen() const {
        RECT c;
        GetClientRect(gitter, &c);
        // Whole rows that fit below the fixed ones: a height of 210 with rows of 20 + 1 gives 10 -
        // 2 = 8. It is at least 1, so that paging still moves in a tiny window.
        return std::max(1, static_cast<int>(c.bottom) / (aussehen->zeilenhoehe + 1) - festz());
    }

    // Hands the editor's text to the core under the current spalte and zeile, so it has to run
    // before either of them changes. Outside the editable cells it does nothing.
    void speichern() {
        if (edit == nullptr || zeile < festz() || zeile >= zeilen() || spalte < fests() || spalte >= spalten()) {
            return;
        }
        const int n = GetWindowTextLengthW(edit);
        // One character more for the terminator that GetWindowTextW writes; it is cut off again
        // below.
        std::wstring w(static_cast<std::size_t>(n) + 1, L'\0');
        GetWindowTextW(edit, w.data(), n + 1);
        w.resize(static_cast<std::size_t>(n));
        ablauf->setzezelle(spalte, zeile, schmal(w));
    }
    // Lays the editor over the current cell and fills it from the core, replacing whatever it
    // held. Without an editable cell, or with the row scrolled out above, the editor is hidden.
    void editorsetzen() {
        if (edit == nullptr)
            return;
        if (zeile < festz() || zeile >= zeilen() || spalte < fests() || spalte >= spalten()) {
            ShowWindow(edit, SW_HIDE);
            return;
        }
        const RECT r = zellrechteck(spalte, zeile);
        if (r.left < 0 || r.top < 0) {
            ShowWindow(edit, SW_HIDE);
            return;
        }
        SetWindowTextW(edit, breit(ablauf->zelle(spalte, zeile)).c_str());
        MoveWindow(edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        ShowWindow(edit, SW_SHOW);
        // 0 to -1 selects the whole text, so that typing replaces it.
        SendMessageW(edit, EM_SETSEL, 0, -1);
    }
    void rollbalken() {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // The range counts rows as the grid does, so nPos is obenzeile itself. Windows lets the
        // thumb go as far as nMax - nPage + 1: with 22 rows and 8 visible that is 21 - 8 + 1 = 14,
        // the start of the last page.
        si.nMin = festz();
        si.nMax = std::max(festz(), zeilen() - 1);
        si.nPage = static_cast<UINT>(sichtbarezeilen());
        si.nPos = obenzeile;
        SetScrollInfo(gitter, SB_VERT, &si, TRUE);
    }
    // sichern: the editor's text goes to the cell it leaves (not after the
    // core has changed the grid under it).
    void gehezu(int k, int z, bool sichern = true) {
        if (sichern) {
            speichern();
        }
        // Callers may pass positions beyond the edge. The inner max keeps the upper bound from
        // falling below the lower one, which std::clamp requires, even when the grid has only
        // fixed cells.
        spalte = std::clamp(k, fests(), std::max(fests(), spalten() - 1));
        zeile = std::clamp(z, festz(), std::max(festz(), zeilen() - 1));
        const int n = sichtbarezeilen();
        if (zeile < obenzeile)
            obenzeile = zeile;
        // Scrolls just far enough: with 8 rows visible from row 2, going to row 12 makes obenzeile
        // 12 - 8 + 1 = 5.
        if (zeile >= obenzeile + n)
            obenzeile = zeile - n + 1;
        RECT c;
        GetClientRect(gitter, &c);
        if (spalte < linksspalte)
            linksspalte = spalte;
        // Columns differ in width, so the view moves on one column at a time until the cell's
        // right edge fits; a cell wider than the view ends up leftmost.
        while (linksspalte < spalte && spaltelinks(spalte) + breiten[static_cast<std::size_t>(spalte)] > c.right) {
            ++linksspalte;
        }
        rollbalken();
        InvalidateRect(gitter, nullptr, TRUE);
        editorsetzen();
        SetFocus(edit);
    }
    void neuladen() {
        // resize keeps the widths of columns that remain, sized ones included, and gives only new
        // columns the default. Column 0 gets its own set width back each time.
        breiten.resize(static_cast<std::size_t>(std::max(spalten(), 0)), aussehen->spaltenbreite);
        if (!breiten.empty())
            breiten[0] = aussehen->erstespaltenbreite;
        // Nothing is saved here, as the core may have moved or removed the cell the editor stood
        // on; the clamp in gehezu brings the position back into the grid.
        gehezu(spalte, zeile, false);
    }
    void malen(HDC dc) {
        RECT c;
        GetClientRect(gitter, &c);
        const tauswahl schriftwahl(dc, schrift.get());
        SetBkMode(dc, TRANSPARENT);
        const tgdiobjekt<HBRUSH> fest(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
        const tgdiobjekt<HBRUSH> weiss(CreateSolidBrush(RGB(255, 255, 255)));
        // The pen is deselected before it is deleted: the owner comes first.
        const tgdiobjekt<HPEN> linie(CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
        const tauswahl linienwahl(dc, linie.get());
        for (int z = 0; z < zeilen(); ++z) {
            const int y = zeileoben(z);
            if (y < 0 || y > c.bottom)
                continue;
            for (int k = 0; k < spalten(); ++k) {
                const int x = spaltelinks(k);
                if (x < 0 || x > c.right)
                    continue;
                RECT r = zellrechteck(k, z);
                FillRect(dc, &r, (z < festz() || k < fests()) ? fest.get() : weiss.get());
                // The lines run in the one-pixel gap between cells. LineTo leaves out its end
                // point, hence left - 1 to include the cell's leftmost pixel.
                MoveToEx(dc, r.right, r.top, nullptr);
                LineTo(dc, r.right, r.bottom);
                LineTo(dc, r.left - 1, r.bottom);
                const std::wstring t = breit(ablauf->zelle(k, z));
                r.left += 2;
                DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &r,
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            }
        }
    }
    // Gives the first column whose right edge lies within griffbreite of x, or -1: an edge at 50
    // answers to 46 through 54.
    int spaltenlinie(int x) const {
        for (int k = 0; k < spalten(); ++k) {
            const int l = spaltelinks(k);
            if (l < 0)
                continue;
            const int rechts = l + breiten[static_cast<std::size_t>(k)];
            if (std::abs(x - rechts) <= griffbreite)
                return k;
        }
        return -1;
    }
    // Fixed cells do not react. Right and bottom edges lie outside a cell, so a click on a grid
    // line moves nothing.
    void klick(int x, int y) {
        for (int z = 0; z < zeilen(); ++z) {
            for (int k = fests(); k < spalten(); ++k) {
                const RECT r = zellrechteck(k, z);
                if (r.left >= 0 && r.top >= 0 && x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                    z >= festz()) {
                    gehezu(k, z);
                    return;
                }
            }
        }
    }
    // The edit is saved first so that the core decides on current values. If it answers false the
    // form stays open, and the grid is reloaded because its cells may have changed.
    void knopf(int nr) {
        speichern();
        if (ablauf->knopf(nr, fensterid(form))) {
            // Ends the loop in ausfuehren. The window handles are dead after DestroyWindow, but
            // the tform itself lives until ausfuehren returns.
            fertig = true;
            DestroyWindow(form);
            return;
        }
        neuladen();
    }
};

// The EDIT control's own procedure, stored when editproc takes its place; editproc passes on to it
// what it does not handle itself.
WNDPROC editvorher = nullptr;

LRESULT CALLBACK editproc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* f = reinterpret_cast<tform*>(GetWindowLongPtrW(GetParent(h), GWLP_USERDATA));
    if (f != nullptr && m == WM_KEYDOWN) {
        const bool umschalt = GetKeyState(VK_SHIFT) < 0;
        switch (w) {
            case VK_TAB: {
                // Past the last column Tab goes on in the next row, and Shift+Tab runs the other
                // way. With one fixed column of 4, Tab in column 3 of row 5 leads to column 1 of
                // row 6; gehezu holds the row inside the grid.
                int k = f->spalte + (umschalt ? -1 : 1), z = f->zeile;
                if (k >= f->spalten()) {
                    k = f->fests();
                    ++z;
                }
                if (k < f->fests()) {
                    k = f->spalten() - 1;
                    --z;
                }
                f->gehezu(k, z);
                return 0;
            }
            case VK_UP: f->gehezu(f->spalte, f->zeile - 1); return 0;
            case VK_DOWN: f->gehezu(f->spalte, f->zeile + 1); return 0;
            case VK_RETURN: f->knopf(0); return 0;
            case VK_ESCAPE: f->knopf(1); return 0;
            default: break;
        }
    }
    // Without this, IsDialogMessageW would use Tab, Enter and Esc itself and the key handling
    // above would not see them.
    if (m == WM_GETDLGCODE) {
        return DLGC_WANTALLKEYS | CallWindowProcW(editvorher, h, m, w, l);
    }
    // The key-down has already been handled; the control would only beep at these characters.
    if (m == WM_CHAR && (w == L'\t' || w == L'\r' || w == 27)) {
        return 0;
    }
    return CallWindowProcW(editvorher, h, m, w, l);
}

LRESULT CALLBACK gitterproc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* f = reinterpret_cast<tform*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    // The pointer is null until ausfuehren stores it, so messages sent during creation end here.
    if (f == nullptr)
        return DefWindowProcW(h, m, w, l);
    switch (m) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            f->malen(dc);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_PRINTCLIENT: f->malen(reinterpret_cast<HDC>(w)); return 0;
        case WM_LBUTTONDOWN: {
            const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
            // Sizing starts only in the fixed rows; below them a press near a column line goes to
            // klick.
            f->ziehspalte = y < f->festz() * (f->aussehen->zeilenhoehe + 1) ? f->spaltenlinie(x) : -1;
            if (f->ziehspalte >= 0) {
                f->ziehx = x;
                SetCapture(h);
            } else {
                f->klick(x, y);
            }
            return 0;
        }
        case WM_MOUSEMOVE:
            if (f->ziehspalte >= 0 && GetCapture() == h) {
                // The cast to short keeps the sign: under capture the mouse can be left of the
                // window, where x is negative.
                const int x = static_cast<short>(LOWORD(l));
                int& b = f->breiten[static_cast<std::size_t>(f->ziehspalte)];
                // Adds the step since the last move: width 100, ziehx 200 and x 215 give 115. At 8
                // pixels or more a column's line is at least 9 past the one before it, so their
                // grips of 4 on each side do not overlap.
                b = std::max(8, b + x - f->ziehx);
                f->ziehx = x;
                InvalidateRect(h, nullptr, TRUE);
                f->editorsetzen();
            } else {
                const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
                if (y < f->festz() * (f->aussehen->zeilenhoehe + 1) && f->spaltenlinie(x) >= 0) {
                    // Each move first brings back the arrow of the window class, so the sizing
                    // cursor is set again every time.
                    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
                }
            }
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == h)
                ReleaseCapture();
            f->ziehspalte = -1;
            return 0;
        case WM_VSCROLL: {
            int z = f->obenzeile;
            switch (LOWORD(w)) {
                case SB_LINEUP: --z; break;
                case SB_LINEDOWN: ++z; break;
                case SB_PAGEUP: z -= f->sichtbarezeilen(); break;
                case SB_PAGEDOWN: z += f->sichtbarezeilen(); break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION: z = HIWORD(w); break;
                default: break;
            }
            // Stops where the last row stands at the bottom: 22 rows with 8 visible allow at most
            // 14. When everything fits, the view stays at the first row after the fixed ones.
            f->obenzeile = std::clamp(z, f->festz(), std::max(f->festz(), f->zeilen() - f->sichtbarezeilen()));
            f->rollbalken();
            InvalidateRect(h, nullptr, TRUE);
            f->editorsetzen();
            return 0;
        }
        default: return DefWindowProcW(h, m, w, l);
    }
}

LRESULT CALLBACK formproc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* f = reinterpret_cast<tform*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    switch (m) {
        case WM_COMMAND:
            if (f != nullptr && LOWORD(w) >= knopfid && HIWORD(w) == BN_CLICKED) {
                f->knopf(LOWORD(w) - knopfid);
                return 0;
            }
            // Enter and Esc outside the grid.
            if (f != nullptr && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
                // The first button with the matching flag counts; if there is none, the key does
                // nothing.
                for (std::size_t i = 0; i < f->aussehen->knoepfe.size(); ++i) {
                    const rgitterknopf& k = f->aussehen->knoepfe[i];
                    if (LOWORD(w) == IDOK ? k.vorgabe : k.abbruch) {
                        f->knopf(static_cast<int>(i));
                        return 0;
                    }
                }
            }
            break;
        case WM_CLOSE:
            if (f != nullptr) {
                // Closing the window counts as pressing the cancel button, so the core can keep
                // the form open by answering false. Without such a button the form closes directly
                // and the editor's text is not handed over.
                for (std::size_t i = 0; i < f->aussehen->knoepfe.size(); ++i) {
                    if (f->aussehen->knoepfe[i].abbruch) {
                        f->knopf(static_cast<int>(i));
                        return 0;
                    }
                }
                f->fertig = true;
            }
            DestroyWindow(h);
            return 0;
        default: break;
    }
    return DefWindowProcW(h, m, w, l);
}

// A class name can be registered only once per module, so later runs use the classes of the first.
void klassenanmelden() {
    static bool angemeldet = false;
    if (angemeldet)
        return;
    WNDCLASSW k{};
    k.lpfnWndProc = formproc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A window class takes a system colour in place of a brush when it is given as the colour's
    // index plus one.
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    k.lpszClassName = formklasse;
    RegisterClassW(&k);
    k.lpfnWndProc = gitterproc;
    k.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    k.lpszClassName = gitterklasse;
    RegisterClassW(&k);
    angemeldet = true;
}

}  // namespace

// Returns false only when the form window cannot be created, at which point the owner is still
// enabled. True says that the form ran, not which button ended it.
bool twin32gitterformen::ausfuehren(tfensterid besitzer, const rgitterform& aussehen, tgitterablauf& ablauf) {
    klassenanmelden();
    tform f;
    f.aussehen = &aussehen;
    f.ablauf = &ablauf;
    f.spalte = aussehen.festspalten;
    f.zeile = aussehen.festzeilen;
    f.obenzeile = aussehen.festzeilen;
    f.linksspalte = aussehen.festspalten;
    HWND owner = fensterhandle(besitzer);
    const DWORD stil = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const DWORD exstil = WS_EX_DLGMODALFRAME;
    const int bildschirm = GetSystemMetrics(SM_CXSCREEN);
    // aussehen gives the size of the client area; caption and frame are added to it here.
    RECT r{0, 0, aussehen.breite, aussehen.hoehe};
    AdjustWindowRectEx(&r, stil, FALSE, exstil);
    int b = r.right - r.left;
    const int hoehe = r.bottom - r.top;
    b = std::min(b, bildschirm - 16);  // never wider than the screen
    const int x = (bildschirm - b) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - hoehe) / 2;
    f.form = CreateWindowExW(exstil, formklasse, breit(aussehen.titel).c_str(), stil, x, y, b, hoehe, owner, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (f.form == nullptr)
        return false;
    // The windows hold the address of a local, so they must be gone before this function returns;
    // the DestroyWindow at the end covers a loop that stops with the form still open.
    SetWindowLongPtrW(f.form, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&f));
    RECT c;
    GetClientRect(f.form, &c);
    f.schrift.reset(CreateFontW(-aussehen.schrifthoehe, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                breit(aussehen.schrift).c_str()));
    // Leaves the same margin on the right as on the left: a client width of 600 and gitterx 10
    // allow at most 580.
    const int gitterbreite = std::min(aussehen.gitterbreite, static_cast<int>(c.right) - 2 * aussehen.gitterx);
    f.gitter = CreateWindowExW(WS_EX_CLIENTEDGE, gitterklasse, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                               aussehen.gitterx, aussehen.gittery, gitterbreite, aussehen.gitterhoehe, f.form, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(f.gitter, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&f));
    // Created without WS_VISIBLE and with a token size; editorsetzen places and shows it.
    f.edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, 0, 0, 10, 10, f.gitter,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(editid)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(f.edit, WM_SETFONT, reinterpret_cast<WPARAM>(f.schrift.get()), FALSE);
    editvorher =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(f.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editproc)));
    HWND vorgabe = nullptr;
    // The index is also the button's number for the core; formproc recovers it by subtracting
    // knopfid.
    for (std::size_t i = 0; i < aussehen.knoepfe.size(); ++i) {
        const rgitterknopf& k = aussehen.knoepfe[i];
        HWND kh = CreateWindowExW(0, L"BUTTON", breit(k.text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | (k.vorgabe ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                                  k.x, k.y, k.breite, k.hoehe, f.form,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(knopfid + static_cast<int>(i))),
                                  GetModuleHandleW(nullptr), nullptr);
        SendMessageW(kh, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        if (k.vorgabe)
            vorgabe = kh;
    }
    if (owner != nullptr)
        EnableWindow(owner, FALSE);
    ShowWindow(f.form, SW_SHOW);
    // Grid and editor must exist by now. This puts the focus into the editor, from which a default
    // button, if there is one, takes it next.
    f.neuladen();
    if (vorgabe != nullptr)
        SetFocus(vorgabe);
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 on an error, and either ends the loop, as does the
    // end of the form itself.
    while (!f.fertig && IsWindow(f.form) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(f.form, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    if (owner != nullptr) {
        // knopf destroys the form while the owner is still disabled, so Windows may have activated
        // some other window; SetActiveWindow brings the owner back.
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (IsWindow(f.form))
        DestroyWindow(f.form);
    return true;
}
