#pragma once
// A table of a header, shown by a file that includes it.
struct rmeldungszeile {
    int nummer;
    const char* text;
};
inline const rmeldungszeile meldungstabelle[] = {{1, "Titel mit Paar"}, {2, "Kopfzeile ohne Paar"}};
