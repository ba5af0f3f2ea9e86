#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/schalter.h"
#include "graphics/output/drucken.h"

// Several files in one print job: a list of up to 500 files, each loaded in
// turn into the program's data, drawn by the draw-everything callback and
// paged without overlap; afterwards the data loaded before are loaded again.
// Loading, saving, the validity test, the sheet size and the saved state
// belong to the program and are supplied by a derived class.

constexpr int allesdruckenmax = 500;

class tallesdrucken {
public:
    explicit tallesdrucken(std::string_view ndateiendung);
    tallesdrucken(const tallesdrucken&) = delete;
    tallesdrucken& operator=(const tallesdrucken&) = delete;
    virtual ~tallesdrucken() = default;

    std::array<std::string, allesdruckenmax + 1> ts;   // entries 1..500, the used ones at the front
    std::string aktname;
    std::string mydateipfad;
    std::string dateiendung;
    int zoomfaktorauto = schalterja;  // 5: each file fitted to one page; 6: the dialog's zoom
    double breite = -1.0, hoehe = -1.0;

    // True when the file can be printed; here: it exists.
    virtual bool istgueltig(const std::string& name);
    virtual void setbreitehoehe(double nb, double nh);
    virtual void getbreitehoehe() = 0;
    // Loads entry nr into the program's data.
    [[nodiscard]] virtual bool myeinlesen(int nr) = 0;
    // Saves the loaded data under name; true when saved.
    [[nodiscard]] virtual bool myspeichern(const std::string& name) = 0;
    // Removes what myspeichern wrote under name.
    virtual void kopieloeschen(const std::string& name);
    virtual bool gesichert() = 0;

    // The list dialog and the job; naktname is the loaded file.
    bool editmulti(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik, std::string_view szspmsg,
                   const std::string& naktname);
    const std::string& getname(int nr) const;
    int anzahl() const;                        // used entries
    bool alledateiendruckdialog();
    void alledateiendrucken(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik,
                            std::string_view szspmsg);

    // Empties entry nr (1..500) and closes the list up; other numbers
    // touch nothing.
    void loeschen(int nr);
    // Adds a file behind the used entries; false when the list is full.
    bool hinzufuegen(const std::string& name);

private:
    void drucklauf(ptrprocallesdarstellen procallesdarstellen, std::int32_t& welchegraphik,
                   std::string_view szspmsg);

    std::string zuletztgeladen_;               // the file of the job's last load
};
