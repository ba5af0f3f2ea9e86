#pragma once

#include "platform/fensterid.h"

// Keyboard state, the view's message queue and the input language.
enum class ttaste { shift, linkeshift, rechteshift, strg, alt, x, y };

struct teingabe {
    teingabe() = default;
    teingabe(const teingabe&) = delete;
    teingabe& operator=(const teingabe&) = delete;
    virtual ~teingabe() = default;

    virtual bool unten(ttaste taste) = 0;              // key state of the current message
    virtual bool asynchronunten(ttaste taste) = 0;     // key state at the moment of the call
    // Takes a pending right-button press of the window out of the queue;
    // true when there was one.
    virtual bool rechtemaustasteentnehmen(tfensterid fenster) = 0;
    virtual void nachrichtenansehen(tfensterid fenster) = 0;   // peeks the window's queue, removes nothing
    virtual int systemsprache() = 0;                   // default language identifier, -1 unknown
};
