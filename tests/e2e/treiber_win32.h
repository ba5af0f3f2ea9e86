#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The end-to-end driver: starts kruv.exe, finds its windows, presses
// buttons, reads the screen.

std::wstring programmpfad();
std::string utf8(const std::wstring& w);
std::wstring breitertext(const std::string& s);
std::wstring fenstertext(HWND w);
std::string tempordner();

class tprogramm {
public:
    explicit tprogramm(const std::wstring& parameter);
    ~tprogramm();
    tprogramm(const tprogramm&) = delete;
    tprogramm& operator=(const tprogramm&) = delete;

    bool laeuft() const { return pi_.hProcess != nullptr; }
    DWORD pid() const { return pi_.dwProcessId; }
    HANDLE prozess() const { return pi_.hProcess; }
    // Waits for the end; the exit code, or -1 after the timeout.
    long warteende(int millisekunden);

    HWND rahmen(int millisekunden);
    HWND ansicht();
    // A visible dialog of the program whose caption contains text ("" any);
    // null after the timeout.
    HWND dialog(const std::wstring& titel, int millisekunden);
    bool dialogweg(HWND dialog, int millisekunden);

private:
    PROCESS_INFORMATION pi_{};
    HWND rahmen_ = nullptr;
};

// The next file dialog answered: the name typed into its file-name field,
// then OK; true when the dialog is gone.
bool dateinamegeben(tprogramm& p, const std::string& datei, int millisekunden);

// The same where datei exists: the question whether to replace it answered
// yes; true when both are gone.
bool dateinameersetzen(tprogramm& p, const std::string& datei, int millisekunden);

// "&Laden" through the frame, the open dialog answered with datei.
bool dateioeffnen(tprogramm& p, const std::string& datei, int millisekunden);

// "&Beenden" (114 in the flow menus) through the frame, its question answered "ja"; true
// when the program then ends with exit code 0.
bool beenden(tprogramm& p, HWND rahmen, int millisekunden);

// Clicks the dialog's button whose text without '&' and blanks starts with text.
bool knopfdruecken(HWND dialog, const std::wstring& text);
// Ticks or unticks the check box with the text (leading blanks aside) and
// tells the dialog, as a click does.
bool kreuzsetzen(HWND dialog, const std::wstring& text, bool an);
// Hides the function legend whose dialog the command opens (514 kr, 515 nw,
// 516 k over time): "Legende eintragen" unticked, then OK.
bool funktionslegendeausblenden(tprogramm& p, HWND rahmen, int befehl, int millisekunden = 30000);
// All texts of the dialog's child windows, joined by '\n'.
std::wstring dialogtexte(HWND dialog);
// Waits until the frame's caption equals titel.
bool wartetitel(HWND rahmen, const std::wstring& titel, int millisekunden);

// Brings the frame to the front and waits until it holds the focus and its
// focus events are through: under X they set the modifier keys back to the
// server's state, so a key pressed before them would be let go again.
bool vordergrund(HWND rahmen, int millisekunden);
// Presses the keys in order, holding each until the system sees it down;
// tastenloslassen lets them go in reverse order.
bool tastenhalten(std::initializer_list<WORD> tasten, int millisekunden);
void tastenloslassen(std::initializer_list<WORD> tasten);
// Moves the cursor and waits until the system reports it there (the move
// reaches the X server later than the call returns).
bool cursorsetzen(POINT ort, int millisekunden);

// The client area of a window as seen on the screen, 0x00RRGGBB per pixel.
struct rbild {
    int breite = 0, hoehe = 0;
    std::vector<std::uint32_t> pixel;
    std::uint32_t at(int x, int y) const { return pixel[static_cast<std::size_t>(y) * breite + x]; }
    bool dunkel(int x, int y) const;           // not white: a drawn line
};
rbild bildschirmfoto(HWND fenster);
// Waits until two shots a moment apart are equal (the painting has ended).
rbild ruhigesbild(HWND fenster, int millisekunden);
bool bmpschreiben(const rbild& b, const std::string& datei);
// The box around the pixels that differ between two shots.
struct rkasten {
    int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1, anzahl = 0;
};
rkasten unterschied(const rbild& a, const rbild& b);
// The same, the pixels inside ausser (picture coordinates) not counted.
rkasten unterschied(const rbild& a, const rbild& b, const RECT& ausser);
// Where the window fenster covers the client area of bild, in bild's
// client coordinates (empty without fenster).
RECT bereichin(HWND bild, HWND fenster);
// A line drawn in the view with Shift held from (x1, y) to (x2, y); Shift
// stays down until tastenloslassen.
bool linieziehen(HWND rahmen, HWND ansicht, int millisekunden, int x1, int x2, int y);
// The visible tool window of the program's drawing; null after the timeout.
HWND werkzeugfenster(const tprogramm& p, int millisekunden);
// A click on a button of a bar or tool window as the mouse gives it: the
// cursor over the button, press and release (sent, not posted: the button
// takes a release as a click only while the cursor is over it; a command
// that opens a dialog returns at the time-out), the bar's tool tips off
// first (a tip shown meanwhile would be part of the picture); the cursor
// then leaves for the screen's corner. False without the button.
bool werkzeugknopfklicken(HWND leiste, int nummer);
// Types text into the dialog's edit field number nr (0 the first, in
// window order); false without it.
bool feldsetzen(HWND dialog, int nr, const std::wstring& text);
// The extent of the densest cluster of dark pixels along a row (zeile) or
// column at lage: the mesh, whose lines are closer to each other than to
// the sheet frames. False when no such cluster stands out.
bool netzausdehnung(const rbild& b, bool zeile, int lage, int& anfang, int& ende);
// The first and last dark pixel of a row (zeile) or column at lage, 40
// pixels of margin left out at both ends; false without two of them.
bool dunkelausdehnung(const rbild& b, bool zeile, int lage, int& anfang, int& ende);
// A left click posted to the view at (x, y).
void ansichtklick(HWND ansicht, int x, int y);
// Waits for the program's dialog titel, presses its button knopf and waits
// for the dialog to go: "" when done, else what went wrong.
std::string dialogknopf(tprogramm& p, const wchar_t* titel, const wchar_t* knopf, int millisekunden);
// A pixel whose blue stands clearly above its red: a line of a blue pen.
bool blau(const rbild& b, int x, int y);
// A picture to look at: into the folder KRUV_BILDER names, when it does.
void ablegen(const rbild& b, const char* name);
// Sends the command and answers each of its anzahl dialogs with OK in turn.
bool dialogebestaetigen(tprogramm& p, HWND rahmen, int befehl, int anzahl, int millisekunden = 30000);

// A test printer for the prefix: Wine's PostScript driver with a small A4
// description of our own, its port spooled to the file ausgabe, set as
// default. False outside Wine or when the prefix refuses it.
inline constexpr wchar_t testdrucker[] = L"KRUV Testdrucker";
bool testdruckereinrichten(const std::string& ausgabe);
// The Unix name of a file, for Wine's spooler; empty outside Wine.
std::string unixname(const std::string& datei);
