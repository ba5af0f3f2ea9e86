#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/text.h"

// What a user finds cut, hidden, off the screen or left empty in a dialog
// as Windows draws it: every text measured in its control's own font
// (WM_GETFONT; another process's controls in the program's dialog font).
// Checked: the dialog within 1024 x 768; its caption whole; every control
// inside the dialog;
// every label, check box, button and frame caption as wide as its text;
// every number in an edit field whole; every entry of a list or combo box
// within it; no two controls over each other; frames around whole
// controls below their caption; no dialog or frame much wider than what it
// holds; the push buttons of a column equally wide.
namespace dialoglagewin32 {

struct rsteuer {
    HWND w = nullptr;
    std::wstring klasse;
    LONG stil = 0;
    RECT r{};                                  // in the dialog's client coordinates
    std::wstring text;
    HFONT schrift = nullptr;
};

inline std::wstring fenstertextlesen(HWND w) {
    std::wstring t(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    t.resize(static_cast<size_t>(std::max(0, GetWindowTextW(w, t.data(), static_cast<int>(t.size())))));
    return t;
}

// The window as the screen shows it, into a 24-bit BMP file.
inline bool bildspeichern(HWND w, const std::string& datei) {
    RECT r{};
    GetWindowRect(w, &r);
    const int b = r.right - r.left, h = r.bottom - r.top;
    if (b <= 0 || h <= 0) {
        return false;
    }
    const HDC schirm = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(schirm);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = b;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ alt = SelectObject(dc, bmp);
    BitBlt(dc, 0, 0, b, h, schirm, r.left, r.top, SRCCOPY);
    SelectObject(dc, alt);
    const int zeile = (b * 3 + 3) & ~3;
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(bi.bmiHeader);
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(zeile * h);
    bool gut = false;
    if (FILE* f = _wfopen(breit(datei).c_str(), L"wb")) {
        gut = std::fwrite(&fh, sizeof(fh), 1, f) == 1 && std::fwrite(&bi.bmiHeader, sizeof(bi.bmiHeader), 1, f) == 1 &&
              std::fwrite(bits, static_cast<std::size_t>(zeile), static_cast<std::size_t>(h), f) ==
                  static_cast<std::size_t>(h);
        gut = std::fclose(f) == 0 && gut;
    }
    DeleteObject(bmp);
    DeleteDC(dc);
    ReleaseDC(nullptr, schirm);
    return gut;
}

// The same into the folder KRUV_BILDER names, when it does.
inline void bildablegen(HWND w, const std::string& name) {
    if (const char* ordner = std::getenv("KRUV_BILDER")) {
        (void)bildspeichern(w, std::string(ordner) + name);
    }
}

// The font of the program's dialogs, made as the dialog manager makes it
// from the font the builder names in its templates, asked with the
// system's language as the program asks (tests/dialoglage_win32.cpp).
HFONT programmschrift();

// The font a window draws its text in: its own (WM_GETFONT) when it is
// this process's. Another process's font handles do not reach this one
// (under Wine WM_GETFONT answers null across processes): the dialog
// manager gives its dialogs' windows the program's dialog font.
inline HFONT fensterschrift(HWND w) {
    DWORD prozess = 0;
    GetWindowThreadProcessId(w, &prozess);
    if (prozess != GetCurrentProcessId()) {
        return programmschrift();
    }
    return reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0));
}

inline bool klasse(const rsteuer& e, const wchar_t* k) { return lstrcmpiW(e.klasse.c_str(), k) == 0; }
inline LONG knopfart(const rsteuer& e) { return e.stil & BS_TYPEMASK; }
inline bool istrahmen(const rsteuer& e) { return klasse(e, L"Button") && knopfart(e) == BS_GROUPBOX; }
inline bool istdruckknopf(const rsteuer& e) {
    return klasse(e, L"Button") && (knopfart(e) == BS_PUSHBUTTON || knopfart(e) == BS_DEFPUSHBUTTON);
}
inline bool istkreuz(const rsteuer& e) { return klasse(e, L"Button") && !istrahmen(e) && !istdruckknopf(e); }

