/*
 * Integrates node values over the triangular elements of the result in memory and shows the totals
 * in a dialog box. Both sums walk the mesh through one shared template, which passes each
 * element's number, its three node numbers and its area to a lambda that adds to totals held by
 * the caller. The commands call one of the sums, format it together with the current time and hand
 * the finished lines to the box. All input comes from the global ergebnisdaten, which is only read
 * here.
 */
#include "evaluation/volumen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/dialogs/diazuvo.h"
#include "base/dialogs/uebersetzer.h"
#include "base/geraet.h"
#include "base/zahltext.h"
#include "results/einheitentexte.h"
#include "results/ergebnisdaten.h"
#include "results/knotenwerte.h"

namespace {

// Elements and nodes count from 1, three node numbers per element: element 1 uses entries 1 to 3,
// element 2 entries 4 to 6. With kel 0 the callback does not run and the sums stay 0.
template <class F>
void jedeselement(F&& tun) {
    const auto& d = ergebnisdaten;
    for (std::size_t e = 1; e <= static_cast<std::size_t>(d.kel); ++e) {
        const std::size_t k[3] = {static_cast<std::size_t>(d.elementknoten[3 * e - 2]),
                                  static_cast<std::size_t>(d.elementknoten[3 * e - 1]),
                                  static_cast<std::size_t>(d.elementknoten[3 * e])};
        const double flaeche = std::fabs(dreiecksflaeche(d.knotenx[k[0]], d.knotenx[k[1]], d.knotenx[k[2]],
                                                         d.knoteny[k[0]], d.knoteny[k[1]], d.knoteny[k[2]]));
        tun(e, k, flaeche);
    }
}

void ergebnisbox(std::string_view titel, const std::vector<std::string>& zeilen) {
    tdiazuvo& dia = hauptdialog;
    dia.init(geraetezustand.ansichtfenster, titel, 0);
    int y = 0;
    for (const auto& z : zeilen) {
        dia.add(0, y, z, dialogart::text, 1);
        y += 20;
    }
    dia.add(0, y + 20, "&OK       ", dialogart::ok, 0);
    (void)dia.doit(false);
}

std::string ue(std::string_view t) { return uebersetzedialog(t); }

}  // namespace

rvolumensummen volumensummen() {
    const auto& d = ergebnisdaten;
    double volumen = 0, volumenneff = 0, flaechen = 0;  // in registers through the loop
    jedeselement([&](std::size_t e, const std::size_t (&k)[3], double flaeche) {
        double mittel = 0;
        for (const std::size_t n : k) {
            // The potential, or the top when it lies above; no branch.
            const double h = std::min(d.okgwl[n], d.potential[n]);
            // Clamped per node before the mean, so a dry node cannot take volume from its
            // neighbours. Thicknesses 2, 4 and 0 on an area of 30 give 6 / 3 * 30 = 60.
            mittel += std::max(h - d.ukgwl[n], 0.0);
        }
        const double v = mittel / 3 * flaeche;
        // A soil number outside 1 to maxboeden must not index the table; such an element counts
        // with neff 0 but still adds to the volume and the area.
        const std::int32_t boden = d.elementboden[e];
        const double neff = boden >= 1 && boden <= maxboeden ? d.boeden[static_cast<std::size_t>(boden)].neff : 0;
        volumen += v;
        volumenneff += v * neff;
        flaechen += flaeche;
    });
    rvolumensummen s;
    s.volumen = volumen;
    s.volumenneff = volumenneff;
    s.flaeche = flaechen;
    return s;
}

// Here volumen holds value times area, not a volume, and volumenneff stays 0. Node values 3, 6 and
// 9 on an area of 10 add 10 * 18 / 3 = 60.
rvolumensummen inhaltssummen() {
    const auto& d = ergebnisdaten;
    rvolumensummen s;
    jedeselement([&](std::size_t, const std::size_t (&k)[3], double flaeche) {
        s.volumen += flaeche * (d.potential[k[0]] + d.potential[k[1]] + d.potential[k[2]]) / 3;
        s.flaeche += flaeche;
    });
    return s;
}

void volumenberechnen() {
    const rvolumensummen s = volumensummen();
    const std::string l = laengeneinheitstr(false);
    ergebnisbox("Volumen", {ue("Grundwasser gefülltes Volumen"),
                            ue("Zeit [") + zeiteinheitstr() + "] = " + zeitstr(ergebnisdaten.aktuellezeit),
                            ue("Summe Volumen [") + l + "³] = " + zahltext(s.volumen, 1, 2),
                            ue("Summe Volumen (mit neff) [") + l + "³] = " + zahltext(s.volumenneff, 1, 2),
                            ue("Summe Grundfläche [") + l + "²] = " + zahltext(s.flaeche, 1, 1)});
}

void schadstoffmasseberechnen() {
    const rvolumensummen s = inhaltssummen();
    ergebnisbox("Schadstoffmasse", {ue("Zeit = ") + zeitstr(ergebnisdaten.aktuellezeit),
                                    ue("Masse = ") + zahltext(s.volumen, 1, 2),
                                    ue("Grundfläche = ") + zahltext(s.flaeche, 1, 1)});
}

void waermeinhaltberechnen() {
    const rvolumensummen s = inhaltssummen();
    ergebnisbox("\"Temperaturinhalt\"", {ue("Zeit = ") + zeitstr(ergebnisdaten.aktuellezeit),
                                          ue("Inhalt = ") + zahltext(s.volumen, 1, 2),
                                          ue("Grundfläche = ") + zahltext(s.flaeche, 1, 1)});
}
