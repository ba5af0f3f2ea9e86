#pragma once

// The program's body: window classes, frame and view, message loop.
// Returns the exit code carried by WM_QUIT.
int hauptprogramm();
