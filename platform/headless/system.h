#pragma once
#include "platform/system.h"

// Records what the core asked of the system; beenden throws so a test can
// watch a fatal exit without losing the process.
struct rbeendet {
    int code = 0;
};

struct theadlesssystem : tsystem {
    int piepser = 0;
    int zeiger = 0;
    std::vector<std::string> meldungen;        // "titel|text"
    rbildschirm masse{1280, 960};
    int basisbreite = 8;
    int basishoehe = 16;
    std::string programm = "/kruv/kruv.exe";
    std::vector<std::string> parameter;
    std::string dezimaltrenner = ".";
    std::string tausendertrenner = ",";

    void piepen() override { ++piepser; }
    void mauszeiger(int art) override { zeiger = art; }
    void einfachemeldung(std::string_view titel, std::string_view text) override;
    [[noreturn]] void beenden(int code) override { throw rbeendet{code}; }
    rbildschirm bildschirm() override { return masse; }
    void dialogbasiseinheiten(int& breite, int& hoehe) override { breite = basisbreite; hoehe = basishoehe; }
    bool altesnt() override { return false; }
    std::string programmdatei() override { return programm; }
    std::vector<std::string> befehlszeile() override { return parameter; }
    void zahlformat(std::string& dezimal, std::string& tausender) override {
        dezimal = dezimaltrenner;
        tausender = tausendertrenner;
    }
};
