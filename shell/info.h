#pragma once
#include <cstdint>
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
// Esc: the flip-book stops, the zoom goes back to the whole sheet, repaint.
void escapeansicht();
// The view's scroll positions and bars from the scroll offsets and zoom.
void rollbalkenneu();
// One scroll step of the view (a scroll code of base/geraet.h, or the
// whole wparam of the scroll message).
void ansichtrollen(bool horizontal, std::uintptr_t wparam);
// Status-bar part 3 before a paint: the time of the shown step; false when
// the part stays as it is (no data, stationary flow data).
bool statuszeittext(std::string& text);
