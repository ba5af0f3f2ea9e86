// The HWND side of the dialog builder: runs a template modally and hands
// every event to the core's dialog procedure through tdialogsteuerung.
#include <windows.h>

#include <commctrl.h>
#include <algorithm>
#include <cstring>
#include <vector>

#include "base/dialogs/dialogstile.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/gdi.h"
#include "platform/win32/system.h"
#include "platform/win32/text.h"

namespace {

// The portable builder's names for the template styles are the system's.
namespace vs = vorlagestil;
// A style bit that differs from the system's would only show as a wrong control at run time, so a
// mismatch already stops the build here.
static_assert(vs::ws_popup == WS_POPUP && vs::ws_child == WS_CHILD && vs::ws_visible == WS_VISIBLE &&
              vs::ws_disabled == WS_DISABLED && vs::ws_caption == WS_CAPTION && vs::ws_border == WS_BORDER &&
              vs::ws_vscroll == WS_VSCROLL && vs::ws_sysmenu == WS_SYSMENU && vs::ws_tabstop == WS_TABSTOP);
static_assert(vs::ds_modalframe == DS_MODALFRAME && vs::ds_setfont == DS_SETFONT && vs::ds_center == DS_CENTER);
static_assert(vs::ss_left == SS_LEFT && vs::es_multiline == ES_MULTILINE && vs::es_autovscroll == ES_AUTOVSCROLL &&
              vs::es_autohscroll == ES_AUTOHSCROLL && vs::es_wantreturn == ES_WANTRETURN);
static_assert(vs::bs_pushbutton == BS_PUSHBUTTON && vs::bs_defpushbutton == BS_DEFPUSHBUTTON &&
              vs::bs_autocheckbox == BS_AUTOCHECKBOX && vs::bs_radiobutton == BS_RADIOBUTTON &&
              vs::bs_groupbox == BS_GROUPBOX);
static_assert(vs::sbs_horz == SBS_HORZ && vs::sbs_vert == SBS_VERT && vs::lbs_notify == LBS_NOTIFY &&
              vs::cbs_dropdown == CBS_DROPDOWN && vs::cbs_dropdownlist == CBS_DROPDOWNLIST);

class twin32steuerung;

// State of one modal run. It lives on the stack of ausfuehren, and its address reaches
// dialogprozedur through the init parameter and tastenprozedur through the subclass data, so it
// must outlive every window of the dialog.
struct rlauf {
    tdialogablauf* ablauf = nullptr;
    twin32steuerung* steuerung = nullptr;
    // Set by WM_INITDIALOG; ausfuehren uses it to tell a dialog that never came up from one that
    // ended with result 0.
    bool erzeugt = false;
    bool iminit = false;                       // WM_INITDIALOG is running
    bool fokusgesetzt = false;                 // the core chose the focus there
};

// Declared ahead because tastenabfangen passes its address, while its body needs the complete
// twin32steuerung to hand it on as the base class.
LRESULT CALLBACK tastenprozedur(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) noexcept;

// Turns the core's calls by control id into calls and messages on the dialog window. One object
// serves one run and is usable only once dlg is set.
class twin32steuerung : public tdialogsteuerung {
public:
    explicit twin32steuerung(rlauf& lauf) : lauf_(lauf) {}

    // Null until WM_INITDIALOG, which sets it before the core is called for the first time.
    HWND dlg = nullptr;

