// The result exports at capacity: 225000 elements, 50 stored times. Figures
// as ratios to anchors of the same run: the plain ASCII table and the ISO
// file each to formatting the same reals with zahltext(x, 0, 0) into one
// buffer and writing it with one fwrite; the velocity file to reading the
// 50 steps with zeitschrittlesen and one fwrite of as many bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/bufstream.h"
#include "base/dateien.h"
#include "base/schrift.h"
#include "base/zahltext.h"
#include "bench/messung.h"
#include "evaluation/exporte.h"
#include "evaluation/isodatei.h"
#include "platform/headless/dateisystem.h"
#include "platform/headless/schriften.h"
#include "platform/headless/system.h"
#include "platform/plattform.h"
#include "results/ergebnisdatei.h"
#include "results/ergebnisdaten.h"
#include "results/zeitschritte.h"
#include "tools/beispielnetz/beispielnetz.h"

namespace {

// The && chain stops at the first step that fails, so ersetzen() is reached only once the whole
// text is written and abschliessen() has succeeded.
bool schreiben(const std::string& name, const std::string& text) {
    tneuedatei f(name);
    return f.anlegen() && f.schreiben(text.data(), text.size()) && f.abschliessen() && f.ersetzen();
}

void fwriteschreiben(const std::string& name, const std::string& text) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f) {
        (void)std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// The anchor of a text file: every real of it through zahltext, one buffer.
void zahltextanker(const std::string& name, int jeknoten, bool mitwerten) {
    const auto& d = ergebnisdaten;
    std::string t;
    // The node arrays are indexed from 1, so k runs from 1 to kkn inclusive and index 0 is not
    // touched.
    for (std::int32_t k = 1; k <= d.kkn; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double w[] = {d.knotenx[i], d.knoteny[i], d.potential[i], d.wassermenge[i], d.knotenvx[i],
                            d.knotenvy[i], d.knotengradx[i], d.knotengrady[i]};
        for (int j = 0; j < jeknoten; ++j) {
            // w holds eight values, and j < 8 keeps the index inside it for larger jeknoten. The
            // ISO anchor passes 24 and false, so it formats 24 zeros per node; the ASCII anchor
            // passes 8 and true and formats w[0] to w[7].
            t += zahltext(mitwerten && j < 8 ? w[j] : 0.0, 0, 0);
            t += ' ';
        }
        t += "\r\n";
    }
    fwriteschreiben(name, t);
}

}  // namespace

// Exit codes: 2 when the example file or the result arrays could not be made, 3 when the file
// could not be read back, 1 when a measured export or step read failed, otherwise 0.
int main(int argc, char** argv) {
    kurzwahl(argc, argv);
    rbeispielvorgabe v;
    v.systemart = 5;
    // The full grid gives the 225000 elements as 375 * 300 * 2; the second number of each pair is
    // the size in a short run.
    v.nx = kurzoder(375, 40);
    v.ny = kurzoder(300, 30);
    v.feld = 1;
    v.zeitschritte = kurzoder(50, 3);
    const auto ordner = std::filesystem::temp_directory_path() / "kruv_bench_exporte";
    std::filesystem::create_directories(ordner);
    const std::string pfad = (ordner / "export.kvr").string();
    if (!beispieldateischreiben(v, pfad) || !ergebnisdatenanlegen()) {
        return 2;
    }
    theadlesssystem system;
    theadlessdateisystem dateisystem;
    theadlessschriften schriften;
    // plattform keeps the addresses of these locals of main, so they must outlive every measured
    // row.
    plattform.system = &system;
    plattform.dateisystem = &dateisystem;
    plattform.schriften = &schriften;
    schriftslotsinit();
    tbufstream s;
    if (!ergebnisdateilesen(s, pfad, projektaendern(), true)) {
        return 3;
    }
    s.schliessen();
    zeitenlesen(projektaendern());
    auto& d = ergebnisdaten;
    tnew3d plot;
    risoquellen q;
    q.plot = &plot;
    const std::string ascii = (ordner / "a.txt").string(), iso = (ordner / "a.iso").string();
    const std::string jux = (ordner / "a.jux_dat").string(), anker = (ordner / "anker.bin").string();
    bool gut = true;
    // Set by the "jux" row and read by its anchor, so that row has to run first; otherwise the
    // anchor would write 0 bytes.
    std::int64_t juxgroesse = 0;

    tmessreihe r;
    // The export stands left of &&, so it still runs in later rounds after a failure, while gut
    // stays false once it was false.
    r.neu("ascii", [&] { gut = schreiben(ascii, asciitabellentext('\t')) && gut; });
    r.neu("ascii anchor", [&] { zahltextanker(anker, 8, true); });
    r.neu("iso", [&] { gut = schreiben(iso, isodateitext(q)) && gut; });
    r.neu("iso anchor", [&] { zahltextanker(anker, 24, false); });
    r.neu("jux", [&] {
        gut = juxdateischreiben(jux) && gut;
        juxgroesse = static_cast<std::int64_t>(std::filesystem::file_size(jux));
    });
    r.neu("jux anchor", [&] {
        // Only the byte count has to match the velocity file; the content is zeros.
        std::string bytes(static_cast<std::size_t>(juxgroesse), '\0');
        for (std::int32_t k = 1; k <= projekt.zeitliste.GetCount(); ++k) {
            tbufstream t(projekt.ergebnisdateiname, stlesen);
            // A failed setposition skips the read of that step; the loop still goes on to the
            // remaining steps.
            if (!t.setposition(projekt.zeitpositionsliste.MyGet(k)) || !zeitschrittlesen(t)) {
                gut = false;
            }
        }
        fwriteschreiben(anker, bytes);
    });
    r.laufen(3);
    std::printf("exports of %d elements, %d nodes, %d steps (load %s), %s\n", d.kel, d.kkn,
                projekt.zeitliste.GetCount(), maschinenlast().c_str(), gut ? "all written" : "A WRITE FAILED");
    verhaeltniszeile("plain ASCII table / zahltext + fwrite", r.zeit("ascii"), r.zeit("ascii anchor"), 1.5);
    verhaeltniszeile("ISO file / zahltext + fwrite", r.zeit("iso"), r.zeit("iso anchor"), 1.5);
    verhaeltniszeile("velocity file / reading the steps + fwrite", r.zeit("jux"), r.zeit("jux anchor"), 1.2);
    std::filesystem::remove_all(ordner);
    // Only failed writes and reads decide the exit code; the ratios printed above do not change
    // it.
    return gut ? 0 : 1;
}
