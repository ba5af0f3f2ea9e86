#pragma once
#include <cstdint>

// Keys and mouse messages of the view, offered to the objects on the sheet
// in a fixed order; the first that takes a message ends its routing.

// Virtual-key codes of the keys the view knows.
namespace taste {
constexpr int escape = 0x1B, f1 = 0x70, f2 = 0x71, f3 = 0x72, f6 = 0x75, f7 = 0x76, f9 = 0x78, f11 = 0x7A;
}

void tastegedrueckt(int taste, bool strg);

enum class tmausart { bewegung, linksab, linksauf, linksdoppel, rechtsab, rechtsauf, rechtsdoppel };
void mausnachricht(tmausart art, int x, int y);
// The view lost the mouse capture while the left button was down: a legend
// drag ends there.
void mausfangverloren();
// The wheel forwarded by the frame; false before data are loaded.
bool mausrad(int delta, int x, int y, bool);

// The view's private messages, sent by the icon bars, the frame and the view.
namespace privat {
constexpr unsigned erste = 0x801;
constexpr unsigned rotxplus = 0x801, rotxminus = 0x802, rotyplus = 0x803, rotyminus = 0x804;
constexpr unsigned rotzplus = 0x805, rotzminus = 0x806;
constexpr unsigned entfernen = 0x807;          // the eye 1.25 times as far from the 3D system
constexpr unsigned annaehern = 0x808;          // and 0.8 times
constexpr unsigned drehwinkel = 0x809;         // the step-angle dialog
constexpr unsigned zeitwaehlen = 0x80A;
constexpr unsigned vorherigerschritt = 0x80B;
constexpr unsigned naechsterschritt = 0x80C;
constexpr unsigned ganglinienzeigen = 0x80D;
constexpr unsigned ganglinienpunkte = 0x80E;
constexpr unsigned bodenfarben = 0x80F;        // also forwarded by the frame
constexpr unsigned schnittfestlegen = 0x810;
constexpr unsigned schnittzeigen = 0x811;
constexpr unsigned daumenkino = 0x812;
constexpr unsigned letzte = 0x812;
constexpr unsigned mausrad = 0x813;            // the wheel, forwarded by the frame
}  // namespace privat

// What a private message asks for in a state.
enum class tprivatart { nichts, befehl, piepen, vorherigerschritt, naechsterschritt, bodenfarben, dreid, daumenkino };
struct rprivatwirkung {
    tprivatart art = tprivatart::nichts;
    int befehl = 0;                            // the command the view sends itself
    bool daumenkinohalt = false;               // the flip-book stops first
    friend bool operator==(const rprivatwirkung&, const rprivatwirkung&) = default;
};
rprivatwirkung privatwirkung(unsigned nachricht, bool keinedaten, bool stroemung, std::int32_t systemart);
// A private message in the program's state: the command, the beep, the
// time step or the soil colours it asks for.
void privatnachricht(unsigned nachricht);
