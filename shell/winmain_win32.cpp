/*
 * Windows entry point that runs hauptprogramm and returns its result as the exit code.
 */
#include <windows.h>

#include "shell/hauptprogramm.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return hauptprogramm();
}
