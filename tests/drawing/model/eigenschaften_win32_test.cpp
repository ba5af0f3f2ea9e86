/*
 * Runs the same property dialogs, and the positioning dialog of a picture, as real Windows
 * dialogs. These calls are modal and do not return until the dialog closes, so each test first
 * gives a tfernbedienung a list of steps; its timer then plays them one at a time while the
 * dialog's message loop runs. The steps find controls by their visible text, type, save a picture
 * and click a button. After the call returns, the test compares the record and checks that the
 * script itself closed the dialog.
 */
#include "drawing/model/eigenschaften.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/geraet.h"
#include "drawing/model/bittmap.h"
#include "drawing/model/symbolliste.h"
#include "platform/plattform.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"
#include "tests/dialoglage_win32.h"
#include "tests/dienste.h"
#include "tests/testdaten.h"

namespace eigenschaften_win32_test {

namespace {

// The buffer starts out zeroed, so a window without text gives an empty string. Texts longer than
// 511 characters are cut.
std::wstring fenstertext(HWND w) {
    wchar_t puffer[512] = {};
    GetWindowTextW(w, puffer, 512);
    return puffer;
}

// The control of the dialog whose text is text.
HWND steuerelement(HWND dlg, const std::wstring& text) {
    struct rsuche {
        const std::wstring* text;
        // Stays null when no control matches, which the callers check before they type.
        HWND fund;
    } s{&text, nullptr};
    // The callback has to be a plain function pointer, so the lambda captures nothing and gets its
    // search data through the LPARAM. EnumChildWindows finishes before it returns, so a pointer to
    // the local s is enough.
    EnumChildWindows(
        dlg,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* z = reinterpret_cast<rsuche*>(lp);
            if (fenstertext(w) == *z->text) {
                z->fund = w;
                // Returning FALSE ends the enumeration, so the first match wins if two controls
                // carry the same text.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.fund;
}

// Types into an edit field as the keyboard would: all selected, then one
// character message per character.
void tippen(HWND feld, const std::wstring& text) {
    SetFocus(feld);
    SendMessageW(feld, EM_SETSEL, 0, -1);
    // Backspace removes the selected old content first, so typing an empty text leaves an empty
    // field.
    SendMessageW(feld, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) {
        SendMessageW(feld, WM_CHAR, c, 0);
    }
}

// The click is posted, not sent: the step returns first and the dialog's own loop handles the
// click afterwards, so the dialog does not close from within the timer callback.
void klicken(HWND knopf) {
    PostMessageW(knopf, BM_CLICK, 0, 0);
}

// What a user finds cut, hidden or left empty in the dialog, each text in
// its control's own font (tests/dialoglage_win32.h).
std::vector<std::string> lagefehler(HWND dlg) { return dialoglagewin32::lagefehler(dlg); }

// Adds one failure per finding and lets the test go on, so all faults of a layout are reported
// together.
void melden(const std::vector<std::string>& fehler) {
    for (const auto& t : fehler) {
        ADD_FAILURE() << t;
    }
}

// Plays the user from a thread timer, which the modal loop dispatches: one
// step per tick while a dialog of the builder is open.
class tfernbedienung {
public:
    // The timer belongs to no window and its callback gets no pointer of its own, so the object
    // makes itself known through aktiv_. Only one may exist at a time. It has to be created before
    // the dialog call, which then blocks the test.
    tfernbedienung() {
        aktiv_ = this;
        timer_ = SetTimer(nullptr, 0, 60, tick);
    }
    ~tfernbedienung() {
        KillTimer(nullptr, timer_);
        aktiv_ = nullptr;
    }
    // A copy would stop the same timer a second time in its destructor.
    tfernbedienung(const tfernbedienung&) = delete;
    tfernbedienung& operator=(const tfernbedienung&) = delete;
    // Must be filled before the dialog opens; each step receives the handle of the open dialog.
    std::vector<std::function<void(HWND)>> schritte;
    bool abgebrochen = false;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        tfernbedienung* f = aktiv_;
        const HWND dlg = fensterhandle(hauptdialog.gethhwnd());
        // Ticks that come before the dialog is up, or after it has closed, are ignored and use up
        // no step.
        if (f == nullptr || dlg == nullptr || !IsWindowVisible(dlg)) {
            return;
        }
        if (f->naechster_ < f->schritte.size()) {
            // The index moves on before the step runs. If a step dispatches messages and another
            // tick arrives meanwhile, the same step is not played twice.
            f->schritte[f->naechster_++](dlg);
        } else if (++f->leerlauf_ > 100) {
            f->abgebrochen = true;  // a dialog the script did not close must not hang the test
            EndDialog(dlg, 999);
        }
    }
    static inline tfernbedienung* aktiv_ = nullptr;
    UINT_PTR timer_ = 0;
    std::size_t naechster_ = 0;
    // Counts the ticks after the last step. At 60 ms each, the limit of 100 lets a dialog stay
    // open for about six seconds before it is ended.
    int leerlauf_ = 0;
};

// Provides the real Windows services and a visible window that acts as the owner of the dialogs.
class eigenschaftenwin32 : public ::testing::Test {
protected:
    twin32dialoge dialoge;
    twin32system system;
    tdienste dienste;
    HWND ansicht = nullptr;
    void SetUp() override {
        dienste.setze(&system).setze(&dialoge);
        geraetezustandzuruecksetzen();
        ucollecruecksetzen();
        ansicht = CreateWindowExW(0, L"STATIC", L"Ansicht", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        // The tests pass this id on as the parent window, so it must be set after the reset of the
        // device state above, which would otherwise wipe it.
        geraetezustand.ansichtfenster = fensterid(ansicht);
    }
    void TearDown() override {
        DestroyWindow(ansicht);
        geraetezustandzuruecksetzen();
        ucollecruecksetzen();
        dienste.zuruecksetzen();
    }
};

// A square with side 10. The second point is (10,0), the one the point test changes, and the third
// has x = 10 as well.
std::unique_ptr<tobjekt_drwlet> polygon() {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_poly_;
    o->polyg = std::make_unique<tpolygon_drwlet>();
    o->polyg->pyg.add(0, 0);
    o->polyg->pyg.add(10, 0);
    o->polyg->pyg.add(10, 10);
    o->polyg->pyg.add(0, 10);
    return o;
}

// The point dialog through DialogBoxIndirectParamW: a value typed into the
// second point's x and confirmed is stored; typed and cancelled, nothing.
TEST_F(eigenschaftenwin32, polygonpunkte) {
    auto p = polygon();
    {
        // The block limits the life of the remote control, so its timer is gone before the second
        // one below registers itself.
        tfernbedienung f;
        f.schritte.push_back([](HWND dlg) {
            const HWND marke = steuerelement(dlg, L"2");
            // An assertion inside a step leaves only that step. The later steps still run, so the
            // dialog is closed even when the label is missing.
            ASSERT_NE(marke, nullptr);
            // The x field has the control id that follows the one of its number label.
            tippen(GetDlgItem(dlg, GetDlgCtrlID(marke) + 1), L"12.5");
        });
        f.schritte.push_back([](HWND dlg) { dialoglagewin32::bildablegen(dlg, "polygonpunkte.bmp"); });
        f.schritte.push_back([](HWND dlg) { klicken(steuerelement(dlg, L"&OK")); });
        p->polygonkoordinatendialog("[m]", "[m]");
        EXPECT_FALSE(f.abgebrochen);
    }
    EXPECT_EQ(p->polyg->pyg.getxwert(2), 12.5);
    EXPECT_EQ(p->polyg->pyg.getxwert(3), 10);
    {
        tfernbedienung f;
        f.schritte.push_back([](HWND dlg) {
            const HWND marke = steuerelement(dlg, L"2");
            ASSERT_NE(marke, nullptr);
            tippen(GetDlgItem(dlg, GetDlgCtrlID(marke) + 1), L"99");
        });
        f.schritte.push_back([](HWND dlg) { klicken(steuerelement(dlg, L"&Abbruch")); });
        p->polygonkoordinatendialog("[m]", "[m]");
        EXPECT_FALSE(f.abgebrochen);
    }
    // Still the value from the first run, so the 99 was dropped with Abbruch.
    EXPECT_EQ(p->polyg->pyg.getxwert(2), 12.5);
}

// The line dialog in date mode shows the dates as texts; a date typed and
// confirmed becomes the day number.
TEST_F(eigenschaftenwin32, liniendatum) {
    auto o = std::make_unique<tobjekt_drwlet>();
    o->art = tcollecart::cl_linie_;
    o->linie = std::make_unique<tlinie_drwlet>();
    o->linie->x1 = 45351.5;
    o->linie->x2 = 45352;
    o->linie->y2 = 3;
    std::wstring gezeigt;
    tfernbedienung f;
    f.schritte.push_back([&](HWND dlg) {
        const HWND marke = steuerelement(dlg, L"x1:");
        ASSERT_NE(marke, nullptr);
        // The shown text is read before anything is typed and is compared after the dialog has
        // closed.
        gezeigt = fenstertext(GetDlgItem(dlg, GetDlgCtrlID(marke) + 1));
        dialoglagewin32::bildablegen(dlg, "liniendatum.bmp");
        tippen(GetDlgItem(dlg, GetDlgCtrlID(marke) + 1), L"1.3.2024 06:00");
    });
    f.schritte.push_back([](HWND dlg) { klicken(steuerelement(dlg, L"&OK")); });
    bool loeschen = false, alsstandard = false, getstandard = false, inpolywand = false;
    std::int32_t hinvor = 0;
    // The last argument, 5, turns on the date mode; the other tests here pass 0 for it.
    EXPECT_TRUE(o->edit(geraetezustand.ansichtfenster, "[d]", "[m]", 1, loeschen, alsstandard, getstandard, inpolywand,
                        hinvor, 5));
    EXPECT_FALSE(f.abgebrochen);
    EXPECT_EQ(gezeigt, L"29.02.2024 12:00:00");
    // 1 March 2024 is day 45352 and six hours are a quarter of a day. The value was typed without
    // leading zeros and without seconds.
    EXPECT_EQ(o->linie->x1, 45352.25);
    EXPECT_EQ(o->linie->y2, 3);
}

// Each kind's dialog opens on the screen, polygons and Bezier curves also
// with symbol hatches, and Abbruch leaves the record as it was, also after
// a value was typed.
TEST_F(eigenschaftenwin32, jededialogartabbruch) {
    std::vector<std::pair<const char*, std::unique_ptr<tobjekt_drwlet>>> objekte;
    // Each object is stored with the name of the bitmap its dialog is saved under; the name also
    // marks the object in failure messages.
    for (const auto& [name, tuep] : {std::pair{"linie.bmp", 0}, std::pair{"rechteck.bmp", 1}}) {
        auto o = std::make_unique<tobjekt_drwlet>();
        o->art = tcollecart::cl_linie_;
        o->linie = std::make_unique<tlinie_drwlet>();
        o->linie->x2 = 5;
        o->linie->y2 = 3;
        o->linie->tuep = tuep;
        objekte.emplace_back(name, std::move(o));
    }
    auto kreis = std::make_unique<tobjekt_drwlet>();
    kreis->art = tcollecart::cl_linie_;
    kreis->linie = std::make_unique<tlinie_drwlet>();
    kreis->linie->x2 = 5;
    kreis->linie->tuep = 4;
    objekte.emplace_back("kreis.bmp", std::move(kreis));
    auto text = std::make_unique<tobjekt_drwlet>();
    text->art = tcollecart::cl_text_;
    text->texte = std::make_unique<ttexte_drwlet>();
    text->texte->s_s_t = "Brunnen 1";
    objekte.emplace_back("text.bmp", std::move(text));
    objekte.emplace_back("polygon.bmp", polygon());
    auto bez = std::make_unique<tobjekt_drwlet>();
    bez->art = tcollecart::cl_bezier_;
    bez->bezier = std::make_unique<tbezier_drwlet>();
    bez->bezier->xy = {0, 10, 20, 30, 0, 5, 5, 0};
    objekte.emplace_back("bezier.bmp", std::move(bez));
    // Symbol hatches: the library's names in their list.
    struct tsymbole {
        tsymbole() {
            for (const char* n : {"Kies", "Sand, schluffig", "Ton", "Auffüllung (Bauschutt)"}) {
                (void)symbolliste.addsymbol({n, {}});
            }
        }
        // The symbol list is global, so the entries are cleared when the test ends, also if it is
        // left early.
        ~tsymbole() { symbolliste.Clear(); }
    } symbole;
    auto symbolpolygon = polygon();
    symbolpolygon->polyg->schraffieren = 4;
    symbolpolygon->polyg->symbolnr = 4;
    objekte.emplace_back("polygonsymbole.bmp", std::move(symbolpolygon));
    auto symbolbezier = std::make_unique<tobjekt_drwlet>();
    symbolbezier->art = tcollecart::cl_bezier_;
    symbolbezier->bezier = std::make_unique<tbezier_drwlet>();
    symbolbezier->bezier->xy = {0, 10, 20, 30, 0, 5, 5, 0};
    symbolbezier->bezier->bezschraffieren = 5;
    symbolbezier->bezier->symbolnr = 2;
    objekte.emplace_back("beziersymbole.bmp", std::move(symbolbezier));
    for (auto& [bild, o] : objekte) {
        SCOPED_TRACE(bild);
        // The parts of a record are held by pointers, so each existing part is copied by value.
        // Sharing them would make the comparison below compare an object with itself.
        const auto vorher = std::make_unique<tobjekt_drwlet>();
        vorher->art = o->art;
        if (o->linie)
            vorher->linie = std::make_unique<tlinie_drwlet>(*o->linie);
        if (o->texte)
            vorher->texte = std::make_unique<ttexte_drwlet>(*o->texte);
        if (o->polyg)
            vorher->polyg = std::make_unique<tpolygon_drwlet>(*o->polyg);
        if (o->bezier)
            vorher->bezier = std::make_unique<tbezier_drwlet>(*o->bezier);
        tfernbedienung f;
        // A structured binding cannot be captured by a lambda before C++20, so the name gets a
        // variable of its own.
        const char* name = bild;
        // Filled in advance, so that a step which never ran is reported as a fault instead of
        // passing as an empty list.
        std::vector<std::string> fehler{"nicht gelaufen"};
        f.schritte.push_back([name, &fehler](HWND dlg) {
            dialoglagewin32::bildablegen(dlg, name);
            fehler = lagefehler(dlg);
            const HWND breite = steuerelement(dlg, L"Stiftbreite [mm]:");
            // Dialogs without this label are simply cancelled with nothing typed.
            if (breite != nullptr) {
                tippen(GetDlgItem(dlg, GetDlgCtrlID(breite) + 1), L"3");
            }
        });
        f.schritte.push_back([](HWND dlg) { klicken(steuerelement(dlg, L"&Abbruch")); });
        bool loeschen = false, alsstandard = false, getstandard = false, inpolywand = false;
        std::int32_t hinvor = 0;
        EXPECT_FALSE(o->edit(geraetezustand.ansichtfenster, "[m]", "[m]", 1, loeschen, alsstandard, getstandard,
                             inpolywand, hinvor, 0));
        EXPECT_FALSE(f.abgebrochen);
        EXPECT_TRUE(objektegleich(*o, *vorher));
        // Reported after the dialog has closed, since the findings were only collected while it
        // was open.
        melden(fehler);
    }
}

// The positioning dialog of a placed picture, a wide one and a tall one
// (whose height-to-width ratio, 125.000000, has more digits): every control inside the
// dialog, none over another; a typed place and width are taken.
TEST_F(eigenschaftenwin32, bildpositionieren) {
    for (const char* datei : {"muster.png", "hochschmal.pgm"}) {
        SCOPED_TRACE(datei);
        tbittmap b("*");
        ASSERT_TRUE(b.ladedatei(testdaten() + "/bilder/" + datei, 1, 100));
        // Place and size are set to known values, so each one can be told apart afterwards.
        b.rx = 10;
        b.ry = 30;
        b.rb = 20;
        b.rh = 12;
        tfernbedienung f;
        std::vector<std::string> fehler{"nicht gelaufen"};
        const std::string bild = std::string("bildpositionieren_") + datei + ".bmp";
        // The references to fehler and bild stay valid because positioniere does not return before
        // the dialog is closed.
        f.schritte.push_back([&fehler, &bild](HWND dlg) {
            dialoglagewin32::bildablegen(dlg, bild);
            fehler = lagefehler(dlg);
            const HWND x = steuerelement(dlg, L"x (links):");
            const HWND breite = steuerelement(dlg, L"Breite:");
            ASSERT_NE(x, nullptr);
            ASSERT_NE(breite, nullptr);
            tippen(GetDlgItem(dlg, GetDlgCtrlID(x) + 1), L"25");
            tippen(GetDlgItem(dlg, GetDlgCtrlID(breite) + 1), L"40");
        });
        f.schritte.push_back([](HWND dlg) { klicken(steuerelement(dlg, L"&OK")); });
        std::int32_t hinvor = 0;
        EXPECT_TRUE(b.positioniere(hinvor, 0, geraetezustand.ansichtfenster));
        EXPECT_FALSE(f.abgebrochen);
        melden(fehler);
        EXPECT_EQ(b.rx, 25);
        // y was not typed and must keep its 30, while x and the width take the new values.
        EXPECT_EQ(b.ry, 30);
        EXPECT_EQ(b.rb, 40);
    }
}

}  // namespace

}  // namespace eigenschaften_win32_test
