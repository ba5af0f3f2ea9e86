#pragma once

// Installs the real Win32 services into the platform seam (once, at start).
void win32plattforminstallieren();