// The visible children of the dialog with a size.
inline std::vector<rsteuer> steuerelemente(HWND dialog) {
    std::vector<rsteuer> s;
    for (HWND w = GetWindow(dialog, GW_CHILD); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        rsteuer e;
        e.w = w;
        wchar_t k[32] = {};
        GetClassNameW(w, k, 32);
        e.klasse = k;
        e.stil = GetWindowLongW(w, GWL_STYLE);
        GetWindowRect(w, &e.r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&e.r), 2);
        e.text = fenstertextlesen(w);
        e.schrift = fensterschrift(w);
        if (IsWindowVisible(w) && e.r.right > e.r.left && e.r.bottom > e.r.top) {
            s.push_back(e);
        }
    }
    return s;
}

// Width and height of a text on one line in a font, "&" marking a key.
inline SIZE textgroesse(HWND fenster, HFONT schrift, const std::wstring& text) {
    const HDC dc = GetDC(fenster);
    const HGDIOBJ alt = SelectObject(dc, schrift != nullptr ? schrift : GetStockObject(DEFAULT_GUI_FONT));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    SelectObject(dc, alt);
    ReleaseDC(fenster, dc);
    return {r.right - r.left, r.bottom - r.top};
}
inline SIZE textgroesse(const rsteuer& e) { return textgroesse(e.w, e.schrift, e.text); }

// Room a text needs beside itself: the box of a check box or radio button
// with its gap, the border of a button, the indent of a frame's caption,
// the inner margins of a list's entries.
constexpr int kreuzraum = 16, knopfraum = 8, rahmenraum = 10, eintragsraum = 6;
// Empty room a dialog or frame may keep beside what it holds, in average
// characters of its font.
constexpr int leerzeichenerlaubt = 16;

// What the control draws, in the dialog's client coordinates: a label its
// text from the top left of its window, a check box or radio button its box
// and text across the middle; other controls fill their window. Labels get
// windows wider and taller than their text, and rows stand closer than
// their windows are high.
inline RECT inhalt(const rsteuer& e) {
    RECT r = e.r;
    const bool text = klasse(e, L"Static");
    if (!text && !istkreuz(e)) {
        return r;
    }
    const SIZE t = textgroesse(e);
    if (text) {
        r.right = std::min<LONG>(r.right, r.left + t.cx);
        r.bottom = std::min<LONG>(r.bottom, r.top + t.cy);
    } else {
        const int hoehe = std::max<int>(t.cy, kreuzraum - 2);
        const int mitte = (r.top + r.bottom) / 2;
        r.right = std::min<LONG>(r.right, r.left + kreuzraum + t.cx);
        r.top = std::max<LONG>(r.top, mitte - hoehe / 2);
        r.bottom = std::min<LONG>(r.bottom, mitte + (hoehe + 1) / 2);
    }
    return r;
}

// More than a pixel in common: the builder's rows let the border of a field
// and of a combo box below it touch.
inline bool schneiden(const RECT& a, const RECT& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1;
}
inline bool enthalten(const RECT& aussen, const RECT& innen) {
    return aussen.left <= innen.left && innen.right <= aussen.right && aussen.top <= innen.top &&
           innen.bottom <= aussen.bottom;
}

inline std::string name(const rsteuer& e) { return "\"" + schmal(e.text) + "\""; }

// A number as an edit field shows it: digits, signs, points, an exponent.
inline bool istzahl(const std::wstring& t) {
    bool ziffer = false;
    for (wchar_t c : t) {
        if (c >= L'0' && c <= L'9') {
            ziffer = true;
        } else if (c != L'.' && c != L',' && c != L'-' && c != L'+' && c != L'e' && c != L'E' && c != L' ') {
            return false;
        }
    }
    return ziffer;
}

