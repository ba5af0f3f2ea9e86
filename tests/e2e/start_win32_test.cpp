/*
 * Starts kruv.exe from the test binary's own folder, waits for its window and caption, then closes
 * it and expects exit code 0. The process id from CreateProcessW ties the window to this run, so
 * another instance's frame is passed over. The waits for window, caption and exit have limits.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace start_win32_test {

namespace {

std::wstring programmpfad() {
    wchar_t puffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, puffer, MAX_PATH);
    std::wstring p(puffer, n);
    // The + 1 keeps the separator: C:\b\test.exe gives C:\b\kruv.exe. Without one, npos + 1 wraps
    // to 0 and leaves the bare name.
    return p.substr(0, p.find_last_of(L"\\/") + 1) + L"kruv.exe";
}

// The first visible top-level window of the class that belongs to the process.
HWND wartenauffenster(const wchar_t* klasse, DWORD pid, int millisekunden) {
    for (int t = 0; t < millisekunden; t += 100) {
        HWND w = nullptr;
        // Passing the previous w resumes the search behind it; a null w starts again at the top.
        while ((w = FindWindowExW(nullptr, w, klasse, nullptr)) != nullptr) {
            DWORD p = 0;
            GetWindowThreadProcessId(w, &p);
            if (p == pid && IsWindowVisible(w)) {
                return w;
            }
        }
        Sleep(100);
    }
    return nullptr;
}

TEST(programmstart, zeigtrahmenundendetbeimschliessen) {
    // The quotes keep a path with spaces in one piece, as CreateProcessW gets no separate
    // application name.
    std::wstring befehl = L"\"" + programmpfad() + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    HWND rahmen = wartenauffenster(L"Kruv", pi.dwProcessId, 30000);
    ASSERT_NE(rahmen, nullptr);
    // Created as "Kruv"; the first paint names the program while no file is loaded.
    wchar_t titel[64] = {};
    for (int t = 0; t < 30000; t += 100) {
        GetWindowTextW(rahmen, titel, 64);
        if (wcscmp(titel, L"QOR-KRUV") == 0) {
            break;
        }
        Sleep(100);
    }
    EXPECT_STREQ(titel, L"QOR-KRUV");
    EXPECT_NE(FindWindowExW(rahmen, nullptr, L"AKRUV", nullptr), nullptr);

    PostMessageW(rahmen, WM_CLOSE, 0, 0);
    const DWORD warten = WaitForSingleObject(pi.hProcess, 30000);
    if (warten != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
    }
    EXPECT_EQ(warten, WAIT_OBJECT_0);
    // A nonzero start value makes the check below fail if no exit code is delivered.
    DWORD code = 1234;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

}  // namespace

}  // namespace start_win32_test
