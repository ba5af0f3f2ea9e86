/*
 * Runs the values form as a real window and plays the user on it from a timer. A test registers
 * the Win32 services, fills a player's steps, hands the table to the global form and calls
 * anzeigen, which returns once the form has closed; meanwhile its message loop delivers the ticks
 * that run the steps on the same thread. The steps find controls by window class and caption and
 * send them messages. Afterwards the test checks the table, the owner window or the drawing, and
 * takes the table away from the form before the local object dies.
 */
#include "drawing/model/tabellenwerte.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/plattform.h"
#include "platform/win32/gitterform.h"
#include "platform/win32/system.h"
#include "tests/dienste.h"

namespace tabellenwerte_win32_test {

namespace {

// Returns the first descendant window of the class, compared without regard to case, whose caption
// equals text, or nullptr if there is none. A null text accepts any caption. EnumChildWindows also
// visits nested children, so controls inside panels are found.
HWND kind(HWND eltern, const wchar_t* klasse, const wchar_t* text) {
    struct rsuche {
        const wchar_t* klasse;
        const wchar_t* text;
        HWND fund;
    } s{klasse, text, nullptr};
    EnumChildWindows(
        eltern,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<rsuche*>(lp);
            wchar_t k[64] = {}, t[256] = {};
            GetClassNameW(w, k, 64);
            GetWindowTextW(w, t, 256);
            if (lstrcmpiW(k, z->klasse) == 0 && (z->text == nullptr || std::wstring(t) == z->text)) {
                z->fund = w;
                // FALSE ends the enumeration, which keeps the first match from being overwritten
                // by a later one.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.fund;
}

// Plays the user on the grid form from a thread timer: one step per tick
// while the form is up; a form the script does not close is closed.
class tformspieler {
public:
    tformspieler() {
        aktiv_ = this;
        // A timer without a window posts to this thread's queue, so ticks arrive only while a
        // message loop runs, here the one inside anzeigen.
        timer_ = SetTimer(nullptr, 0, 60, tick);
    }
    ~tformspieler() {
        KillTimer(nullptr, timer_);
        aktiv_ = nullptr;
    }
    tformspieler(const tformspieler&) = delete;
    tformspieler& operator=(const tformspieler&) = delete;
    std::vector<std::function<void(HWND)>> schritte;
    bool abgebrochen = false;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        tformspieler* f = aktiv_;
        const HWND form = FindWindowW(L"KRUVGitterform", nullptr);
        // Ticks before the form is visible use up no step and do not count as idle.
        if (f == nullptr || form == nullptr || !IsWindowVisible(form)) {
            return;
        }
        if (f->naechster_ < f->schritte.size()) {
            // The index moves on before the step is called, so a tick that arrives while a step
            // handles messages takes the next step and does not repeat this one.
            f->schritte[f->naechster_++](form);
        } else if (++f->leerlauf_ > 100) {
            f->abgebrochen = true;
            DestroyWindow(form);
        }
    }
    // The timer callback gets no user pointer, so the player is found through this static; only
    // one may exist at a time.
    static inline tformspieler* aktiv_ = nullptr;
    UINT_PTR timer_ = 0;
    std::size_t naechster_ = 0;
    int leerlauf_ = 0;
};

// Types into the in-place editor as the keyboard would.
void tippen(HWND form, const std::wstring& text) {
    const HWND edit = kind(form, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    // Selects the whole text so that the backspace empties the cell before the new characters
    // arrive.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) {
        SendMessageW(edit, WM_CHAR, c, 0);
    }
}

// Sends the key straight to the cell editor, past the message loop, so no WM_CHAR is generated
// from it.
void taste(HWND form, WPARAM t) {
    SendMessageW(kind(form, L"Edit", nullptr), WM_KEYDOWN, t, 0);
}

// The values form as a window: a depth typed with a comma, Tab to the next
// cell, a text typed, "&Zeilen sortieren", OK: the table holds the typed
// values in depth order.
TEST(tabellenwertewin32, tippensortierenok) {
    twin32gitterformen formen;
    twin32system system;
    tdienste dienste;
    dienste.setze(&formen).setze(&system);
    tucollectabelle t;
    t.tabuberschrift1 = {"", "Tiefe", "Boden", "kf"};
    const HWND besitzer = CreateWindowExW(0, L"STATIC", L"Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                          nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    {
        // The block ends the player, and with it the timer and aktiv_, before the next one is
        // made.
        tformspieler f;
        f.schritte.push_back([](HWND form) {
            wchar_t titel[64] = {};
            GetWindowTextW(form, titel, 64);
            EXPECT_EQ(std::wstring(titel), L"Tabellenwerte");
            RECT c{};
            GetClientRect(form, &c);
            // A client rectangle starts at 0, 0, so right and bottom are its width and height.
            EXPECT_EQ(c.right, 640);
            EXPECT_EQ(c.bottom, 277);
            EXPECT_NE(kind(form, L"Button", L"S&palten tauschen"), nullptr);
            // The form is modal: its owner is disabled while it is shown and must be enabled again
            // afterwards.
            EXPECT_FALSE(IsWindowEnabled(GetWindow(form, GW_OWNER)));
        });
        f.schritte.push_back([](HWND form) { tippen(form, L"4,5"); });
        f.schritte.push_back([](HWND form) { taste(form, VK_TAB); });
        f.schritte.push_back([](HWND form) { tippen(form, L"Kies"); });
        // Posted, not sent: the tick returns first and the click is handled from the message loop.
        // This matters for OK below, which closes the form that the step is working on.
        f.schritte.push_back(
            [](HWND form) { PostMessageW(kind(form, L"Button", L"&Zeilen sortieren"), BM_CLICK, 0, 0); });
        f.schritte.push_back([](HWND form) { PostMessageW(kind(form, L"Button", L"&OK"), BM_CLICK, 0, 0); });
        TUCollecabellenwerte.setzeakttab(&t);
        TUCollecabellenwerte.anzeigen(fensterid(besitzer));
        EXPECT_FALSE(f.abgebrochen);
    }
    EXPECT_TRUE(IsWindowEnabled(besitzer));
    // The typed 4.5 replaced the depth in row 1, so sorting leaves 2, 3, 4.5. "Kies" went along to
    // row 3, and row 1 now shows "2/1", the text that came with depth 2.
    EXPECT_EQ(t.tabzeile[1].tiefe, 2);
    EXPECT_EQ(t.tabzeile[2].tiefe, 3);
    EXPECT_EQ(t.tabzeile[3].tiefe, 4.5);
    EXPECT_EQ(t.tabzeile[3].wert[1], "Kies");
    EXPECT_EQ(t.tabzeile[1].wert[1], "2/1");
    EXPECT_TRUE(TUCollecabellenwerte.changedaten);
    // Esc (Abbruch) keeps the table.
    const tucollectabelle vorher = t;
    {
        tformspieler f;
        f.schritte.push_back([](HWND form) { tippen(form, L"99"); });
        f.schritte.push_back([](HWND form) { taste(form, VK_ESCAPE); });
        TUCollecabellenwerte.setzeakttab(&t);
        TUCollecabellenwerte.anzeigen(fensterid(besitzer));
        EXPECT_FALSE(f.abgebrochen);
    }
    EXPECT_TRUE(tabellengleich(t, vorher));
    // The form is global and the table local, so the pointer must be cleared before the test
    // returns.
    TUCollecabellenwerte.setzeakttab(nullptr);
    DestroyWindow(besitzer);
}

// Painting the grid, again and again, leaves the device context with the
// pen and font it had: no pen is deleted while selected, none is leaked.
TEST(tabellenwertewin32, gittermalenlaesstdengeraetekontext) {
    twin32gitterformen formen;
    twin32system system;
    tdienste dienste;
    dienste.setze(&formen).setze(&system);
    tucollectabelle t;
    t.tabuberschrift1 = {"", "Tiefe", "Boden"};
    const HWND besitzer = CreateWindowExW(0, L"STATIC", L"Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                          nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    {
        tformspieler f;
        f.schritte.push_back([](HWND form) {
            const HWND gitter = kind(form, L"KRUVGitter", nullptr);
            ASSERT_NE(gitter, nullptr);
            const HDC bildschirm = GetDC(nullptr);
            const HDC dc = CreateCompatibleDC(bildschirm);
            // Made from the screen's context, because a new memory context holds a monochrome
            // bitmap and one compatible with it would lose the grey looked for below.
            const HBITMAP bild = CreateCompatibleBitmap(bildschirm, 700, 300);
            ReleaseDC(nullptr, bildschirm);
            const HGDIOBJ altbild = SelectObject(dc, bild);
            // Taken before the first painting; the loop compares handles, so an equal-looking
            // replacement would fail too.
            const HGDIOBJ stift = GetCurrentObject(dc, OBJ_PEN);
            const HGDIOBJ schrift = GetCurrentObject(dc, OBJ_FONT);
            for (int i = 0; i < 3; ++i) {
                // Makes the grid draw into the given context instead of its window, so the result
                // does not depend on what covers the form.
                SendMessageW(gitter, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
                EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), stift) << i;
                EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), schrift) << i;
            }
            // The grid was drawn: its lines are grey.
            bool grau = false;
            // Walks along one pixel row, y = 10, and stops at the first grey pixel, where a
            // vertical line crosses it.
            for (int x = 0; x < 300 && !grau; ++x) {
                grau = GetPixel(dc, x, 10) == RGB(128, 128, 128);
            }
            EXPECT_TRUE(grau);
            // A bitmap cannot be deleted while it is selected into a context, so the old one goes
            // back first.
            SelectObject(dc, altbild);
            DeleteObject(bild);
            DeleteDC(dc);
        });
        f.schritte.push_back([](HWND form) { taste(form, VK_ESCAPE); });
        TUCollecabellenwerte.setzeakttab(&t);
        TUCollecabellenwerte.anzeigen(fensterid(besitzer));
        EXPECT_FALSE(f.abgebrochen);
    }
    TUCollecabellenwerte.setzeakttab(nullptr);
    DestroyWindow(besitzer);
}

}  // namespace

}  // namespace tabellenwerte_win32_test
