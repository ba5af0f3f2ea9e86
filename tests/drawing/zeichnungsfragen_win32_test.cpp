#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "platform/headless/eingabe.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/system.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

namespace zeichnungsfragen_win32_test {

// The drawing's questions as Windows shows them: the message box of a
// hidden layer and the multiply dialog with its refusals, each answered by
// a hook the moment its window becomes active.

namespace {

std::wstring text(HWND w) {
    std::wstring t(static_cast<std::size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
    t.resize(static_cast<std::size_t>(GetWindowTextW(w, t.data(), static_cast<int>(t.size()))));
    return t;
}

std::wstring klasse(HWND w) {
    wchar_t k[64] = {};
    GetClassNameW(w, k, 64);
    return k;
}

std::vector<HWND> kinder(HWND dialog) {
    std::vector<HWND> k;
    EnumChildWindows(
        dialog,
        [](HWND w, LPARAM lp) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&k));
    return k;
}

// A window the hook met: its caption, its static texts and its fields.
struct rfenster {
    std::wstring titel, texte;
    std::vector<std::wstring> felder;
};

// The hook: every dialog of this thread, when it first becomes active, is
// recorded and handed to the answer, which posts what the user would do.
struct thaken {
    std::vector<rfenster> gesehen;
    std::function<void(HWND, const rfenster&)> antwort;

    bool abgelaufen = false;

    thaken() {
        aktiv_ = this;
        haken_ = SetWindowsHookExW(WH_CBT, cbt, nullptr, GetCurrentThreadId());
        wache_ = SetTimer(nullptr, 0, 15000, notbremse);
    }
    ~thaken() {
        KillTimer(nullptr, wache_);
        UnhookWindowsHookEx(haken_);
        aktiv_ = nullptr;
    }
    thaken(const thaken&) = delete;
    thaken& operator=(const thaken&) = delete;
    bool da() const { return haken_ != nullptr; }

private:
    static LRESULT CALLBACK cbt(int code, WPARAM wp, LPARAM lp) noexcept {
        HWND w = reinterpret_cast<HWND>(wp);
        if (code == HCBT_ACTIVATE && aktiv_ != nullptr && klasse(w) == L"#32770" &&
            GetPropW(w, L"kruvbeantwortet") == nullptr) {
            SetPropW(w, L"kruvbeantwortet", reinterpret_cast<HANDLE>(1));
            rfenster f;
            f.titel = text(w);
            for (HWND k : kinder(w)) {
                if (klasse(k) == L"Edit") {
                    f.felder.push_back(text(k));
                } else if (klasse(k) == L"Static") {
                    f.texte += text(k) + L"|";
                }
            }
            aktiv_->gesehen.push_back(f);
            if (aktiv_->antwort) {
                aktiv_->antwort(w, f);
            }
        }
        if (code == HCBT_DESTROYWND) {
            RemovePropW(w, L"kruvbeantwortet");
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }
    // A dialog the answer left open is ended, so that no test hangs.
    static void CALLBACK notbremse(HWND, UINT, UINT_PTR, DWORD) {
        HWND w = GetActiveWindow();
        if (aktiv_ != nullptr && w != nullptr && klasse(w) == L"#32770") {
            aktiv_->abgelaufen = true;
            EndDialog(w, IDCANCEL);
        }
    }
    static inline thaken* aktiv_ = nullptr;
    HHOOK haken_ = nullptr;
    UINT_PTR wache_ = 0;
};

// The button whose text without '&' starts with anfang, pressed.
void knopf(HWND dialog, const std::wstring& anfang) {
    for (HWND k : kinder(dialog)) {
        std::wstring t;
        for (wchar_t c : text(k)) {
            if (c != L'&') {
                t += c;
            }
        }
        if (klasse(k) == L"Button" && t.rfind(anfang, 0) == 0) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(k), BN_CLICKED), reinterpret_cast<LPARAM>(k));
            return;
        }
    }
    PostMessageW(dialog, WM_CLOSE, 0, 0);      // no such button: the test fails on what it sees
}

// The fields of the dialog, in order, given the texts.
void eintragen(HWND dialog, const std::vector<std::wstring>& werte) {
    std::size_t i = 0;
    for (HWND k : kinder(dialog)) {
        if (klasse(k) == L"Edit" && i < werte.size()) {
            SetWindowTextW(k, werte[i++].c_str());
        }
    }
}

std::wstring ohneblanks(const std::wstring& s) {
    const std::size_t a = s.find_first_not_of(L' ');
    return a == std::wstring::npos ? std::wstring() : s.substr(a, s.find_last_not_of(L' ') - a + 1);
}

class zeichnungsfragen : public tblatttest {
protected:
    twin32dialoge dialoge;
    twin32system system;
    theadlesseingabe eingabe;
    tzeichnungsumgebung umgebung;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&dialoge).setze(&system).setze(&eingabe).setze(zeichnungsumgebung, &umgebung);
        zeichnungsansichteinrichten();
        d = std::make_unique<tdrwlet>("Fragen", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        d->show(0);
        ucollec.statusbarfeld = 4;
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }
};

