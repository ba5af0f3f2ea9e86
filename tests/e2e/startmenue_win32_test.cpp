#include <windows.h>

#include <gtest/gtest.h>
// GetProcessMemoryInfo of kernel32 (K32...), no psapi library to link.
#define PSAPI_VERSION 2
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <psapi.h>
#include <string>
#include <vector>

#include "tests/e2e/menueplan_win32.h"
#include "tests/e2e/treiber_win32.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace startmenue_win32_test {

namespace {

using uhr = std::chrono::steady_clock;

double sekunden(uhr::time_point a, uhr::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The moment the view's picture last changed before it stayed the same for
// ruhe seconds: shots every 40 ms, so the figure carries no waiting of its
// own beyond one shot.
uhr::time_point bildfertig(HWND ansicht, double ruhe, int millisekunden) {
    rbild alt = bildschirmfoto(ansicht);
    auto zuletzt = uhr::now();
    const auto ende = zuletzt + std::chrono::milliseconds(millisekunden);
    while (uhr::now() < ende) {
        Sleep(40);
        rbild neu = bildschirmfoto(ansicht);
        const auto jetzt = uhr::now();
        if (neu.pixel != alt.pixel) {
            zuletzt = jetzt;
            alt = std::move(neu);
        } else if (sekunden(zuletzt, jetzt) >= ruhe) {
            break;
        }
    }
    return zuletzt;
}

// The frame of the process, polled every 5 ms.
HWND rahmenfinden(DWORD pid, int millisekunden) {
    const auto ende = uhr::now() + std::chrono::milliseconds(millisekunden);
    while (uhr::now() < ende) {
        HWND w = nullptr;
        while ((w = FindWindowExW(nullptr, w, L"Kruv", nullptr)) != nullptr) {
            DWORD p = 0;
            GetWindowThreadProcessId(w, &p);
            if (p == pid && IsWindowVisible(w)) {
                return w;
            }
        }
        Sleep(5);
    }
    return nullptr;
}

// The visible menu popup of the thread, null when none.
HWND popupvon(DWORD faden) {
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, L"#32768", nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(w, nullptr) == faden && IsWindowVisible(w)) {
            return w;
        }
    }
    return nullptr;
}

struct rmenuezeit {
    double auf = -1, zu = -1;  // seconds until shown, until gone and the window quiet
};

// Opens popup nr of the frame's bar as Alt and its letter do
// (SC_KEYMENU), waits until it shows, closes it and waits until it and
// the repaint under it are through.
rmenuezeit popupmessen(HWND rahmen, HWND inhalt, wchar_t buchstabe) {
    const DWORD faden = GetWindowThreadProcessId(rahmen, nullptr);
    rmenuezeit z;
    const auto a = uhr::now();
    PostMessageW(rahmen, WM_SYSCOMMAND, SC_KEYMENU, buchstabe);
    HWND popup = nullptr;
    while (!(popup = popupvon(faden)) && sekunden(a, uhr::now()) < 30) {
        Sleep(1);
    }
    if (!popup) {
        return z;
    }
    z.auf = sekunden(a, uhr::now());
    Sleep(200);
    const auto b = uhr::now();
    PostMessageW(rahmen, WM_CANCELMODE, 0, 0);
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    while (popupvon(faden) && sekunden(b, uhr::now()) < 30) {
        Sleep(1);
    }
    // The window under the popup painted again: its message queue is
    // through once a message sent to it returns.
    DWORD_PTR r = 0;
    SendMessageTimeoutW(inhalt, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &r);
    z.zu = sekunden(b, uhr::now());
    return z;
}

// The letters after '&' of the bar's popups, their titles and items ("" a
// separator): the flow menu as the program builds it (Wine keeps a menu
// in its process, so another process cannot read it), with the recent
// files after the first popup.
struct rleiste {
    std::vector<wchar_t> buchstaben;
    std::vector<std::wstring> titel;
    std::vector<std::vector<std::wstring>> eintraege;
};

rleiste leistebauen(std::int32_t systemart, const std::vector<std::string>& dateien) {
    rleiste l;
    for (const rmenuepopupliste& p : stroemungsmenue(systemart, dateien)) {
        const auto amp = p.titel.find(L'&');
        l.buchstaben.push_back(amp != std::wstring::npos && amp + 1 < p.titel.size() ? p.titel[amp + 1] : p.titel[0]);
        l.titel.push_back(p.titel);
        l.eintraege.push_back(p.eintraege);
    }
    return l;
}

// A plain window of our own with a menu bar of the same popups, item for
// item, on a thread of its own.
struct rschlicht {
    const rleiste* leiste = nullptr;
    HWND fenster = nullptr;
    HANDLE bereit = nullptr;
};

LRESULT CALLBACK schlichtproc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}

