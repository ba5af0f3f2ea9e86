#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialoge.h"

// Cancel windows of long operations: a small modeless window with one to
// four text lines and a cancel button; the view is disabled while it is
// up. The operation polls it between steps; polling runs the message queue.
// tabbruchdialog asks for a confirmation before it reports a cancel,
// tabbruchdialog2 reports it at once.

class tabbruchdialog : private tfensterablauf {
public:
    tabbruchdialog(std::string_view nftxt, std::string_view ntxt1, std::string_view ntxt2);
    tabbruchdialog(const tabbruchdialog&) = delete;
    tabbruchdialog& operator=(const tabbruchdialog&) = delete;
    ~tabbruchdialog() override;

    bool altepositionvorhanden = false;
    int oldxpos = 0, oldypos = 0;
    bool babbrechen = false;
    int anzahltextzeilen = 2;
    int maxanzahltextzeilen = 2;
    tfensterid hdlgwinabbr{};
    std::array<std::string, 5> mytexte;        // lines 1 ... 4
    std::string fragetext;
    std::string fenstertext;

    // True when the user asked to cancel and confirmed it; the operation
    // then stops and calls beenden.
    bool abbrechen();
    bool binaktiv() const { return hdlgwinabbr != tfensterid{}; }
    void starten(int nanzahltextzeilen);
    void setzefenstertext(std::string_view s, int sc);
    void setzefragetext(std::string_view s, int sc);
    void setzetext(std::string_view s, int nr, int sc);
    void beenden();

private:
    void beiinit(tfensterid f) override;
    void beischliessen(tfensterid f) override;
    void beibefehl(tfensterid f, int id) override;
    void beirechtsklick(tfensterid f) override;
    bool abbruchdia();
    void schliessen();

    bool geschlossen_ = false;                 // the close box destroyed the window
};

class tabbruchdialog2 : private tfensterablauf {
public:
    tabbruchdialog2(std::string_view nftxt, std::string_view ntxt1, std::string_view ntxt2);
    tabbruchdialog2(const tabbruchdialog2&) = delete;
    tabbruchdialog2& operator=(const tabbruchdialog2&) = delete;
    ~tabbruchdialog2() override;

    bool babbrechen = false;
    tfensterid hdlgwinabbr{};
    std::string fragetext, txt1, txt2, fenstertext;

    bool abbrechenohnedia();
    void starten();
    void setzefenstertext(std::string_view s, int sc);
    void setzetext(std::string_view s, int nr, int sc);
    void beenden();

private:
    void beiinit(tfensterid f) override;
    void beischliessen(tfensterid f) override;
    void beibefehl(tfensterid f, int id) override;
    void beirechtsklick(tfensterid f) override;
    void schliessen();

    bool geschlossen_ = false;
};

// The templates of the four cancel windows.
enum class tabbruchvorlage { zweizeilen, dreizeilen, vierzeilen, ohnefrage };
std::vector<std::uint8_t> abbruchvorlage(tabbruchvorlage art);

// The DXF import's window (made on first use) and the multi-file printer's.
extern std::unique_ptr<tabbruchdialog> abbruchdialog;
extern std::unique_ptr<tabbruchdialog2> abbruchdialog2;

// A record dialog or a builder dialog runs, or abbruchdialog has a window:
// icon bars and the drawing component ignore clicks meanwhile.
bool dialogaktiv();
