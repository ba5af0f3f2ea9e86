/*
 * Declares the Windows opener for documents and web pages, which keeps no state between calls.
 */
#pragma once
#include <windows.h>

#include "platform/shelloeffnen.h"

// ShellExecuteW with the "open" action.
struct twin32shelloeffnen : tshelloeffnen {
    toeffnenergebnis handbuchoeffnen(tfensterid besitzer, std::string_view pdfdatei) override;
    void webseiteoeffnen(tfensterid besitzer, twebseite seite) override;
};