DWORD WINAPI schlichtfaden(void* p) {
    auto& s = *static_cast<rschlicht*>(p);
    WNDCLASSW k{};
    k.lpfnWndProc = schlichtproc;
    k.hInstance = GetModuleHandleW(nullptr);
    k.lpszClassName = L"KruvSchlicht";
    k.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&k);
    HMENU leiste = CreateMenu();
    for (std::size_t i = 0; i < s.leiste->titel.size(); ++i) {
        HMENU popup = CreatePopupMenu();
        int nummer = 100 * static_cast<int>(i + 1);
        for (const auto& e : s.leiste->eintraege[i]) {
            AppendMenuW(popup, e.empty() ? MF_SEPARATOR : MF_STRING, static_cast<UINT_PTR>(++nummer), e.c_str());
        }
        AppendMenuW(leiste, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), s.leiste->titel[i].c_str());
    }
    s.fenster = CreateWindowExW(0, L"KruvSchlicht", L"Schlicht", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280, 1000,
                                nullptr, leiste, k.hInstance, nullptr);
    ShowWindow(s.fenster, SW_SHOWMAXIMIZED);
    UpdateWindow(s.fenster);
    SetEvent(s.bereit);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

struct rstart {
    double rahmen = -1, geladen = -1, bild = -1;
};

// Starts the program with datei and times its frame, the file's name in
// the caption, and the first picture done; leaves it running in p.
rstart startmessen(tprogramm& p, const std::string& datei) {
    rstart s;
    const auto t0 = uhr::now();
    HWND rahmen = rahmenfinden(p.pid(), 600000);
    if (!rahmen) {
        return s;
    }
    s.rahmen = sekunden(t0, uhr::now());
    const std::string name = datei.substr(datei.find_last_of("\\/") + 1);
    if (!wartetitel(rahmen, breitertext(name), 600000)) {
        return s;
    }
    s.geladen = sekunden(t0, uhr::now());
    (void)p.rahmen(1000);
    s.bild = sekunden(t0, bildfertig(p.ansicht(), 1.5, 600000));
    return s;
}

// The working set of the process, its peak and now, in bytes.
struct rspeicher {
    double spitze = -1, jetzt = -1;
};
rspeicher speichervon(HANDLE prozess) {
    PROCESS_MEMORY_COUNTERS z{};
    z.cb = sizeof z;
    if (!GetProcessMemoryInfo(prozess, &z, sizeof z)) {
        return {};
    }
    return {static_cast<double>(z.PeakWorkingSetSize), static_cast<double>(z.WorkingSetSize)};
}

