#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "drawing/editor/zeichnung.h"
#include "drawing/editor/zeichnungsumgebung.h"
#include "drawing/model/objektsatz.h"
#include "graphics/plot.h"
#include "platform/headless/dialoge.h"
#include "platform/headless/eingabe.h"
#include "platform/headless/oberflaeche.h"
#include "platform/headless/standarddialoge.h"
#include "tests/drawing/model/dialogsuche.h"
#include "tests/drawing/zeichnungshilfe.h"
#include "tests/graphics/blatt.h"

// A drawing driven event by event as the user drives it: mouse points with
// the keys held, the buttons of its tool window, commands, scripted
// dialogs. After every event it checks
//  - at most 30 undo and 30 redo steps, and every object's step bits name
//    steps that exist;
//  - es_ist_was_selektiert says whether an object is selected;
//  - a change of the objects (their file records) clears objektesave,
//    unless the event is a save or a load;
//  - the XOR figures drawn between gesteanfang and gestenende cancel:
//    every one is drawn an even number of times;
//  - the view's raster mode is not left on XOR: the next figure's switch
//    to XOR would be skipped on a fresh device context.
// Further events (the mouse tools, the editing commands, the files) are
// added with ereignis().

enum class tereignisart {
    aenderung,                                 // a change must clear objektesave
    sichernoderladen,                          // objektesave may be set again
};

class tzeichnungsablauf : public tblatttest {
protected:
    theadlesseingabe eingabe;
    theadlessdialoge dialoge;
    theadlessstandarddialoge standard;
    theadlessoberflaeche oberflaeche;
    tdienste eigene;
    std::unique_ptr<tdrwlet> d;
    std::vector<std::string> protokoll;        // the events run so far

    void SetUp() override {
        tblatttest::SetUp();
        zeichnungszustandzuruecksetzen();
        eigene.setze(&eingabe).setze(&dialoge).setze(&standard).setze(&oberflaeche);
        dialoge.messbar = false;
        // One world unit a pixel; y = 1000 - pixel row.
        zeichnungsansichteinrichten();
        d = std::make_unique<tdrwlet>("Ablauf", tfensterid{}, 3);
        zeichnungsweltsetzen(*d);
        d->show(0);  // with its tool window
        ASSERT_NE(d->werkzeugfenster().fenster, tfensterid{});
        vorher_ = objektabbild(*d);
    }
    void TearDown() override {
        d.reset();
        eigene.zuruecksetzen();
        zeichnungszustandzuruecksetzen();
        tblatttest::TearDown();
    }

    int px(double x) const { return d->weltzupixelx(x); }
    int py(double y) const { return d->weltzupixely(y); }

    // Runs one event with the keys held down, then checks the invariants.
    void ereignis(std::string_view name, const std::set<ttaste>& tasten, const std::function<void()>& tun,
                  tereignisart art = tereignisart::aenderung) {
        protokoll.emplace_back(name);
        eingabe.gedrueckt = tasten;
        tun();
        eingabe.gedrueckt.clear();
        invariantenpruefen(art);
    }

    // Objects a test put in directly are the starting point of the checks.
    void ausgangslage() { vorher_ = objektabbild(*d); }

    // The XOR figures from here to gestenende must cancel.
    void gesteanfang() { gestenbeginn_ = flaeche.liste.size(); }
    void gestenende() {
        ASSERT_NE(gestenbeginn_, keinegeste) << "gestenende without gesteanfang";
        const auto rest = offenexorfiguren(gestenbeginn_);
        EXPECT_TRUE(rest.empty()) << verlauf() << rest.size() << " XOR figures left on the view, first "
                                  << (rest.empty() ? std::string() : rest.front());
        gestenbeginn_ = keinegeste;
    }

    // The lines drawn in XOR mode from primitive beginn on that are drawn
    // an odd number of times, as "x1,y1-x2,y2".
    std::vector<std::string> offenexorfiguren(std::size_t beginn) const {
        std::map<std::tuple<int, int, int, int, int, int, int>, int> zahl;
        bool xoran = false;
        rcolor_ext farbe;
        int breite = 0;
        for (std::size_t i = 0; i < flaeche.liste.size(); ++i) {
            const auto& p = flaeche.liste[i];
            if (p.art == tprimitivart::rastermodus) {
                xoran = p.a == 1;
            } else if (p.art == tprimitivart::stift) {
                farbe = p.farbe;
                breite = p.a;
            } else if (p.art == tprimitivart::linie && xoran && i >= beginn) {
                // A line is the same figure in either direction.
                auto k = std::make_tuple(p.a, p.b, p.c, p.d, breite, farbe.r * 65536 + farbe.g * 256 + farbe.b, 0);
                if (std::make_pair(p.c, p.d) < std::make_pair(p.a, p.b)) {
                    k = std::make_tuple(p.c, p.d, p.a, p.b, breite, farbe.r * 65536 + farbe.g * 256 + farbe.b, 0);
                }
                ++zahl[k];
            }
        }
        std::vector<std::string> offen;
        for (const auto& [k, n] : zahl) {
            if (n % 2 != 0) {
                offen.push_back(std::to_string(std::get<0>(k)) + "," + std::to_string(std::get<1>(k)) + "-" +
                                std::to_string(std::get<2>(k)) + "," + std::to_string(std::get<3>(k)));
            }
        }
        return offen;
    }

