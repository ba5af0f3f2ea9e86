#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/textzeilen.h"
#include "drawing/model/objekt_drwlet.h"
#include "drawing/model/zeichensaetze.h"

// Reading the record block a drawing file and a title-block file share,
// and the value conversions of their older forms.

// The objects of a record block as read, before they join a drawing.
struct rsatzblock {
    std::vector<std::unique_ptr<tobjekt_drwlet>> objekte;
    std::vector<bool> auszeichensatz;          // text objects whose slot is translated
    tucollec_zkazkb zkazkb = tucollec_zkazkb::identitaet();
    std::int64_t unlesbarzeile = 0;  // the line of a value that could not be read
};

// The block after its count line's place: per record "kind&layer", then the
// record; kind 6 is the font-set block (its slots mapped), kinds above 8 are
// passed over by their line count. offenerlaubt: the count -9876 opens the
// open-ended form (one more line after each record, kind 0 ends it).
// ebenevorgabe > 0 puts every object on that layer. False on any fault; a
// record with a value that cannot be read is one (unlesbarzeile names its
// line), a record beyond the limits is left out.
[[nodiscard]] bool satzblocklesen(tzeilenleser& f, rsatzblock& g, bool offenerlaubt, std::int32_t ebenevorgabe,
                                  const std::string& datname);
// The lines of the box for a refused file: the file and the line when a
// value could not be read.
std::string satzblockmeldung(const rsatzblock& g, const std::string& datname);

// A colour byte of any real (0 for one that is not finite).
std::uint8_t farbbyte(double w);
// The nearest whole number, 0 when it is out of range or not finite.
std::int32_t ganzvon(double w);
// A single-precision value, clamped to its range.
float einzeln(double w);
// Width of the thickness codes of the oldest forms [mm].
float dickencode(std::int32_t c);
