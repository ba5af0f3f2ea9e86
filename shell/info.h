#pragma once
#include <string>

// The data-set info box, the frame's caption, the quit question and the
// repaint of the view.
void systeminfo();
std::string systeminfotext();
std::string fenstertitel();
// Lines of unsaved work ("" when everything is saved).
std::string ungesichertetexte();
// True when the program may end.
bool beendenfragen();
void ansichtneuzeichnen();