    // The objects as a file holds them: deleted objects write nothing.
    static std::string objektabbild(const tdrwlet& z) {
        tzeilenschreiber f;
        for (int i = 0; i < z.objekte().count(); ++i) {
            mywrite(z.objekte().get(i), f);
        }
        return f.nehmen();
    }

    void invariantenpruefen(tereignisart art) {
        const auto& u = d->undoschritte();
        const auto& r = d->redoschritte();
        EXPECT_LE(u.count(), TUndoliste::maxschritte) << verlauf();
        EXPECT_LE(r.count(), TUndoliste::maxschritte) << verlauf();
        const auto maske = [](int n) { return n >= 31 ? -1 : static_cast<std::int32_t>((1u << n) - 1); };
        for (int i = 0; i < d->objekte().count(); ++i) {
            const auto& o = d->objekte().get(i);
            EXPECT_EQ(o.undonr & ~maske(u.count()), 0) << verlauf() << "object " << i << " undo bits " << o.undonr
                                                       << " with " << u.count() << " steps";
            EXPECT_EQ(o.redonr & ~maske(r.count()), 0) << verlauf() << "object " << i << " redo bits " << o.redonr
                                                       << " with " << r.count() << " steps";
        }
        EXPECT_EQ(d->getes_ist_was_selektiert(), d->etwasselektiert()) << verlauf();
        EXPECT_NE(geraetezustand.rastermodus, 3) << verlauf() << "the raster mode is left on XOR";
        const std::string jetzt = objektabbild(*d);
        if (jetzt != vorher_ && art != tereignisart::sichernoderladen) {
            EXPECT_FALSE(d->objektegesichert()) << verlauf() << "the objects changed, the drawing still counts as saved";
        }
        vorher_ = jetzt;
    }

    std::string verlauf() const {
        std::string s = "after";
        for (const auto& e : protokoll) {
            s += " " + e;
        }
        return s + ": ";
    }

    // ---- events over the drawing's core

    // The text dialog's controls, learnt from one run closed by the close box.
    const rdialoglauf& textdialoglauf() {
        if (!textlauf_) {
            dialoge.antworten.push_back(tdialogantwort().klick(2));
            bool a = false, l = false;
            (void)d->textdialog(true, 0, a, l, 1, 1);
            textlauf_ = std::make_unique<rdialoglauf>(dialoge.laeufe.back());
        }
        return *textlauf_;
    }

    // A click of the text tool on empty paper, the dialog filled and closed.
    void textneu(double x, double y, const std::string& text, const std::set<ttaste>& tasten = {}) {
        const rdialoglauf& l = textdialoglauf();
        ereignis("textneu", tasten, [&] {
            werkzeugwaehlen(DWLtext_);
            dialoge.antworten.push_back(
                tdialogantwort().text(id(l, "Schriftgröße [mm]:", 1), "5").text(id(l, ""), text).klick(id(l, "&OK")));
            (void)d->neuertext(px(x), py(y));
        });
    }

    // A click of the text tool: a text under it has its dialog closed by
    // the button knopf ("&fertig", "&löschen", "&Abbruch"), after the
    // field was typed anew when neu is given.
    void textbearbeiten(double x, double y, const std::string& knopf, const std::string& neu = {}) {
        ereignis("textbearbeiten", {}, [&] {
            werkzeugwaehlen(DWLtext_);
            if (d->textfinden(px(x), py(y), true)) {
                const rdialoglauf& l = textbearbeitenlauf(x, y);
                tdialogantwort a;
                if (!neu.empty()) {
                    a.text(textfeld_, neu);
                }
                dialoge.antworten.push_back(a.klick(id(l, knopf)));
            }
            (void)d->textfinden(px(x), py(y), false);
        });
    }

    // The delete under the cursor with the tool werkzeug.
    void loeschen(DWLtartcad werkzeug, double x, double y, const std::set<ttaste>& tasten = {}) {
        ereignis("loeschen", tasten, [&] {
            werkzeugwaehlen(werkzeug);
            (void)d->objektunterzeigerloeschen(px(x), py(y));
        });
    }

    // Picks change nothing.
    void waehlen(double x, double y) {
        ereignis("waehlen", {}, [&] {
            (void)d->liniefinden(px(x), py(y), true);
            (void)d->textfinden(px(x), py(y), true);
            (void)d->bildfinden(px(x), py(y));
        });
    }

