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
// Fields the clipboard record has no line for (a diagram's y-axis title),
// written after the list's closing "0", where a reader of the records
// alone stops: one line for each such object, in the order of the records.
// An empty line, or none, carries nothing and leaves the field as it is.
void mywriteklemmnachtrag(const tobjekt_drwlet& o, tklemmbrett& ck);
// Reads them for an object myreadklemm read; false for a line that does
// not read.
[[nodiscard]] bool myreadklemmnachtrag(tobjekt_drwlet& o, tklemmbrett& ck);