// Start to first picture and the menu popups under Wine, on the file
// KRUV_VOLL names (a full-capacity well of the sample generator): against
// the same program started with a tiny file, that file's load in a running
// program, and a plain menu of the same items; also a capacity mesh without
// steps (the maxima over all times and the time index then cost nothing).
// Prints the times, asserts nothing about them.
TEST(messung, startundmenues) {
    const char* voll = std::getenv("KRUV_VOLL");
    if (!voll) {
        GTEST_SKIP() << "KRUV_VOLL names no file";
    }
    const std::string datei = voll;
    const std::string ordner = tempordner() + "kruv_startmenue\\";
    std::filesystem::create_directories(std::filesystem::path(breitertext(ordner)));
    const std::string klein = ordner + "klein.kvr", stationaer = ordner + "stationaer.kvr";
    rbeispielvorgabe v;
    ASSERT_TRUE(beispieldateischreiben(v, klein));
    v.systemart = 1;
    v.nx = 375;
    v.ny = 300;
    v.feld = 1;
    ASSERT_TRUE(beispieldateischreiben(v, stationaer));

    // The tiny file: start, then the capacity file loaded in the running program.
    rstart kl;
    rspeicher kleinspeicher;
    double laden = -1, ladenbild = -1;
    {
        tprogramm p(L"\"" + breitertext(klein) + L"\"");
        ASSERT_TRUE(p.laeuft());
        kl = startmessen(p, klein);
        ASSERT_GT(kl.bild, 0);
        kleinspeicher = speichervon(p.prozess());
        HWND rahmen = p.rahmen(1000);
        PostMessageW(rahmen, WM_COMMAND, 101, 0);
        HWND dlg = p.dialog(L"", 30000);
        ASSERT_NE(dlg, nullptr);
        HWND feld = GetDlgItem(dlg, 0x47C) ? GetDlgItem(dlg, 0x47C) : GetDlgItem(dlg, 0x480);
        ASSERT_NE(feld, nullptr);
        SendMessageW(feld, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(breitertext(datei).c_str()));
        const auto t0 = uhr::now();
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        const std::string name = datei.substr(datei.find_last_of("\\/") + 1);
        ASSERT_TRUE(wartetitel(rahmen, breitertext(name), 600000));
        laden = sekunden(t0, uhr::now());
        ladenbild = sekunden(t0, bildfertig(p.ansicht(), 1.5, 600000));
        EXPECT_TRUE(beenden(p, rahmen, 60000));
    }
    // The capacity mesh without steps.
    rstart st;
    {
        tprogramm p(L"\"" + breitertext(stationaer) + L"\"");
        ASSERT_TRUE(p.laeuft());
        st = startmessen(p, stationaer);
        EXPECT_TRUE(beenden(p, p.rahmen(1000), 60000));
    }
    // The capacity file: start, memory, then the menus against plain ones.
    rstart vo;
    rspeicher speicher;
    std::vector<rmenuezeit> kruvmenues, schlichtmenues;
    rleiste leiste;
    {
        tprogramm p(L"\"" + breitertext(datei) + L"\"");
        ASSERT_TRUE(p.laeuft());
        vo = startmessen(p, datei);
        ASSERT_GT(vo.bild, 0);
        speicher = speichervon(p.prozess());
        HWND rahmen = p.rahmen(1000);
        leiste = leistebauen(5, {datei, stationaer, klein});
        rschlicht s;
        s.leiste = &leiste;
        s.bereit = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        HANDLE faden = CreateThread(nullptr, 0, schlichtfaden, &s, 0, nullptr);
        ASSERT_NE(faden, nullptr);
        WaitForSingleObject(s.bereit, 30000);
        Sleep(500);
        for (int runde = 0; runde < 3; ++runde) {
            for (std::size_t i = 0; i < leiste.buchstaben.size(); ++i) {
                SetForegroundWindow(rahmen);
                Sleep(100);
                const rmenuezeit k = popupmessen(rahmen, p.ansicht(), leiste.buchstaben[i]);
                SetForegroundWindow(s.fenster);
                Sleep(100);
                const rmenuezeit g = popupmessen(s.fenster, s.fenster, leiste.buchstaben[i]);
                if (runde == 0) {
                    kruvmenues.push_back(k);
                    schlichtmenues.push_back(g);
                } else {
                    // Best of the rounds.
                    auto& a = kruvmenues[i];
                    auto& b = schlichtmenues[i];
                    a.auf = std::min(a.auf, k.auf), a.zu = std::min(a.zu, k.zu);
                    b.auf = std::min(b.auf, g.auf), b.zu = std::min(b.zu, g.zu);
                }
            }
        }
        PostMessageW(s.fenster, WM_CLOSE, 0, 0);
        WaitForSingleObject(faden, 10000);
        CloseHandle(faden);
        CloseHandle(s.bereit);
        SetForegroundWindow(rahmen);
        EXPECT_TRUE(beenden(p, rahmen, 60000));
    }
    const double volleb = static_cast<double>(std::filesystem::file_size(std::filesystem::path(breitertext(datei))));
    std::printf("start (s): frame / file in the caption / first picture done\n");
    std::printf("  tiny file              %6.2f %6.2f %6.2f\n", kl.rahmen, kl.geladen, kl.bild);
    std::printf("  capacity, no steps     %6.2f %6.2f %6.2f\n", st.rahmen, st.geladen, st.bild);
    std::printf("  capacity, 10 steps     %6.2f %6.2f %6.2f\n", vo.rahmen, vo.geladen, vo.bild);
    std::printf("capacity file loaded in the running program: caption %.2f s, picture done %.2f s\n", laden, ladenbild);
    const double boden = kl.bild + ladenbild;
    std::printf("start to first picture %.2f s / (tiny start %.2f s + load %.2f s) = %.2fx  goal <= 1.50x %s\n",
                vo.bild, kl.bild, ladenbild, vo.bild / boden, vo.bild / boden <= 1.5 ? "met" : "NOT met");
    std::printf(
        "working set after the first picture, peak and now: capacity file %.1f MB, %.1f MB; tiny file %.1f MB, "
        "%.1f MB\n",
        speicher.spitze / 1e6, speicher.jetzt / 1e6, kleinspeicher.spitze / 1e6, kleinspeicher.jetzt / 1e6);
    const double netto = speicher.spitze - kleinspeicher.spitze;
    std::printf(
        "  the file's share of the peak %.1f MB, %.2fx the file (%.1f MB)  goal <= 1.50x %s; the whole peak %.2fx\n",
        netto / 1e6, netto / volleb, volleb / 1e6, netto / volleb <= 1.5 ? "met" : "NOT met", speicher.spitze / volleb);
    std::printf("menu popups, best of 3 (ms): kruv open/close, plain open/close, ratios\n");
    for (std::size_t i = 0; i < kruvmenues.size(); ++i) {
        const auto& a = kruvmenues[i];
        const auto& b = schlichtmenues[i];
        std::printf("  %-24s %2zu items  %7.1f %7.1f   %7.1f %7.1f   %5.2fx %5.2fx\n", utf8(leiste.titel[i]).c_str(),
                    leiste.eintraege[i].size(), a.auf * 1e3, a.zu * 1e3, b.auf * 1e3, b.zu * 1e3, a.auf / b.auf,
                    a.zu / b.zu);
    }
    std::filesystem::remove_all(std::filesystem::path(breitertext(ordner)));
}

}  // namespace

}  // namespace startmenue_win32_test