    // The special tool's line from (x1, y1) to (x2, y2) completed: figure
    // 1 north arrow, 2..4 staffs, 5 foundation.
    void figur(int art, double x1, double y1, double x2, double y2, const std::set<ttaste>& tasten = {}) {
        if (d->getartcad() != DWLspezial_ || d->werkzeug().spezial.welchespezialfunktion() != art) {
            ereignis("spezialwerkzeug" + std::to_string(art), {}, [&] { spezialwerkzeug(art); });
            ASSERT_EQ(d->getartcad(), DWLspezial_);
            ASSERT_EQ(d->werkzeug().spezial.welchespezialfunktion(), art);
        }
        gesteanfang();
        ereignis("figur" + std::to_string(art), tasten, [&] {
            tzeichnungsprobe::maus(*d).xmaus1 = px(x1);
            tzeichnungsprobe::maus(*d).ymaus1 = py(y1);
            tzeichnungsprobe::maus(*d).xmaus2 = px(x2);
            tzeichnungsprobe::maus(*d).ymaus2 = py(y2);
            d->zeichenaktionabschliessen();
        });
        gestenende();
    }

    // A click on button id (101..145) of the drawing's tool window.
    void knopf(int id) { ASSERT_TRUE(oberflaeche.klicken(d->werkzeugfenster().fenster, id)) << "no button " << id; }

    // The tool's button of the tool window clicked.
    void werkzeugwaehlen(DWLtartcad werkzeug) {
        const std::map<DWLtartcad, int> knoepfe = {
            {DWLbewegen_, 101}, {DWLknotmove_, 102}, {DWLsololinie_, 110}, {DWLxlinie_, 111},
            {DWLylinie_, 112},  {DWLrechteck_, 117}, {DWLkreis_, 118},     {DWLtext_, 121},
        };
        const auto k = knoepfe.find(werkzeug);
        ASSERT_NE(k, knoepfe.end()) << "no button of tool " << werkzeug;
        knopf(k->second);
    }

    // The special tool's button with figure art chosen in its dialogs and
    // the figure's dialog confirmed: 1 north arrow, 2..4 the staff of kind
    // "beliebig", "horizontal", "vertikal", 5 foundation.
    void spezialwerkzeug(int art) {
        const rdialoglauf& w = spezialdialoglauf(0);
        const rdialoglauf& f = spezialdialoglauf(art);
        tdialogantwort figurdialog;
        if (art >= 2 && art <= 4) {
            figurdialog.auswahl(id(f, "beliebig"), art - 2);
        }
        dialoge.antworten.push_back(tdialogantwort().klick(id(w, art == 1   ? "&Nordpfeil"
                                                                 : art == 5 ? "&Fundament"
                                                                            : "&Messlatte")));
        dialoge.antworten.push_back(figurdialog.klick(id(f, "&OK")));
        knopf(142);
    }

    // A command of the program: its prologue ends the drawing's actions.
    void befehl() {
        ereignis("befehl", {}, [&] { d->setzeundo(false); });
    }

    // Undo and redo through their buttons of the tool window.
    void rueckgaengig() {
        ereignis("rueckgaengig", {}, [&] { knopf(108); });
    }
    void wiederholen() {
        ereignis("wiederholen", {}, [&] { knopf(109); });
    }

private:
    static constexpr std::size_t keinegeste = static_cast<std::size_t>(-1);
    std::size_t gestenbeginn_ = keinegeste;
    std::string vorher_;
    std::unique_ptr<rdialoglauf> textlauf_;
    std::unique_ptr<rdialoglauf> bearbeitenlauf_;
    int textfeld_ = 0;                         // the text's field in the edit dialog
    std::map<int, rdialoglauf> spezialdialoge_;

    // The controls of the special functions' choice (art 0) and of the
    // dialog of figure art, learnt once from runs closed by the close box
    // (nothing chosen, nothing changed).
    const rdialoglauf& spezialdialoglauf(int art) {
        const int dialog = art >= 2 && art <= 4 ? 2 : art;
        if (!spezialdialoge_.contains(dialog)) {
            if (dialog == 0) {
                dialoge.antworten.push_back(tdialogantwort().klick(2));
            } else {
                const rdialoglauf& w = spezialdialoglauf(0);
                const char* wahl = dialog == 1 ? "&Nordpfeil" : dialog == 5 ? "&Fundament" : "&Messlatte";
                dialoge.antworten.push_back(tdialogantwort().klick(id(w, wahl)));
                dialoge.antworten.push_back(tdialogantwort().klick(2));
            }
            EXPECT_FALSE(d->spezialfunktionendialog());
            spezialdialoge_[dialog] = dialoge.laeufe.back();
        }
        return spezialdialoge_.at(dialog);
    }

    // The edit dialog's controls, learnt once from a run closed by the
    // close box (no change, no undo step).
    const rdialoglauf& textbearbeitenlauf(double x, double y) {
        if (!bearbeitenlauf_) {
            const std::string text =
                tzeichnungsprobe::objekte(*d).get(d->maus().akttext - 1).texte->s_s_t.substr(0, 200);
            dialoge.antworten.push_back(tdialogantwort().klick(2));
            (void)d->textfinden(px(x), py(y), false);
            bearbeitenlauf_ = std::make_unique<rdialoglauf>(dialoge.laeufe.back());
            textfeld_ = id(*bearbeitenlauf_, text);
        }
        return *bearbeitenlauf_;
    }
};
