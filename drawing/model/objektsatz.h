#pragma once
#include <cstdint>
#include <string>

#include "base/klemmbrett.h"
#include "base/textzeilen.h"
#include "drawing/model/bildsatz.h"
#include "drawing/model/objekt_drwlet.h"

// The text records of drawing objects: the record of drawing files (a kind
// line, a count line, that many lines), the clipboard record (one value per
// line), a picture's record in drawing-file output and the old
// single-picture block. Texts are Windows-1252 in the records, UTF-8 in
// the objects; a text the code page cannot hold also goes in coded form.

// What a reader made of a record.
enum class tsatzergebnis {
    gut,
    bildfehlt,   // picture not loaded: kind 0, its record kept, in step
    abgelehnt,   // beyond the limits (a table of 9 columns, ...): kind 0, in step
    unlesbar,    // a value that cannot be read: kind 0, in step; a file's load ends
    fehlerhaft,  // the text ended or the count is unreadable: out of step
};

// Appends the object's record: the kind line "kind & layer", the count
// line and that many lines. Deleted objects, pictures not loaded and kind 6 write
// nothing; a picture that could not be loaded when read (kind 0) is
// written back as it was read.
void mywrite(const tobjekt_drwlet& o, tzeilenschreiber& f);
// Reads the rest of a record whose kind line the caller has read: the
// caller made the object of that kind and set its layer. The record's
// count of lines is taken exactly, whatever the result but fehlerhaft.
// For unlesbar, zeile (when given) gets the number of the line in f that
// could not be read.
[[nodiscard]] tsatzergebnis myread(tobjekt_drwlet& o, tzeilenleser& f, std::int64_t* zeile = nullptr);

// The clipboard record: the kind, then the fields one per line. Deleted
// objects write nothing.
void mywriteklemm(const tobjekt_drwlet& o, tklemmbrett& ck);
// The fields after the kind line, for an object the caller made of kind
// myar; dx and dy move line ends, text anchors and picture corners.
[[nodiscard]] tsatzergebnis myreadklemm(tobjekt_drwlet& o, tcollecart myar, tklemmbrett& ck, double dx, double dy);
// A diagram's y-axis title has no line of its own in the clipboard record:
// it rides on the x title's line after the x title's units (line codec
// form), where a reader that knows no y title passes over it. One build
// wrote it instead after the list's closing "0", one line per diagram in
// record order; such a text is still read: this takes that line for a
// diagram myreadklemm read (an empty line, or none, leaves the title as it
// is); false for a line that does not read.
[[nodiscard]] bool myreadklemmnachtrag(tobjekt_drwlet& o, tklemmbrett& ck);
