/*
 * Answers the core's questions about screen, formats, command line and mouse from plain fields
 * that a test can set beforehand. Requests such as messages, scroll bars and redraws are appended
 * to lists in call order, while beeps are only counted and of the cursor only the last is kept.
 * Window surfaces write back into this object when they are released, so it must outlive them.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/aufzeichnung.h"
#include "platform/system.h"

// Records what the core asked of the system; beenden throws so a test can
// watch a fatal exit without losing the process.
struct rbeendet {
    // The value given to beenden, for the catching test to compare.
    int code = 0;
};

// The arguments of one rollbalkensetzen call; the equality lets a test compare whole entries.
struct rrollbalkenaufruf {
    tfensterid fenster{};
    int hpos = 0, hbereich = 0, vpos = 0, vbereich = 0;
    friend bool operator==(const rrollbalkenaufruf&, const rrollbalkenaufruf&) = default;
};

struct rneuzeichnung {
    tfensterid fenster{};
    bool hintergrundloeschen = false;
    friend bool operator==(const rneuzeichnung&, const rneuzeichnung&) = default;
};

struct theadlesssystem : tsystem {
    int piepser = 0;
    // Starts at 0, which is also tmauszeiger::pfeil, so 0 alone does not show that a cursor was
    // set.
    int zeiger = 0;                            // the number of the last tmauszeiger
    std::vector<std::string> meldungen;        // "titel|text"
    rbildschirm masse{1280, 960, 1280, 960};
    int basisbreite = 8;
    int basishoehe = 16;
    std::string programm = "/kruv/kruv.exe";
    std::vector<std::string> parameter;
    std::string dezimaltrenner = ".";
    std::string tausendertrenner = ",";
    std::string zeitformat = "HH:mm:ss";
    std::string datumstrenner = ".";
    rrechteck client{0, 0, 800, 600};          // every window's client rectangle
    int zeigerx = 0, zeigery = 0;              // the mouse cursor, when known
    bool zeigerbekannt = false;
    std::vector<rrollbalkenaufruf> rollbalken;
    std::vector<rneuzeichnung> neuzeichnungen;
    std::vector<std::string> titel;

    void piepen() override { ++piepser; }
    void mauszeiger(tmauszeiger art) override { zeiger = static_cast<int>(art); }
    void einfachemeldung(std::string_view titel, std::string_view text) override;
    // What was drawn on window surfaces between paints, and how many of
    // them are still held.
    taufzeichnung fensterbild;
    // Each surface holds a reference to this count, raising it when made and lowering it when
    // destroyed; 0 means that all were released.
    int offeneflaechen = 0;
    // The drawing reaches fensterbild only when the surface is destroyed. Of two surfaces held at
    // once, the one released first comes first in the record.
    std::unique_ptr<tzeichenflaeche> fensterflaeche(tfensterid) override;
    // Questions noted as "titel|text", answered from the queue (then Cancel).
    std::vector<std::string> fragen;
    std::deque<tantwort> fragenantworten;
    tantwort janeinabbruch(tfensterid, std::string_view kopf, std::string_view text) override {
        fragen.push_back(std::string(kopf) + "|" + std::string(text));
        if (fragenantworten.empty()) {
            return tantwort::abbruch;
        }
        // Copied before pop_front, which destroys the element at the front.
        const tantwort a = fragenantworten.front();
        fragenantworten.pop_front();
        return a;
    }
    // Unlike a real process exit, the throw unwinds the stack, so destructors of the callers'
    // locals run on the way to the handler.
    [[noreturn]] void beenden(int code) override { throw rbeendet{code}; }
    rbildschirm bildschirm() override { return masse; }
    void dialogbasiseinheiten(int& breite, int& hoehe) override { breite = basisbreite; hoehe = basishoehe; }
    bool altesnt() override { return false; }
    std::string programmdatei() override { return programm; }
    std::vector<std::string> befehlszeile() override { return parameter; }
    bool zahlformat(std::string& dezimal, std::string& tausender) override {
        dezimal = dezimaltrenner;
        tausender = tausendertrenner;
        return true;
    }
    std::string langeszeitformat() override { return zeitformat; }
    std::string datumstrennzeichen() override { return datumstrenner; }
    rrechteck clientrechteck(tfensterid) override { return client; }
    // x and y are written even when the result is false, so a caller must go by the result and not
    // by changed coordinates.
    bool zeigerposition(tfensterid, int& x, int& y) override {
        x = zeigerx;
        y = zeigery;
        return zeigerbekannt;
    }
    void rollbalkensetzen(tfensterid fenster, int hpos, int hbereich, int vpos, int vbereich) override {
        // Repeated calls with equal values are kept as separate entries, so superfluous updates
        // show up in a test.
        rollbalken.push_back({fenster, hpos, hbereich, vpos, vbereich});
    }
    void neuzeichnen(tfensterid fenster, bool hintergrundloeschen) override {
        neuzeichnungen.push_back({fenster, hintergrundloeschen});
    }
    // Only the text is noted; titles of different windows share one list in call order.
    void titelsetzen(tfensterid, std::string_view text) override { titel.emplace_back(text); }
};
