/*
 * Win32 side of the input interface; it has no fields, so each call asks the system afresh.
 */
#pragma once
#include <windows.h>

#include "platform/eingabe.h"

struct twin32eingabe : teingabe {
    bool unten(ttaste taste) override;
    bool asynchronunten(ttaste taste) override;
    bool rechtemaustasteentnehmen(tfensterid fenster) override;
    void nachrichtenansehen(tfensterid fenster) override;
    int systemsprache() override;
};
