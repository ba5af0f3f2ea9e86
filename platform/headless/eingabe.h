#pragma once
#include <set>

#include "platform/eingabe.h"

// Keys held down are in gedrueckt (the same set answers both key-state
// questions); rechteklicks counts pending right-button presses of the view.
struct theadlesseingabe : teingabe {
    std::set<ttaste> gedrueckt;
    int rechteklicks = 0;
    int angesehen = 0;                         // calls of nachrichtenansehen
    int sprache = 1031;

    bool unten(ttaste taste) override { return gedrueckt.count(taste) != 0; }
    bool asynchronunten(ttaste taste) override { return gedrueckt.count(taste) != 0; }
    bool rechtemaustasteentnehmen(tfensterid fenster) override;
    void nachrichtenansehen(tfensterid) override { ++angesehen; }
    int systemsprache() override { return sprache; }
};
