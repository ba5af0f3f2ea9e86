#pragma once
#include "platform/system.h"

struct twin32system : tsystem {
    void piepen() override;
    void mauszeiger(int art) override;
    void einfachemeldung(std::string_view titel, std::string_view text) override;
    [[noreturn]] void beenden(int code) override;
    rbildschirm bildschirm() override;
    void dialogbasiseinheiten(int& breite, int& hoehe) override;
    bool altesnt() override;
    std::string programmdatei() override;
    std::vector<std::string> befehlszeile() override;
    void zahlformat(std::string& dezimaltrenner, std::string& tausendertrenner) override;
};
