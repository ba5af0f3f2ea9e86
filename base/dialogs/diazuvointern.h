#pragma once
#include <string>
#include <string_view>

#include "base/dialogs/diazuvo.h"

// What the builder's parts share: the builder's items (diazuvo.cpp), their
// layout (dialoglayout.cpp), the template (dialogvorlage.cpp) and the
// measuring (dialogmessen.cpp).
namespace diazuvointern {

// Pixels a control needs beside its text: a check box's box and the gap
// to its text, a button's border and focus frame, the border and margins
// of a field or of a list's entries.
constexpr int kreuzkasten = 16, knopfrand = 10, feldrand = 12;

int runden(double v);
std::string ohnefolgeblanks(std::string_view s);

// Dialog base units: the system's own and the device library's, which are
// capped at 8 x 16.
struct rbasis {
    int sysx = 8, sysy = 16, x = 8, y = 16;
};
rbasis basiseinheiten();

bool istcomboart(int art);
bool istknopfart(int art);
int listeneinheiten(const tdialogvermessung& vermessung, std::string_view eintraege);

}  // namespace diazuvointern
