/*
 * Makes the font on the first call and hands later callers the same handle, so none may delete it.
 */
#include "tests/dialoglage_win32.h"

#include "base/dialogs/diazuvo.h"
#include "platform/plattform.h"
#include "platform/win32/eingabe.h"

namespace dialoglagewin32 {

HFONT programmschrift() {
    static const HFONT f = [] {
        // The system's language as the program asks it, for this question.
        twin32eingabe eingabe;
        teingabe* const alt = plattform.eingabe;
        plattform.eingabe = &eingabe;
        const rdialogschrift s = dialogvorlageschrift(false);
        // The local service ends with this lambda, so the global pointer must let go of it first.
        plattform.eingabe = alt;
        const HDC dc = GetDC(nullptr);
        // 9 points at 96 dpi give 12 pixels.
        const int pixel = MulDiv(s.punkte, GetDeviceCaps(dc, LOGPIXELSY), 72);
        ReleaseDC(nullptr, dc);
        // A negative height means character height, without internal leading.
        return CreateFontW(-pixel, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, PROOF_QUALITY,
                           FF_DONTCARE, breit(s.name).c_str());
    }();
    return f;
}

}  // namespace dialoglagewin32
