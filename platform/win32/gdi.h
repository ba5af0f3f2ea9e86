/*
 * Ties GDI handles and selections to C++ scopes: constructors acquire, destructors give back, and
 * copying is deleted so that nothing is released twice. Locals die in reverse order, so declare an
 * object before the tauswahl that selects it: it is then deselected before it is deleted.
 */
#pragma once
#include <windows.h>

// One small owner per acquire/release pair of GDI.
template <class H>
class tgdiobjekt {                             // owns one pen, brush, font or region
public:
    explicit tgdiobjekt(H neu = nullptr) noexcept : h_(neu) {}
    ~tgdiobjekt() { if (h_) DeleteObject(h_); }
    tgdiobjekt(const tgdiobjekt&) = delete;
    tgdiobjekt& operator=(const tgdiobjekt&) = delete;
    H get() const noexcept { return h_; }
    // The old object is deleted at once, so it must no longer be selected in a context, and neu
    // must not be the handle already held.
    void reset(H neu = nullptr) noexcept {
        if (h_) DeleteObject(h_);
        h_ = neu;
    }
private:
    H h_;
};

// Owns neither handle; the context and the previous object must still exist at scope exit.
class tauswahl {                               // SelectObject, undone at scope exit
public:
    tauswahl(HDC d, HGDIOBJ neu) noexcept : dc_(d), alt_(SelectObject(d, neu)) {}
    ~tauswahl() { SelectObject(dc_, alt_); }
    tauswahl(const tauswahl&) = delete;
    tauswahl& operator=(const tauswahl&) = delete;
private:
    HDC dc_;
    HGDIOBJ alt_;
};

class tmalen {                                 // BeginPaint/EndPaint
public:
    explicit tmalen(HWND w) noexcept : w_(w) { dc_ = BeginPaint(w_, &ps_); }
    ~tmalen() { EndPaint(w_, &ps_); }
    tmalen(const tmalen&) = delete;
    tmalen& operator=(const tmalen&) = delete;
    HDC hdc() const noexcept { return dc_; }
    const PAINTSTRUCT& ps() const noexcept { return ps_; }
private:
    HWND w_;
    PAINTSTRUCT ps_{};
    HDC dc_ = nullptr;
};

// A null window gives the context of the whole screen.
class tfensterdc {                             // GetDC/ReleaseDC
public:
    explicit tfensterdc(HWND w) noexcept : w_(w), dc_(GetDC(w)) {}
    ~tfensterdc() { if (dc_) ReleaseDC(w_, dc_); }
    tfensterdc(const tfensterdc&) = delete;
    tfensterdc& operator=(const tfensterdc&) = delete;
    HDC hdc() const noexcept { return dc_; }
private:
    HWND w_;
    HDC dc_;
};

// A new memory context holds a one-by-one monochrome bitmap; a real one has to be selected before
// drawing.
class tspeicherdc {                            // CreateCompatibleDC/DeleteDC
public:
    explicit tspeicherdc(HDC vorbild) noexcept : dc_(CreateCompatibleDC(vorbild)) {}
    ~tspeicherdc() { if (dc_) DeleteDC(dc_); }
    tspeicherdc(const tspeicherdc&) = delete;
    tspeicherdc& operator=(const tspeicherdc&) = delete;
    HDC hdc() const noexcept { return dc_; }
private:
    HDC dc_;
};
