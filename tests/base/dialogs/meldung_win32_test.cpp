#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/dialogs/meldung.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"

namespace meldung_win32_test {

namespace {

// Calls the step for every tick of a thread timer (the modal loops dispatch
// it) until it returns true; a watchdog ends a dialog the steps left open.
class ttakt {
public:
    explicit ttakt(std::function<bool()> schritt) : schritt_(std::move(schritt)) {
        aktiv_ = this;
        timer_ = SetTimer(nullptr, 0, 30, tick);
    }
    ~ttakt() {
        KillTimer(nullptr, timer_);
        aktiv_ = nullptr;
    }
    ttakt(const ttakt&) = delete;
    ttakt& operator=(const ttakt&) = delete;
    bool abgelaufen = false;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        ttakt* t = aktiv_;
        // Ticks may nest: a step can open a modal dialog whose loop ticks again.
        if (t == nullptr) {
            return;
        }
        if (!t->fertig_) {
            t->fertig_ = t->schritt_();
        }
        if (++t->ticks_ > 200) {
            // Watchdog: no dialog may hang the test.
            t->abgelaufen = true;
            for (HWND w : {fensterhandle(zweitdialog.gethhwnd()), fensterhandle(hauptdialog.gethhwnd())}) {
                if (w != nullptr) EndDialog(w, 999);
            }
        }
    }
    static inline ttakt* aktiv_ = nullptr;
    std::function<bool()> schritt_;
    UINT_PTR timer_ = 0;
    int ticks_ = 0;
    bool fertig_ = false;
};

class meldungwin32 : public ::testing::Test {
protected:
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    void SetUp() override {
        dienste.setze(&system).setze(&dialoge);
        geraetezustandzuruecksetzen();
    }
    void TearDown() override { dienste.zuruecksetzen(); }
};

enum class tdruck { escape, schliessfeld, enter };

// Presses a key or the close box in the running message box.
bool druecken(tdruck d) {
    const HWND dlg = fensterhandle(hauptdialog.gethhwnd());
    if (dlg == nullptr) {
        return false;
    }
    switch (d) {
    case tdruck::escape: {
        const HWND f = GetFocus() != nullptr ? GetFocus() : dlg;
        PostMessageW(f, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(f, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001u));
        break;
    }
    case tdruck::schliessfeld:
        PostMessageW(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case tdruck::enter: {
        const HWND f = GetFocus() != nullptr ? GetFocus() : dlg;
        PostMessageW(f, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(f, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
        break;
    }
    }
    return true;
}

TEST_F(meldungwin32, escapeundschliessfeldantwortendemletztenknopf) {
    struct rfall { const char* knoepfe; int vorgabe; tdruck druck; int antwort; };
    const rfall faelle[] = {
        {"ja      |nein    |", 1, tdruck::escape, 2},
        {"ja      |nein    |", 2, tdruck::escape, 2},
        {"ja      |nein    |", 2, tdruck::schliessfeld, 2},
        {"neu    |hinzu  |Abbruch|", 3, tdruck::escape, 3},
        {"neu    |hinzu  |Abbruch|", 3, tdruck::schliessfeld, 3},
        {"OK      |", 1, tdruck::schliessfeld, 1},
        {"neu    |hinzu  |Abbruch|", 2, tdruck::enter, 2},     // Enter presses the default button
    };
    for (const rfall& f : faelle) {
        SCOPED_TRACE(std::string(f.knoepfe) + std::to_string(f.vorgabe) + std::to_string(static_cast<int>(f.druck)));
        ttakt t([&] { return druecken(f.druck); });
        EXPECT_EQ(mymessagebox("Frage", "Eine Frage ?|", f.knoepfe, f.vorgabe, true), f.antwort);
        EXPECT_FALSE(t.abgelaufen);
    }
}

// The first builder's dialog is open when the second builder opens its own;
// both windows exist at once, and the paint lock the first one asked for
// outlives the second.
TEST_F(meldungwin32, beidebauergleichzeitigoffen) {
    tdiazuvo& erster = hauptdialog;
    erster.init(tfensterid{}, "Erster", 1);
    erster.add(40, 80, "Feld", 4, 1);
    erster.add(40, 120, "OK", 8, 1);
    erster.darfwmpaint(false);
    tdiaxalu& zweiter = zweitdialog;
    zweiter.init(tfensterid{}, "Zweiter", 1);
    zweiter.add(40, 80, "Wert", 4, 1);
    zweiter.add(40, 120, "OK", 8, 1);
    bool beideoffen = false, sperreinnen = false, sperrenachher = false;
    int zweitergebnis = 0;
    int phase = 0;
    ttakt t([&] {
        const HWND h = fensterhandle(erster.gethhwnd());
        const HWND z = fensterhandle(zweiter.gethhwnd());
        if (phase == 0 && h != nullptr) {
            phase = 1;
            zweitergebnis = zweiter.doit();    // modal inside the first dialog's loop
            sperrenachher = geraetezustand.dialoglaeuft;
            SetDlgItemTextW(h, 101, L"haupt");
            SendMessageW(GetDlgItem(h, 102), BM_CLICK, 0, 0);
            return true;
        }
        if (phase == 1 && z != nullptr) {
            phase = 2;
            beideoffen = IsWindow(h) && IsWindow(z) && tdiazuvo::binaktiv() && tdiaxalu::binaktiv();
            sperreinnen = geraetezustand.dialoglaeuft;
            SetDlgItemTextW(z, 101, L"zweit");
            SendMessageW(GetDlgItem(z, 102), BM_CLICK, 0, 0);
        }
        return false;
    });
    EXPECT_EQ(erster.doit(false), 2);
    erster.darfwmpaint(true);
    EXPECT_FALSE(t.abgelaufen);
    EXPECT_EQ(zweitergebnis, 2);
    EXPECT_TRUE(beideoffen);
    EXPECT_TRUE(sperreinnen);
    EXPECT_TRUE(sperrenachher);
    EXPECT_FALSE(geraetezustand.dialoglaeuft);
    EXPECT_EQ(erster.gettxt(1), "haupt");
    EXPECT_EQ(zweiter.gettxt(1), "zweit");
}

}  // namespace

}  // namespace meldung_win32_test