    tfensterid fenster() override { return fensterid(dlg); }
    std::string text(int id) override {
        const HWND c = GetDlgItem(dlg, id);
        if (c == nullptr) {
            return {};
        }
        // The extra character holds the closing zero that GetWindowTextW writes. The reported
        // length may exceed the real one, so the string is cut afterwards to the count actually
        // copied; an empty or failed read gives an empty string.
        std::wstring w(static_cast<size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
        const int n = GetWindowTextW(c, w.data(), static_cast<int>(w.size()));
        w.resize(static_cast<size_t>(n > 0 ? n : 0));
        return schmal(w);
    }
    void settext(int id, std::string_view text) override { SetDlgItemTextW(dlg, id, breit(text).c_str()); }
    bool angekreuzt(int id) override { return IsDlgButtonChecked(dlg, id) == BST_CHECKED; }
    void ankreuzen(int id, bool an) override { CheckDlgButton(dlg, id, an ? BST_CHECKED : BST_UNCHECKED); }
    bool freigegeben(int id) override {
        const HWND c = GetDlgItem(dlg, id);
        return c != nullptr && IsWindowEnabled(c);
    }
    void freigeben(int id, bool an) override {
        if (const HWND c = GetDlgItem(dlg, id)) EnableWindow(c, an ? TRUE : FALSE);
    }
    void listehinzu(int id, std::string_view e) override {
        // The named string keeps the buffer alive during the call; SendDlgItemMessageW returns
        // only after the control has handled the message.
        const std::wstring w = breit(e);
        SendDlgItemMessageW(dlg, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.c_str()));
    }
    // Without a selection the list answers LB_ERR, which is -1; in the same way listewaehlen with
    // index -1 clears the selection. The combo box calls below follow the same rule.
    int listeauswahl(int id) override { return static_cast<int>(SendDlgItemMessageW(dlg, id, LB_GETCURSEL, 0, 0)); }
    void listewaehlen(int id, int index) override { SendDlgItemMessageW(dlg, id, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    void combohinzu(int id, std::string_view e) override {
        const std::wstring w = breit(e);
        SendDlgItemMessageW(dlg, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w.c_str()));
    }
    int comboauswahl(int id) override { return static_cast<int>(SendDlgItemMessageW(dlg, id, CB_GETCURSEL, 0, 0)); }
    void combowaehlen(int id, int index) override { SendDlgItemMessageW(dlg, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    void textauswahl(int id, int& anfang, int& ende) override {
        // The positions are fetched through pointers because the message's return value has only
        // 16 bits for each. Without an answer both stay 0.
        DWORD a = 0, e = 0;
        SendDlgItemMessageW(dlg, id, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&e));
        anfang = static_cast<int>(a);
        ende = static_cast<int>(e);
    }
    void fokus(int id) override {
        if (const HWND c = GetDlgItem(dlg, id)) {
            // Only a focus set during WM_INITDIALOG matters, since it decides what dialogprozedur
            // returns there. A later call stores false, which is no longer read.
            lauf_.fokusgesetzt = lauf_.iminit;
            SetFocus(c);
            // From 0 to -1 selects the whole text of an edit field, so that typing replaces it.
            SendMessageW(c, EM_SETSEL, 0, -1);
        }
    }
    void schreibmarkeansende(int id) override {
        if (const HWND c = GetDlgItem(dlg, id)) {
            // Start and end of the selection are both the text length, which selects nothing and
            // puts the caret behind the last character.
            const int n = GetWindowTextLengthW(c);
            SendMessageW(c, EM_SETSEL, static_cast<WPARAM>(n), n);
        }
    }
    void endtaste() override {
        if (const HWND f = GetFocus()) {
            // Posted, so the key arrives after the message now being handled. If the focused
            // control is subclassed, it passes tastenprozedur and reaches the core as ende like a
            // real key press.
            PostMessageW(f, WM_KEYDOWN, VK_END, 1);
            // Bits 30 and 31 mark a key that was down and is now released; the low word is the
            // repeat count of one.
            PostMessageW(f, WM_KEYUP, VK_END, static_cast<LPARAM>(0xC0000001u));
        }
    }
    void befehl(int id) override {
        // Posted in the form of a button click, so beibefehl runs later from the message loop and
        // not nested in the handler that asked for it.
        PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
    }
    // EndDialog only marks the dialog as ended, and the calling handler runs on to its end. The
    // result comes back from ausfuehren, where -1 is taken for a dialog that was not created.
    void beenden(int ergebnis) override { EndDialog(dlg, ergebnis); }
    void meldung(std::string_view titel, std::string_view text, tmeldungssymbol symbol, tfensterid besitzer) override {
        UINT art = MB_ICONINFORMATION;
        if (symbol == tmeldungssymbol::fehler) art = MB_ICONERROR;
        if (symbol == tmeldungssymbol::warnung) art = MB_ICONWARNING;
        // No caption: the platform's standard caption of the message type.
        std::string_view kopf = titel;
        if (kopf.empty()) {
            kopf = symbol == tmeldungssymbol::fehler ? "Fehler" : symbol == tmeldungssymbol::warnung ? "Warnung" : "Information";
        }
        // Without an owner of its own the message belongs to the dialog, which then stays disabled
        // until the message is closed.
        const HWND eigner = besitzer != tfensterid{} ? fensterhandle(besitzer) : dlg;
        MessageBoxW(eigner, breit(text).c_str(), breit(kopf).c_str(), MB_OK | art);
    }
    void piepen() override { MessageBeep(0); }
    void tastenabfangen(int id) override {
        if (const HWND c = GetDlgItem(dlg, id)) {
            // Procedure and id 1 together identify the subclass. A second call for the same
            // control only replaces the reference data, and the removal must name the same pair.
            SetWindowSubclass(c, tastenprozedur, 1, reinterpret_cast<DWORD_PTR>(&lauf_));
        }
    }
    void tooltip(int id, std::string_view text) override {
        const HWND c = GetDlgItem(dlg, id);
        if (c == nullptr) {
            return;
        }
        // One tooltip window serves all controls of the dialog and is created with the first text.
        if (tipp_ == nullptr) {
            // Owned by the dialog, so it goes with it. Without it the dialog
            // runs without tooltips.
            tipp_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, dlg, nullptr, GetModuleHandleW(nullptr), nullptr);
            if (tipp_ == nullptr) {
                return;
            }
        }
        std::wstring w = breit(text);
        TTTOOLINFOW ti{};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;       // understood by every comctl32 version
        // uId is a window handle, not a number, and the tooltip watches that control's mouse
        // messages by itself, so the dialog need not relay them.
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = dlg;
        ti.uId = reinterpret_cast<UINT_PTR>(c);
        ti.lpszText = w.data();
        SendMessageW(tipp_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
    // The four edges are pixels counted from the control's top left corner.
    void farbrechteck(int id, int links, int oben, int rechts, int unten, rcolor_ext farbe) override {
        POINT ursprung{};
        if (!steuerelementursprung(id, ursprung)) {
            return;
        }
        tfensterdc dc(dlg);
        tgdiobjekt<HBRUSH> pinsel(CreateSolidBrush(RGB(farbe.r, farbe.g, farbe.b)));
        if (dc.hdc() == nullptr || pinsel.get() == nullptr) {
            return;
        }
        // Declared last and so destroyed first, before the brush and the device context it refers
        // to.
        tauswahl auswahl(dc.hdc(), pinsel.get());
        // The brush fills the inside and the context's current pen draws the border; the right and
        // lower edges themselves lie outside the rectangle.
        Rectangle(dc.hdc(), ursprung.x + links, ursprung.y + oben, ursprung.x + rechts, ursprung.y + unten);
    }
    void bildzeichnen(int id, std::uintptr_t bild) override {
        const auto bitmap = reinterpret_cast<HBITMAP>(bild);
        BITMAP bm{};
        POINT ursprung{};
        // GetObjectW gives 0 for a null or invalid bitmap handle, and then nothing is drawn.
        if (!steuerelementursprung(id, ursprung) || GetObjectW(bitmap, sizeof bm, &bm) == 0) {
            return;
        }
        tfensterdc dc(dlg);
        tspeicherdc speicher(dc.hdc());
        if (dc.hdc() == nullptr || speicher.hdc() == nullptr) {
            return;
        }
        // With the same mapping mode on both sides, one logical size holds for source and target
        // of the copy.
        SetMapMode(speicher.hdc(), GetMapMode(dc.hdc()));
        tauswahl auswahl(speicher.hdc(), bitmap);
        POINT groesse{bm.bmWidth, bm.bmHeight};
        DPtoLP(dc.hdc(), &groesse, 1);
        // The control's origin is the picture's lower left corner: with the origin at y 200 and a
        // height of 48, the picture starts at 152 and ends at 200.
        BitBlt(dc.hdc(), ursprung.x, ursprung.y - bm.bmHeight, groesse.x, groesse.y, speicher.hdc(), 0, 0, SRCCOPY);
    }

private:
    // Colour fields and pictures are zero-size controls: they are drawn into
    // the dialog at the control's origin, so no class style decides whether
    // the drawing is clipped away.
    bool steuerelementursprung(int id, POINT& p) const {
        const HWND c = GetDlgItem(dlg, id);
        RECT r{};
        if (c == nullptr || !GetWindowRect(c, &r)) {
            return false;
        }
        // GetWindowRect gives screen coordinates, but the drawing needs the dialog's client
        // coordinates, so the corner is converted in place.
        p = {r.left, r.top};
        return ScreenToClient(dlg, &p) != FALSE;
    }

    rlauf& lauf_;
    HWND tipp_ = nullptr;
};

// Names the keys the core wants to hear about; tastenprozedur does not report those mapped to
// andere.
tdialogtaste tasteaus(WPARAM vk) {
    switch (vk) {
    case VK_END:   return tdialogtaste::ende;
    case VK_HOME:  return tdialogtaste::pos1;
    case VK_NEXT:  return tdialogtaste::bildab;
    case VK_PRIOR: return tdialogtaste::bildauf;
    case VK_DOWN:  return tdialogtaste::runter;
    case VK_UP:    return tdialogtaste::hoch;
    case VK_LEFT:  return tdialogtaste::links;
    case VK_RIGHT: return tdialogtaste::rechts;
    default:       return tdialogtaste::andere;
    }
}

// Key presses of the subclassed controls go to the core first, then on to
// the control itself.
LRESULT CALLBACK tastenprozedur(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) noexcept {
    if (m == WM_KEYDOWN) {
        auto* lauf = reinterpret_cast<rlauf*>(ref);
        const tdialogtaste taste = tasteaus(wp);
        if (lauf != nullptr && lauf->steuerung != nullptr && taste != tdialogtaste::andere) {
            // An exception leaving a noexcept callback would end the program. It is dropped here,
            // and the key still goes on to the control.
            try {
                // The core gets the control id, not the item number. GetKeyState is negative while
                // Shift is down.
                lauf->ablauf->beitaste(*lauf->steuerung, GetDlgCtrlID(w), taste, GetKeyState(VK_SHIFT) < 0);
            } catch (...) {
            }
        }
    } else if (m == WM_NCDESTROY) {
        // The subclass has to go before its window does; the message itself still travels on
        // below.
        RemoveWindowSubclass(w, tastenprozedur, 1);
    }
    return DefSubclassProc(w, m, wp, lp);
}

// TRUE tells the dialog manager that the message is handled, FALSE leaves it the default
// treatment. Only the answer to WM_INITDIALOG means something else, namely who chooses the focus.
INT_PTR CALLBACK dialogprozedur(HWND w, UINT m, WPARAM wp, LPARAM lp) noexcept {
    try {
        if (m == WM_INITDIALOG) {
            auto* lauf = reinterpret_cast<rlauf*>(lp);
            // Later messages do not carry the pointer, so it is kept in the window. This and dlg
            // must be set before beiinit, because the core uses the controls from there on.
            SetWindowLongPtrW(w, DWLP_USER, lp);
            lauf->steuerung->dlg = w;
            lauf->erzeugt = true;
            lauf->iminit = true;
            lauf->ablauf->beiinit(*lauf->steuerung);
            lauf->iminit = false;
            // FALSE keeps a focus the core set; TRUE lets the dialog manager choose.
            return lauf->fokusgesetzt ? FALSE : TRUE;
        }
        // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG. They find no pointer yet
        // and get the default treatment.
        auto* lauf = reinterpret_cast<rlauf*>(GetWindowLongPtrW(w, DWLP_USER));
        if (lauf == nullptr) {
            return FALSE;
        }
        switch (m) {
        // The low word is the control id; the notification code in the high word is not passed on.
        // Esc and the close box arrive as IDCANCEL, which is 2 and cannot collide with item ids,
        // as those start at 101.
        case WM_COMMAND:     return lauf->ablauf->beibefehl(*lauf->steuerung, LOWORD(wp)) ? TRUE : FALSE;
        case WM_RBUTTONDOWN: lauf->ablauf->beirechtsklick(*lauf->steuerung); return TRUE;
        case WM_PAINT: {
            { tmalen malen(w); }               // the background first, then the colour fields on top
            lauf->ablauf->beimalen(*lauf->steuerung);
            return TRUE;
        }
        // Cuts the link to the run, so a message after this one finds null instead of an rlauf.
        case WM_NCDESTROY:   SetWindowLongPtrW(w, DWLP_USER, 0); return FALSE;
        default:             return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

// Blocks until the core ends the dialog through beenden and returns the number given there, or
// dialognichterzeugt when no dialog came up.
int twin32dialoge::ausfuehren(std::span<const std::uint8_t> vorlage, tfensterid besitzer, tdialogablauf& ablauf) {
    if (vorlage.empty()) {
        return dialognichterzeugt;
    }
    // Registers the common control classes, among them the tooltip class that tooltip() creates
    // its window from.
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    // The template must start on a DWORD boundary.
    std::vector<DWORD> ausgerichtet((vorlage.size() + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    // The number of DWORDs is rounded up so that every byte fits: 10 bytes take (10 + 3) / 4 = 3
    // DWORDs, and the 2 bytes left over stay zero.
    std::memcpy(ausgerichtet.data(), vorlage.data(), vorlage.size());
    rlauf lauf;
    twin32steuerung steuerung(lauf);
    lauf.ablauf = &ablauf;
    lauf.steuerung = &steuerung;
    const INT_PTR r = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                              reinterpret_cast<LPCDLGTEMPLATEW>(ausgerichtet.data()),
                                              fensterhandle(besitzer), dialogprozedur, reinterpret_cast<LPARAM>(&lauf));
    // -1 reports a failure and 0 an invalid owner window. As 0 could also be a result, erzeugt
    // decides that case.
    if (!lauf.erzeugt || r == -1) {
        return dialognichterzeugt;
    }
    return static_cast<int>(r);
}

namespace {

// The font a dialog of the template's font draws in, made as the dialog
// manager makes it: the points at the screen's resolution, weight and
// character set left to the font. The last one is kept for the next texts
// of the same layout.
struct rmessschrift {
    rdialogschrift schrift;
    tgdiobjekt<HFONT> font;
};
// Shared by schriftmessen and textbreite without a lock, so both belong on one thread.
rmessschrift messschrift;

// The returned handle stays owned by messschrift: callers must not delete it, and it is valid only
// until a call with another font replaces it.
HFONT dialogfont(HDC dc, const rdialogschrift& schrift) {
    if (messschrift.font.get() == nullptr || !(messschrift.schrift == schrift)) {
        // Points to pixels, rounded: 8 points at 96 dpi are 8 * 96 / 72 = 10.67, so 11. The minus
        // sign below asks for this as the character height without the internal leading.
        const int pixel = MulDiv(schrift.punkte, GetDeviceCaps(dc, LOGPIXELSY), 72);
        std::wstring name = breit(schrift.name);
        // A face name holds at most 31 characters and the closing zero.
        name.resize(std::min<size_t>(name.size(), LF_FACESIZE - 1));
        messschrift.font.reset(CreateFontW(-pixel, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                                           PROOF_QUALITY, FF_DONTCARE, name.c_str()));
        // Noted even when the font could not be created; the null handle makes the next call try
        // again.
        messschrift.schrift = schrift;
    }
    return messschrift.font.get();
}

}  // namespace

// On false the contents of mass are not to be used, as they may be unset or only partly filled.
bool twin32dialoge::schriftmessen(const rdialogschrift& schrift, rdialogschriftmass& mass) {
    tfensterdc dc(nullptr);
    const HFONT font = dc.hdc() != nullptr ? dialogfont(dc.hdc(), schrift) : nullptr;
    if (font == nullptr) {
        return false;
    }
    tauswahl auswahl(dc.hdc(), font);
    // The dialog manager's base units: the alphabet's mean width, rounded,
    // and the font's height.
    static constexpr wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE s{};
    TEXTMETRICW tm{};
    if (!GetTextExtentPoint32W(dc.hdc(), alphabet, 52, &s) || !GetTextMetricsW(dc.hdc(), &tm)) {
        return false;
    }
    // Rounds the mean of the 52 letters in whole numbers: a width of 338 gives 338 / 26 = 13 and
    // (13 + 1) / 2 = 7 for a mean of 6.5, while 312 gives 12 and then 6.
    mass.zeichenbreite = static_cast<int>((s.cx / 26 + 1) / 2);
    mass.zeichenhoehe = static_cast<int>(tm.tmHeight);
    mass.rollbalken = GetSystemMetrics(SM_CXVSCROLL);
    return mass.zeichenbreite > 0 && mass.zeichenhoehe > 0;
}

bool twin32dialoge::textbreite(std::string_view text, const rdialogschrift& schrift, int& breite) {
    tfensterdc dc(nullptr);
    const HFONT font = dc.hdc() != nullptr ? dialogfont(dc.hdc(), schrift) : nullptr;
    if (font == nullptr) {
        return false;
    }
    tauswahl auswahl(dc.hdc(), font);
    const std::wstring w = breit(text);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures and draws nothing. An ampersand counts as a mnemonic mark, so
    // "&OK" is as wide as "OK". An empty text skips the call, whose 0 would look like a failure,
    // and has width 0.
    if (!w.empty() &&
        DrawTextW(dc.hdc(), w.c_str(), static_cast<int>(w.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS) == 0) {
        return false;
    }
    breite = static_cast<int>(r.right - r.left);
    return true;
}

// Measures in the system's caption font, since the title bar does not use the template's font.
bool twin32dialoge::titelbreite(std::string_view text, int& breite) {
    NONCLIENTMETRICSW m{};
    // The call reads the size to know which form of the structure it has to fill, so it must be
    // set first.
    m.cbSize = sizeof m;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) {
        return false;
    }
    tfensterdc dc(nullptr);
    const tgdiobjekt<HFONT> font(CreateFontIndirectW(&m.lfCaptionFont));
    if (dc.hdc() == nullptr || font.get() == nullptr) {
        return false;
    }
    tauswahl auswahl(dc.hdc(), font.get());
    const std::wstring w = breit(text);
    SIZE s{};
    // Unlike DrawTextW above, this call counts an ampersand as a visible character, as a title bar
    // shows it.
    if (!w.empty() && !GetTextExtentPoint32W(dc.hdc(), w.c_str(), static_cast<int>(w.size()), &s)) {
        return false;
    }
    // The text's indent and the gap before the close box, which is as wide
    // as a caption button.
    breite = static_cast<int>(s.cx) + GetSystemMetrics(SM_CXSIZE) + 4 * GetSystemMetrics(SM_CXEDGE);
    return true;
}

// Gives the size in pixels; breite and hoehe stay untouched when the handle is null or not a
// bitmap.
bool twin32dialoge::bildgroesse(std::uintptr_t bild, int& breite, int& hoehe) {
    BITMAP bm{};
    if (bild == 0 || GetObjectW(reinterpret_cast<HBITMAP>(bild), sizeof bm, &bm) == 0) {
        return false;
    }
    breite = bm.bmWidth;
    hoehe = bm.bmHeight;
    return true;
}
