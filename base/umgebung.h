#pragma once
#include <string>
#include <string_view>

// What the common library asks of the program around it: the program's
// message boxes and its translator. Until the shell installs its own at
// start the default answers, doing what the library can alone: the
// platform's plain message and German texts.
// The icon of a system box. A question box belongs to the view window
// when there is one (the font-file messages), the others to the frame.
enum class tboxsymbol { fehler, information, frage };

struct tbasisumgebung {
    tbasisumgebung() = default;
    tbasisumgebung(const tbasisumgebung&) = delete;
    tbasisumgebung& operator=(const tbasisumgebung&) = delete;
    virtual ~tbasisumgebung() = default;

    // The program-wide message box: lines each ended by "|", buttons as
    // blank-padded labels each ended by "|"; the 1-based button pressed.
    // Shows the texts as given. Default: the plain message with "|" as
    // line ends, answered 1.
    virtual int meldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe, int vorgabe);
    // The same box translating its texts. Default: the plain message with
    // the title translated and no line end after the last line, answered 1.
    virtual int uebersetztemeldungsbox(std::string_view titel, std::string_view zeilen, std::string_view knoepfe,
                                       int vorgabe);
    // A standard system box with one OK button, owned as tboxsymbol says.
    // Default: the plain message.
    virtual void einfachebox(std::string_view titel, std::string_view text, tboxsymbol symbol);
    // The information box; translates unless nichtuebersetzen. Default:
    // the plain message without a title.
    virtual bool bestaetigenbox(std::string_view meldung, bool nichtuebersetzen);

    // Dialog texts in the chosen language; the default keeps them German.
    virtual std::string uebersetzedialog(std::string_view text);
    // The translator's part replacement (parts of at least 5 characters);
    // the default keeps the text.
    virtual std::string uebersetzeteile(std::string_view text);
    // After the language dialog: the main icon bar shows its tooltips in
    // the new language (when there is a bar).
    virtual void tooltipswechseln();
};

extern tbasisumgebung* basisumgebung;          // never null
