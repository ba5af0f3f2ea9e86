#pragma once
#include <windows.h>

#include "platform/bilder.h"

// Windows Imaging Component for the common raster formats, GDI for
// metafiles, and the PDF renderer library loaded from safe folders only.
struct twin32bilder : tbilder {
    tdekodierung dekodieren(tsystembildformat format, std::span<const std::uint8_t> daten, rraster& bild) override;
    std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t> daten) override;
    std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string& name, const std::string& funktion,
                                                    std::string& fehlertext) override;
};

// A metafile of GDI, as an enhanced metafile whatever it was read from.
class twin32metainhalt final : public tmetainhalt {
public:
    twin32metainhalt(HENHMETAFILE emf, int breite, int hoehe) : emf_(emf), breite_(breite), hoehe_(hoehe) {}
    ~twin32metainhalt() override { DeleteEnhMetaFile(emf_); }
    int breite() const override { return breite_; }
    int hoehe() const override { return hoehe_; }
    HENHMETAFILE emf() const { return emf_; }

private:
    HENHMETAFILE emf_;
    int breite_, hoehe_;
};
