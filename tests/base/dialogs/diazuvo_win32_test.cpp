/*
 * Drives real Win32 dialogs made by both dialog builders and checks what the builders hand back. A
 * test adds controls to the builder, queues steps in the remote control and calls doit, which
 * blocks in the modal loop while a thread timer runs one step per tick against the live window.
 * After doit returns, the test reads the builder's values and the variables its steps captured.
 * The remote control has to exist before doit is called, because nothing else would close the
 * dialog. The last test bypasses the builders and passes raw dialog templates to the platform
 * layer.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/diaxalu.h"
#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "platform/plattform.h"
#include "tests/dienste.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"

namespace diazuvo_win32_test {

namespace {

// Items are numbered from 1 in the order they are added, and their controls carry that number plus
// 100: item 8 is control 108.
constexpr int id(int nr) { return nr + 100; }


std::wstring fenstertext(HWND w) {
    wchar_t puffer[512] = {};
    // Copies at most 511 characters plus the terminator; longer text is cut. The zeroed buffer
    // makes a window without text yield an empty string.
    GetWindowTextW(w, puffer, 512);
    return puffer;
}

std::wstring klassenname(HWND w) {
    wchar_t puffer[64] = {};
    GetClassNameW(w, puffer, 64);
    return puffer;
}

// A message box the dialog opened: its caption and its texts.
struct rmeldung {
    std::wstring titel;
    std::wstring text;
};

// Closes the first message box owned by the dialog; false when there is none.
bool meldungschliessen(HWND dlg, rmeldung& m) {
    // The callback is a lambda without captures, as a Win32 callback must be, so input and result
    // travel through this struct in the LPARAM.
    struct rsuche { HWND dlg; HWND box; } s{dlg, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<rsuche*>(lp);
            // #32770 is the window class of Windows dialogs, message boxes included. The owner
            // test picks the box that belongs to this very window.
            if (w != z->dlg && GetWindow(w, GW_OWNER) == z->dlg && klassenname(w) == L"#32770") {
                z->box = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    if (s.box == nullptr) {
        return false;
    }
    m.titel = fenstertext(s.box);
    // The texts of all static children are appended to m.text without clearing it first, so the
    // caller has to pass an empty record.
    EnumChildWindows(
        s.box,
        [](HWND w, LPARAM lp) -> BOOL {
            if (lstrcmpiW(klassenname(w).c_str(), L"Static") == 0) {
                reinterpret_cast<std::wstring*>(lp)->append(fenstertext(w));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&m.text));
    // Posted, not sent: the box closes only once its own loop runs again, after this step has
    // returned. Timer messages come after posted ones, so the box gets this command before the
    // next tick.
    PostMessageW(s.box, WM_COMMAND, IDOK, 0);
    return true;
}

// Plays the user from a thread timer, which the dialog's modal loop (and a
// message box's) dispatches. Each tick runs the next step; a step that opens
// a message box lets the following steps run inside its loop.
class tfernbedienung {
public:
    explicit tfernbedienung(tdialogbauer& d) : d_(d) {
        aktiv_ = this;
        // Without a window the timer belongs to the thread and Windows picks its id, so the
        // returned value must be kept for KillTimer.
        timer_ = SetTimer(nullptr, 0, 40, tick);
    }
    ~tfernbedienung() {
        KillTimer(nullptr, timer_);
        aktiv_ = nullptr;
    }
    // A copy would share the timer id, and the destructor of either object would stop the timer
    // for both.
    tfernbedienung(const tfernbedienung&) = delete;
    tfernbedienung& operator=(const tfernbedienung&) = delete;

    // The steps mostly capture locals by reference, so those locals must live until doit has
    // returned.
    std::vector<std::function<void(HWND)>> schritte;
    bool abgebrochen = false;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        tfernbedienung* f = aktiv_;
        // KillTimer does not remove a tick that is already queued; such a late one ends here.
        if (f == nullptr) {
            return;
        }
        const HWND dlg = fensterhandle(f->d_.gethhwnd());
        // As long as the builder has no window, a tick passes without using up a step.
        if (dlg == nullptr) {
            return;
        }
        if (f->naechster_ < f->schritte.size()) {
            // The index moves on before the step runs. A step that opens a message box does not
            // return until the box closes, and the ticks in between re-enter this function; they
            // would otherwise start the same step again.
            const size_t n = f->naechster_++;
            f->schritte[n](dlg);
        } else if (++f->leerlauf_ > 100) {
            // Watchdog: a dialog the script did not close must not hang the test.
            rmeldung m;
            // Reached at the 101st tick after the last step, roughly four seconds at 40 ms. The
            // box goes first, since it runs a loop nested inside the dialog's. The counter is not
            // reset, so each further tick tries again until the dialog is gone.
            meldungschliessen(dlg, m);
            f->abgebrochen = true;
            EndDialog(dlg, 999);
        }
    }
    // A timer callback has no parameter for user data, so the tick finds its object here. Only one
    // instance may live at a time: a second would take over the ticks of the first.
    static inline tfernbedienung* aktiv_ = nullptr;
    tdialogbauer& d_;
    UINT_PTR timer_ = 0;
    size_t naechster_ = 0;
    int leerlauf_ = 0;
};

// Every test runs on both builder configurations: false the first builder,
// true the reduced second one.
class diazuvowin32 : public ::testing::TestWithParam<bool> {
protected:
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    std::unique_ptr<tdialogbauer> d;
    void SetUp() override {
        // The services are members of the fixture and are passed as pointers, so they outlive the
        // dialog that the test body runs.
        dienste.setze(&system).setze(&dialoge);
        if (GetParam()) {
            d = std::make_unique<tdiaxalu>();
        } else {
            d = std::make_unique<tdiazuvo>();
        }
        d->init(tfensterid{}, "Test", 1);
    }
    void TearDown() override { dienste.zuruecksetzen(); }
};

// The click is sent, so this returns only after the dialog has handled it. If the click opens a
// message box, the call stays in here until that box is closed.
void klicken(HWND dlg, int nr) { SendMessageW(GetDlgItem(dlg, id(nr)), BM_CLICK, 0, 0); }

// The first step compares the fresh controls with a table, the second changes values as a user
// would, and the third presses OK. The values are read back only after the dialog has closed.
TEST_P(diazuvowin32, jedeartwirdeinsteuerelementundwertekommenzurueck) {
    d->add(40, 80, "Text", 1, 1);                               // 1
    d->add(200, 80, "12", 2, 1);                                // 2
    d->add(320, 80, "1.5", 3, 1);                               // 3
    d->addlang(440, 80, "abc", 4, 10, 20, 1);                   // 4
    d->add(40, 120, "an", 5, 1);                                // 5
    d->add(200, 120, "aus", 6, 1);                              // 6
    d->add(40, 440, "Abbruch", 7, 1);                           // 7
    d->add(160, 440, "OK", 8, 1);                               // 8
    d->add(280, 440, "Weiter", 9, 1);                           // 9
    d->addfarbbutton(40, 170, "Farbe", 1, "xxxx", 255, 0, 0, 1);   // 10, label 11
    d->add(40, 220, "xxxxxxxx", 20, 1);                         // 12
    d->add(200, 220, "xx", 21, 1);                              // 13
    d->addlistbox(40, 300, "a|b|c|", 100, 80, 2, 1);            // 14
    d->addcombo(200, 300, "x|y|", 100, 100, 1, 1);              // 15
    d->addcomboedit(360, 300, "1|2|", 100, 100, 2, 2, 1);       // 16
    d->addinfomessage(400, 440, "Info", "Hallo", 1);            // 17
    d->add(40, 260, "weg", 6, 1);                               // 18
    d->setzeaktiv(18, false);
    d->addtooltiptxt(2, "Eine ganze Zahl", 1);
    d->addumrahmung({.links = 40, .oben = 80, .zeichen = 60, .unten = 130}, "Rahmen", 1);  // id 119

    // A null text skips the text comparison, and a kreuz of -1 skips the check mark; 0 and 1 are
    // the expected states.
    struct rsoll { int nr; const wchar_t* klasse; const wchar_t* text; bool frei; int kreuz; };
    const rsoll soll[] = {
        {1, L"Static", L"Text", true, -1},  {2, L"Edit", L"12", true, -1},      {3, L"Edit", L"1.5", true, -1},
        {4, L"Edit", L"abc", true, -1},     {5, L"Button", L" an", true, 1},     {6, L"Button", L" aus", true, 0},
        {7, L"Button", L"Abbruch", true, -1}, {8, L"Button", L"OK", true, -1},   {9, L"Button", L"Weiter", true, -1},
        {10, L"Static", L"", true, -1},     {11, L"Static", L"Farbe", true, -1}, {12, L"ScrollBar", nullptr, true, -1},
        {13, L"ScrollBar", nullptr, true, -1}, {14, L"ListBox", nullptr, true, -1}, {15, L"ComboBox", L"x", true, -1},
        {16, L"ComboBox", L"2", true, -1},  {17, L"Button", L"Info", true, -1},  {18, L"Button", L" weg", false, 0},
        {-81, L"Button", L" Rahmen ", true, -1},   // a frame's id is anz + 1
    };
    COLORREF farbpunkt = 0;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) {
        for (const rsoll& s : soll) {
            SCOPED_TRACE(s.nr);
            const HWND c = GetDlgItem(dlg, id(s.nr));
            // A fatal failure leaves only this lambda. The later steps still run, so the dialog is
            // closed all the same.
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(lstrcmpiW(klassenname(c).c_str(), s.klasse), 0) << klassenname(c).size();
            if (s.text != nullptr) {
                EXPECT_EQ(fenstertext(c), s.text);
            }
            EXPECT_EQ(IsWindowEnabled(c) != FALSE, s.frei);
            if (s.kreuz >= 0) {
                EXPECT_EQ(IsDlgButtonChecked(dlg, id(s.nr)), static_cast<UINT>(s.kreuz));
            }
        }
        // Each entry ends with a bar, so "a|b|c|" makes three. The builder counts selections from
        // 1 and Windows from 0: the preselected 2 appears as index 1.
        EXPECT_EQ(SendDlgItemMessageW(dlg, id(14), LB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(SendDlgItemMessageW(dlg, id(14), LB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(SendDlgItemMessageW(dlg, id(16), CB_GETCOUNT, 0, 0), 2);
        // The colour field is painted into the dialog beside its zero-size control.
        RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        RECT r{};
        // The control's rectangle only marks the place, so the pixel is taken 12 to the right and
        // 12 below its corner. GetDC works in client coordinates, hence the conversion from screen
        // coordinates.
        GetWindowRect(GetDlgItem(dlg, id(10)), &r);
        POINT p{r.left + 12, r.top + 12};
        ScreenToClient(dlg, &p);
        const HDC dc = GetDC(dlg);
        farbpunkt = GetPixel(dc, p.x, p.y);
        ReleaseDC(dlg, dc);
    });
    f.schritte.push_back([&](HWND dlg) {
        SetDlgItemTextW(dlg, id(2), L"123");
        // A decimal comma is accepted too; getdoub returns 2.5 for it.
        SetDlgItemTextW(dlg, id(3), L"2,5");
        SetDlgItemTextW(dlg, id(4), L"neu");
        // Index 2 in the list comes back as 3 from getlistcombosel, and index 1 in the combo box
        // as 2 from getcombo.
        SendDlgItemMessageW(dlg, id(14), LB_SETCURSEL, 2, 0);
        SendDlgItemMessageW(dlg, id(15), CB_SETCURSEL, 1, 0);
        klicken(dlg, 6);                                        // auto check box: ticks itself
    });
    f.schritte.push_back([&](HWND dlg) { klicken(dlg, 8); });
    EXPECT_EQ(d->doit(false), 8);
    EXPECT_FALSE(f.abgebrochen);
    EXPECT_EQ(farbpunkt, RGB(255, 0, 0));
    std::int32_t i = 0;
    d->getint(2, i);
    EXPECT_EQ(i, 123);
    double x = 0;
    d->getdoub(3, x);
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(d->gettxt(4), "neu");
    EXPECT_TRUE(d->getbool(5));
    EXPECT_TRUE(d->getbool(6));
    EXPECT_EQ(d->getlistcombosel(14), 3);
    EXPECT_EQ(d->getcombo(15), 2);
    EXPECT_EQ(d->a[16].stri, "2");
    EXPECT_TRUE(d->wasgeaendert());
    EXPECT_EQ(d->gethhwnd(), tfensterid{});
}

// The integer field refuses 40000, as its message names 32767 as a bound. OK must then show the
// message and leave the dialog open with the field still editable.
TEST_P(diazuvowin32, falscherwertzeigtmeldungunddialogbleibtoffen) {
    d->add(40, 80, "0", 2, 1);
    d->add(40, 120, "OK", 8, 1);
    rmeldung m;
    bool gefunden = false, nochoffen = false;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) {
        SetDlgItemTextW(dlg, id(1), L"40000");
        klicken(dlg, 2);                                        // the next step runs inside the message box
    });
    // Runs while the click of the first step is still waiting inside the message box. Closing the
    // box lets that click return.
    f.schritte.push_back([&](HWND dlg) { gefunden = meldungschliessen(dlg, m); });
    f.schritte.push_back([&](HWND dlg) {
        nochoffen = IsWindowVisible(dlg) != FALSE;
        SetDlgItemTextW(dlg, id(1), L"-5");
        klicken(dlg, 2);
    });
    EXPECT_EQ(d->doit(false), 2);
    EXPECT_FALSE(f.abgebrochen);
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(nochoffen);
    EXPECT_EQ(m.titel, L"Ganze Zahl");
    EXPECT_NE(m.text.find(L"Eingabefehler in Eingabebox Nr. 1!"), std::wstring::npos);
    EXPECT_NE(m.text.find(L"32767"), std::wstring::npos);
    std::int32_t i = 0;
    d->getint(1, i);
    EXPECT_EQ(i, -5);
}

// OK is pressed three times. The first two presses each replace one formula by its result and keep
// the dialog open; the third finds plain numbers and closes it.
TEST_P(diazuvowin32, formelwirdersetztunderstdaszweiteokschliesst) {
    d->add(40, 80, "0", 2, 1);
    d->add(40, 120, "1.0", 3, 1);
    d->add(40, 160, "OK", 8, 1);
    std::wstring ganz, reell;
    bool offen = false;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) {
        SetDlgItemTextW(dlg, id(1), L"2*(3+4)");
        klicken(dlg, 3);
    });
    f.schritte.push_back([&](HWND dlg) {
        SetDlgItemTextW(dlg, id(2), L"1/4");
        klicken(dlg, 3);
    });
    f.schritte.push_back([&](HWND dlg) {
        offen = IsWindowVisible(dlg) != FALSE;
        ganz = fenstertext(GetDlgItem(dlg, id(1)));
        reell = fenstertext(GetDlgItem(dlg, id(2)));
        klicken(dlg, 3);
    });
    EXPECT_EQ(d->doit(false), 3);
    EXPECT_FALSE(f.abgebrochen);
    EXPECT_TRUE(offen);
    EXPECT_EQ(ganz, L"14");
    // 1/4 is 0.25 and the field shows one decimal, so either rounding direction and either decimal
    // sign is accepted.
    EXPECT_TRUE(reell == L"0.3" || reell == L"0,3" || reell == L"0.2" || reell == L"0,2") << reell.size();
    std::int32_t i = 0;
    d->getint(1, i);
    EXPECT_EQ(i, 14);
}

TEST_P(diazuvowin32, schliessfeldundradiogruppe) {
    d->add(40, 80, "a", 5, 1);
    d->add(40, 100, "b", 6, 1);
    d->add(40, 140, "OK", 8, 1);
    // Makes items 1 and 2 exclusive. Item 1 starts ticked, so clicking item 2 has to clear it.
    d->nureiner(1, 1, 1, 2);
    // Both start with the opposite of the expected result, so a step that never ran makes the test
    // fail.
    bool a = true, b = false;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) { klicken(dlg, 2); });
    f.schritte.push_back([&](HWND dlg) {
        a = IsDlgButtonChecked(dlg, id(1)) == BST_CHECKED;
        b = IsDlgButtonChecked(dlg, id(2)) == BST_CHECKED;
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);              // Escape / close box
    });
    // Without an Abbruch button the close box yields 1, which is also the number of the first
    // check box. The flag keincancelbutton tells that a cancel took place.
    EXPECT_EQ(d->doit(false), 1);
    EXPECT_TRUE(d->keincancelbutton);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST_P(diazuvowin32, pfeiltastebewegtdenfokusimraster) {
    // Places items 1 and 2 in the upper row and 3 and 4 in the lower one. With two columns, the
    // down key moves from item 1 to item 3.
    for (int i = 0; i < 4; ++i) d->add(40 + 100 * (i % 2), 80 + 40 * (i / 2), "1", 2, 1);
    d->add(40, 200, "Abbruch", 7, 1);
    d->defdeltaedit(1, 4, 2);
    HWND fokus = nullptr, erwartet = nullptr;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) {
        SetFocus(GetDlgItem(dlg, id(1)));
        SendMessageW(GetDlgItem(dlg, id(1)), WM_KEYDOWN, VK_DOWN, 0);
        fokus = GetFocus();
        erwartet = GetDlgItem(dlg, id(3));
    });
    f.schritte.push_back([&](HWND dlg) { klicken(dlg, 5); });
    EXPECT_EQ(d->doit(false), 5);
    EXPECT_EQ(fokus, erwartet);
}

TEST_P(diazuvowin32, infoknopfmeldunggehoertdemrahmenfenster) {
    const HWND rahmen = CreateWindowExW(0, L"STATIC", L"Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                        nullptr, GetModuleHandleW(nullptr), nullptr);
    // Checked before the global main window is replaced, so leaving here needs no restoring.
    ASSERT_NE(rahmen, nullptr);
    const tfensterid alt = geraetezustand.hauptfenster;
    geraetezustand.hauptfenster = fensterid(rahmen);
    d->addinfomessage(40, 80, "Info", "Hallo", 1);
    d->add(40, 120, "Ende", 7, 1);
    rmeldung m;
    bool beimrahmen = false, beimdialog = true;
    tfernbedienung f(*d);
    f.schritte.push_back([&](HWND dlg) { klicken(dlg, 1); });
    f.schritte.push_back([&](HWND dlg) {
        // The dialog is searched first and must own no box; the second search finds the box at the
        // frame window and closes it, which lets the modal loop continue.
        rmeldung keine;
        beimdialog = meldungschliessen(dlg, keine);
        beimrahmen = meldungschliessen(rahmen, m);
    });
    f.schritte.push_back([&](HWND dlg) { klicken(dlg, 2); });
    EXPECT_EQ(d->doit(false), 2);
    // The global is restored before the window is destroyed, so it does not keep a dead handle for
    // later tests.
    geraetezustand.hauptfenster = alt;
    DestroyWindow(rahmen);
    EXPECT_FALSE(f.abgebrochen);
    EXPECT_TRUE(beimrahmen);
    EXPECT_FALSE(beimdialog);
    EXPECT_EQ(m.text, L"Hallo");
}

// Handlers that do nothing, enough for a dialog that is expected to fail on creation.
struct tleererablauf : tdialogablauf {
    void beiinit(tdialogsteuerung&) override {}
    bool beibefehl(tdialogsteuerung&, int) override { return false; }
    void beitaste(tdialogsteuerung&, int, tdialogtaste, bool) override {}
    void beirechtsklick(tdialogsteuerung&) override {}
    void beimalen(tdialogsteuerung&) override {}
};

TEST_P(diazuvowin32, nichterzeugterdialogisteinfehlschlag) {
    // One control of a class nobody registered: the dialog cannot be created.
    std::vector<std::uint8_t> v;
    // Appends the low byte first, as the binary template requires: 0x0102 becomes 02, 01.
    const auto wort = [&](std::uint16_t w) { v.push_back(static_cast<std::uint8_t>(w)); v.push_back(static_cast<std::uint8_t>(w >> 8)); };
    const auto dwort = [&](std::uint32_t w) { wort(static_cast<std::uint16_t>(w)); wort(static_cast<std::uint16_t>(w >> 16)); };
    // The header holds two style values, a count of one control, position and size, then empty
    // menu, class and title. That is 24 bytes, already a multiple of the four that a control entry
    // must be aligned to.
    dwort(0x80C00000); dwort(0); wort(1); wort(0); wort(0); wort(100); wort(50); wort(0); wort(0); wort(0);
    while (v.size() % 4) v.push_back(0);
    dwort(0x50000000); dwort(0); wort(5); wort(5); wort(40); wort(10); wort(101);
    for (char c : std::string("keineklasse")) wort(static_cast<std::uint8_t>(c));
    // Ends the class name, then gives an empty control title and no creation data.
    wort(0); wort(0); wort(0);
    tleererablauf ablauf;
    EXPECT_EQ(dialoge.ausfuehren(v, tfensterid{}, ablauf), dialognichterzeugt);
    // An empty template has to report the same result as one that Windows rejects.
    EXPECT_EQ(dialoge.ausfuehren({}, tfensterid{}, ablauf), dialognichterzeugt);
}

INSTANTIATE_TEST_SUITE_P(beidebauer, diazuvowin32, ::testing::Values(false, true));

}  // namespace

}  // namespace diazuvo_win32_test
