#pragma once
#include <string>

#include "drawing/model/dxf.h"

// The user's side of a DXF import: the settings dialog, the file choice, the
// cancel window while the file is read, and the messages.

// The file proposed to the open dialog; the last one chosen.
struct rdxfdateiwahl {
    std::string name, pfad;
    rdxfdateiwahl();
};

// The settings dialog, which comes back after each colour choice and after a
// refused value; false when it was cancelled. Each round that is not
// cancelled stores its fields in e.
[[nodiscard]] bool dxfeinstellungendialog(rdxfeinstellungen& e);

// Settings dialog, file choice, reading under the cancel window and the
// report; false when the dialog or the file choice was cancelled or the file
// could not be opened (told to the user).
bool dxfdialoglesen(tdxf& d, rdxfdateiwahl& wahl);
