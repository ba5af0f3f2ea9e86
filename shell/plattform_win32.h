#pragma once
#include "platform/fensterid.h"

// Installs the real Win32 services into the platform seam (once, at start).
void win32plattforminstallieren();
// The clipboard is opened for the frame window once it exists.
void zwischenablagefuerrahmen(tfensterid rahmen);