// F11 and F12 move the drawing layer up and down, wrapping; onto a hidden
// layer Windows asks in a message box: "Ja" shows the layer and moves
// there, "Nein" and the cancel button stay.
TEST_F(zeichnungsfragen, ausgeblendeteebene) {
    constexpr int f11 = 0x7A, f12 = 0x7B;
    const struct {
        const char* name;
        int taste, von, versteckt, antwort, nach;
        bool gefragt;
    } faelle[] = {
        {"up, yes", f11, 1, 2, IDYES, 2, true},
        {"up, no", f11, 1, 2, IDNO, 1, true},
        {"up, cancel", f11, 1, 2, IDCANCEL, 1, true},
        {"down across the first, yes", f12, 1, 20, IDYES, 20, true},
        {"up across the last, no", f11, 20, 1, IDNO, 20, true},
        {"onto a shown layer", f12, 5, 7, IDNO, 4, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::int32_t bits = tdrwlet::allebits & ~(1 << (f.versteckt - 1));
        d->set_drwlet_ebenen_darstellen_bits(bits);
        d->zeichenebenesetzen(f.von);
        thaken h;
        ASSERT_TRUE(h.da());
        h.antwort = [&](HWND w, const rfenster&) { PostMessageW(w, WM_COMMAND, static_cast<WPARAM>(f.antwort), 0); };
        (void)d->wmkeydown(f.taste, 4);
        EXPECT_EQ(d->aktzeichenebene(), f.nach);
        EXPECT_EQ(ucollec.aktzeichenebene, f.nach);
        if (!f.gefragt) {
            EXPECT_TRUE(h.gesehen.empty());
            EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), bits);
            continue;
        }
        EXPECT_FALSE(h.abgelaufen);
        ASSERT_EQ(h.gesehen.size(), 1u);
        EXPECT_EQ(h.gesehen[0].titel, L"Hinweis");
        EXPECT_NE(h.gesehen[0].texte.find(L"Ebene " + std::to_wstring(f.versteckt) + L" ist ausgeblendet"),
                  std::wstring::npos);
        EXPECT_NE(h.gesehen[0].texte.find(L"Ebene einblenden?"), std::wstring::npos);
        EXPECT_EQ(d->get_drwlet_ebenen_darstellen_bits(), f.antwort == IDYES ? tdrwlet::allebits : bits);
    }
}

// The multiply dialog refuses 0 and 1001 with a message and comes again
// with 1 and 1000; a valid count then makes that many copies, each
// shifted once more, taken back by one undo. Cancelled, nothing changes.
TEST_F(zeichnungsfragen, vervielfaeltigenmitfalscheranzahl) {
    const struct {
        const char* name;
        const wchar_t* falsch;
        const wchar_t* meldung;
        const wchar_t* wieder;
    } faelle[] = {{"zero", L"0", L"Anzahl <= 0 !", L"1"}, {"too many", L"1001", L"Anzahl > 1000 !", L"1000"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tzeichnungsprobe::objekte(*d).Clear();
        tzeichnungsprobe::undo(*d).Clear();
        tzeichnungsprobe::redo(*d).Clear();
        const int i = testlinie(*d, 10, 20, 30, 40);
        d->setzeartcad(DWLbewegen_);
        tzeichnungsprobe::objekte(*d).get(i).janein = 1;
        d->setes_ist_was_selektiert(true);
        thaken h;
        ASSERT_TRUE(h.da());
        h.antwort = [&](HWND w, const rfenster&) {
            switch (h.gesehen.size()) {
            case 1: eintragen(w, {f.falsch}); knopf(w, L"OK"); break;
            case 2: knopf(w, L"OK"); break;
            case 3: eintragen(w, {L"2", L"5", L"-3"}); knopf(w, L"OK"); break;
            default: knopf(w, L"Abbruch"); break;
            }
        };
        ASSERT_TRUE(d->werkzeugbefehl(130));
        EXPECT_FALSE(h.abgelaufen);
        ASSERT_EQ(h.gesehen.size(), 3u);
        EXPECT_EQ(h.gesehen[0].titel, L"Objekte vervielfältigen");
        EXPECT_EQ(h.gesehen[1].titel, L"Fehler");
        EXPECT_NE(h.gesehen[1].texte.find(f.meldung), std::wstring::npos);
        EXPECT_EQ(h.gesehen[2].titel, L"Objekte vervielfältigen");
        ASSERT_FALSE(h.gesehen[2].felder.empty());
        EXPECT_EQ(ohneblanks(h.gesehen[2].felder[0]), f.wieder);

        ASSERT_EQ(d->objekte().count(), 3);
        for (int k = 1; k <= 2; ++k) {
            const auto& l = *d->objekte().get(k).linie;
            EXPECT_DOUBLE_EQ(l.x1, 10 + 5 * k);
            EXPECT_DOUBLE_EQ(l.y1, 20 - 3 * k);
            EXPECT_DOUBLE_EQ(l.x2, 30 + 5 * k);
            EXPECT_DOUBLE_EQ(l.y2, 40 - 3 * k);
        }
        ASSERT_TRUE(d->werkzeugbefehl(108));
        int da = 0;
        for (int k = 0; k < d->objekte().count(); ++k) {
            da += tzeichnungsprobe::objekte(*d).get(k).geloescht ? 0 : 1;
        }
        EXPECT_EQ(da, 1) << "one undo takes back every copy";
    }

    // Cancelled: no copy, no undo step.
    tzeichnungsprobe::objekte(*d).get(0).janein = 1;
    d->setes_ist_was_selektiert(true);
    const int vorher = d->objekte().count(), schritte = d->undoschritte().count();
    thaken h;
    h.antwort = [](HWND w, const rfenster&) { knopf(w, L"Abbruch"); };
    EXPECT_FALSE(d->werkzeugbefehl(130));
    EXPECT_EQ(h.gesehen.size(), 1u);
    EXPECT_EQ(d->objekte().count(), vorher);
    EXPECT_EQ(d->undoschritte().count(), schritte);
}

}  // namespace

}  // namespace zeichnungsfragen_win32_test
