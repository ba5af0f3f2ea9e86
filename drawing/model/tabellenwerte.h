#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/schalter.h"
#include "drawing/model/tabelle.h"
#include "platform/gitterform.h"

// The values form of a table: a grid of texts, two fixed rows with the
// headings and one fixed column with the row numbers; column 1 holds the
// depths, the others the cell texts. The form works on the grid only and
// copies it into the table on OK.
class TTUCollecabellenwerte : public tgitterablauf {
public:
    // Buttons in form order.
    enum : int { okknopf = 0, abbruchknopf = 1, sortierknopf = 2, tauschknopf = 3 };

    void setzeakttab(tucollectabelle* t);
    // Fills the grid from the table; changedaten cleared.
    void FormShow();
    // Runs the form on the platform, owned by besitzer.
    void anzeigen(tfensterid besitzer);
    // The form's look: caption, sizes and the four buttons.
    static rgitterform formaussehen();

    // The buttons; true when the form closes.
    bool OKButtonClick(tfensterid form);
    bool CanButtonClick();
    void SortButtonClick(tfensterid form);
    void SpaltentauschenClick(tfensterid form);

    // The grid (tgitterablauf).
    int zeilen() override { return static_cast<int>(gitter.size()); }
    int spalten() override;
    std::string zelle(int spalte, int zeile) override;
    void setzezelle(int spalte, int zeile, std::string_view text) override;
    bool knopf(int nr, tfensterid form) override;

    bool changedaten = false;
    std::int32_t aktspalte1 = 1, aktspalte2 = 2;
    std::int32_t mituberschrift = schalterja;  // 5: headings are swapped too
    tucollectabelle* ctabelle = nullptr;

private:
    void boedeneinfuegen();
    // The depth cells as numbers; false (and the message) at the first
    // that is none.
    bool tiefenpruefen(tfensterid form, std::vector<double>& tiefen);
    bool boedenlesen(tfensterid form);
    void zeilentauschen(int z1, int z2);

    std::vector<std::vector<std::string>> gitter;  // [zeile][spalte]
};

extern TTUCollecabellenwerte TUCollecabellenwerte;  // the one form