// The entries of a list or combo box.
inline std::vector<std::wstring> eintraege(const rsteuer& e) {
    const bool combo = klasse(e, L"ComboBox");
    std::vector<std::wstring> liste;
    const LRESULT n = SendMessageW(e.w, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        const LRESULT l = SendMessageW(e.w, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (l < 0) {
            continue;
        }
        std::wstring t(static_cast<size_t>(l) + 1, L'\0');
        SendMessageW(e.w, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        t.resize(static_cast<size_t>(l));
        liste.push_back(t);
    }
    return liste;
}

// The dialog's average character in pixels, from its font as the dialog
// manager takes it (MapDialogRect does not reach into another process).
inline int zeichenbreite(HWND dialog) {
    const SIZE s = textgroesse(dialog, fensterschrift(dialog), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return std::max<LONG>((s.cx / 26 + 1) / 2, 1);
}

inline std::vector<std::string> lagefehler(HWND dialog) {
    std::vector<std::string> f;
    RECT d{};
    GetWindowRect(dialog, &d);
    if (d.right - d.left > 1024 || d.bottom - d.top > 768) {
        f.push_back("larger than 1024 x 768: " + std::to_string(d.right - d.left) + " x " +
                    std::to_string(d.bottom - d.top));
    }
    // The caption in the caption's own font, beside its indent and the
    // close box.
    const std::wstring titel = fenstertextlesen(dialog);
    NONCLIENTMETRICSW m{};
    m.cbSize = sizeof m;
    if (!titel.empty() && SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) {
        const HFONT kopf = CreateFontIndirectW(&m.lfCaptionFont);
        const HDC dc = GetDC(dialog);
        const HGDIOBJ alt = SelectObject(dc, kopf);
        SIZE t{};
        GetTextExtentPoint32W(dc, titel.c_str(), static_cast<int>(titel.size()), &t);
        SelectObject(dc, alt);
        ReleaseDC(dialog, dc);
        DeleteObject(kopf);
        const bool schliessen = (GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU) != 0;
        const int platz = static_cast<int>(d.right - d.left) - 2 * GetSystemMetrics(SM_CXFIXEDFRAME) -
                          (schliessen ? GetSystemMetrics(SM_CXSIZE) + 2 : 0) - 4;
        if (t.cx > platz) {
            f.push_back("caption cut: \"" + schmal(titel) + "\" needs " + std::to_string(t.cx) + " in " +
                        std::to_string(platz));
        }
    }
    RECT innen{};
    GetClientRect(dialog, &innen);
    const std::vector<rsteuer> s = steuerelemente(dialog);
    std::vector<RECT> inhalte;
    for (const rsteuer& e : s) {
        inhalte.push_back(inhalt(e));
    }
    for (const rsteuer& e : s) {
        if (!enthalten(innen, e.r)) {
            f.push_back("outside the dialog: " + name(e));
        }
        const int breite = e.r.right - e.r.left;
        int raum = -1;
        if (klasse(e, L"Static")) {
            raum = 0;
        } else if (istrahmen(e)) {
            raum = rahmenraum;
        } else if (istdruckknopf(e)) {
            raum = knopfraum;
        } else if (istkreuz(e)) {
            raum = kreuzraum;
        }
        if (raum >= 0 && !e.text.empty()) {
            const SIZE t = textgroesse(e);
            if (t.cx + raum > breite) {
                f.push_back("text cut: " + name(e) + " needs " + std::to_string(t.cx + raum) + " in " +
                            std::to_string(breite));
            }
        }
        if (klasse(e, L"Edit") && (e.stil & ES_MULTILINE) == 0 && istzahl(e.text)) {
            RECT c{};
            GetClientRect(e.w, &c);
            const LRESULT raender = SendMessageW(e.w, EM_GETMARGINS, 0, 0);
            const int platz = c.right - c.left - LOWORD(raender) - HIWORD(raender);
            const SIZE t = textgroesse(e);
            if (t.cx > platz) {
                f.push_back("number cut: " + name(e) + " needs " + std::to_string(t.cx) + " in " +
                            std::to_string(platz));
            }
        }
        if (klasse(e, L"ComboBox") || klasse(e, L"ListBox")) {
            int platz = breite - GetSystemMetrics(SM_CXVSCROLL) - eintragsraum;
            if (klasse(e, L"ListBox")) {
                RECT c{};
                GetClientRect(e.w, &c);
                platz = c.right - c.left - eintragsraum;
            }
            for (const std::wstring& t : eintraege(e)) {
                const int w = textgroesse(e.w, e.schrift, t).cx;
                if (w > platz) {
                    f.push_back("entry cut: \"" + schmal(t) + "\" needs " + std::to_string(w) + " in " +
                                std::to_string(platz));
                }
            }
        }
    }
    for (size_t i = 0; i < s.size(); ++i) {
        for (size_t k = i + 1; k < s.size(); ++k) {
            const rsteuer& a = s[i];
            const rsteuer& b = s[k];
            if (!schneiden(inhalte[i], inhalte[k])) {
                continue;
            }
            if (istrahmen(a) || istrahmen(b)) {
                // Frames hold whole controls below their caption, and nest.
                const rsteuer& r = istrahmen(a) ? a : b;
                const rsteuer& c = istrahmen(a) ? b : a;
                const RECT ic = istrahmen(a) ? inhalte[k] : inhalte[i];
                const bool drin = enthalten(r.r, ic) && (istrahmen(c) || ic.top >= r.r.top + textgroesse(r).cy);
                if (drin || (istrahmen(c) && enthalten(c.r, r.r))) {
                    continue;
                }
            }
            f.push_back("overlap: " + name(a) + " and " + name(b));
        }
    }
    // Push buttons one below the other at one left edge, each the only
    // push button of its row and less than a button's height below the one
    // before, form a column: one width.
    std::vector<const rsteuer*> knoepfe;
    for (const rsteuer& e : s) {
        const auto nebenan = [&](const rsteuer& n) {
            return &n != &e && istdruckknopf(n) && n.r.top < e.r.bottom && e.r.top < n.r.bottom;
        };
        if (istdruckknopf(e) && std::none_of(s.begin(), s.end(), nebenan)) {
            knoepfe.push_back(&e);
        }
    }
    std::sort(knoepfe.begin(), knoepfe.end(), [](const rsteuer* a, const rsteuer* b) {
        return a->r.left != b->r.left ? a->r.left < b->r.left : a->r.top < b->r.top;
    });
    for (size_t i = 1; i < knoepfe.size(); ++i) {
        const rsteuer& a = *knoepfe[i - 1];
        const rsteuer& b = *knoepfe[i];
        const LONG hoehe = a.r.bottom - a.r.top, ba = a.r.right - a.r.left, bb = b.r.right - b.r.left;
        if (a.r.left == b.r.left && b.r.top - a.r.bottom < hoehe && ba != bb) {
            f.push_back("buttons of one column unequally wide: " + name(a) + " " + std::to_string(ba) + ", " + name(b) +
                        " " + std::to_string(bb));
        }
    }
    // Empty room at the right, beside what the dialog holds: its controls
    // and the captions of its frames. A frame holds nothing itself: one
    // that reaches much further than the rest is wider than what it holds
    // (frames of one width above each other reach as far as their widest
    // content).
    const int erlaubt = leerzeichenerlaubt * zeichenbreite(dialog);
    LONG belegt = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        belegt = std::max(belegt, istrahmen(s[i]) ? s[i].r.left + textgroesse(s[i]).cx + rahmenraum : inhalte[i].right);
    }
    if (!s.empty() && innen.right - belegt > erlaubt) {
        f.push_back("wider than what it holds: " + std::to_string(innen.right - belegt) + " pixels empty");
    }
    for (const rsteuer& e : s) {
        if (istrahmen(e) && e.r.right - belegt > erlaubt) {
            f.push_back("frame wider than what it holds: " + name(e) + " " + std::to_string(e.r.right - belegt) +
                        " pixels beyond");
        }
    }
    return f;
}

}  // namespace dialoglagewin32
