/*
 * Implements the platform interfaces as inert classes and gathers one instance of each in
 * rnulldienste. The pointers in rplattform start on the addresses of these instances, so a call
 * made before anything is installed arrives here through the virtual interface. Typical results
 * are false, null, zero or an empty value, and reference parameters are never written, so a caller
 * must look at the result before using what it passed in. Exceptions are texts and names handed
 * back as given, and beenden, which really ends the process. No class here adds data members, so
 * nothing set by one call can be read back by another.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bilder.h"
#include "platform/codeseiten.h"
#include "platform/dateisystem.h"
#include "platform/dialoge.h"
#include "platform/drucker.h"
#include "platform/eingabe.h"
#include "platform/gitterform.h"
#include "platform/metadatei.h"
#include "platform/oberflaeche.h"
#include "platform/registry.h"
#include "platform/schriften.h"
#include "platform/shelloeffnen.h"
#include "platform/standarddialoge.h"
#include "platform/system.h"
#include "platform/zwischenablage.h"

// The services of a process without an operating system to talk to: each
// does nothing, answers "no" and reports failure. They are what the
// platform pointers hold until the program or a test installs its own, so
// that no caller ever tests for a missing service.

struct tnullsystem final : tsystem {
    void piepen() override {}
    void mauszeiger(tmauszeiger) override {}
    void einfachemeldung(std::string_view, std::string_view) override {}
    // Neither ja nor nein: a question nobody saw counts as neither confirmed nor declined.
    tantwort janeinabbruch(tfensterid, std::string_view, std::string_view) override { return tantwort::abbruch; }
    // Cannot be an empty body like its neighbours, because a [[noreturn]] function that returns is
    // undefined behaviour. The definition calls std::exit, which runs static destructors but does
    // not unwind the callers' local objects.
    [[noreturn]] void beenden(int code) override;
    // All four sizes are 0. A 300 by 150 window placed with mittelposition on such a screen lands
    // at x = (0 - 300) / 2 = -150 and y = (0 - 150) / 3 = -50.
    rbildschirm bildschirm() override { return {}; }
    void dialogbasiseinheiten(int&, int&) override {}   // the caller's values stay
    bool altesnt() override { return false; }
    std::string programmdatei() override { return {}; }
    std::vector<std::string> befehlszeile() override { return {}; }
    // Separators the caller filled in beforehand survive, so its own defaults stay in force.
    bool zahlformat(std::string&, std::string&) override { return false; }
    std::string langeszeitformat() override { return {}; }
    // Not empty like the other texts of this class, so that date parts joined with it stay
    // separated.
    std::string datumstrennzeichen() override { return "."; }
    rrechteck clientrechteck(tfensterid) override { return {}; }
    bool zeigerposition(tfensterid, int&, int&) override { return false; }
    void rollbalkensetzen(tfensterid, int, int, int, int) override {}
    void neuzeichnen(tfensterid, bool) override {}
    void titelsetzen(tfensterid, std::string_view) override {}
    // Defined in plattform.cpp, which includes zeichenflaeche.h: system.h only declares
    // tzeichenflaeche, and the deleter of unique_ptr needs the complete type.
    std::unique_ptr<tzeichenflaeche> fensterflaeche(tfensterid) override;
};

// No code pages: texts pass unchanged (also the headless services' answer).
struct tnullcodeseiten final : tcodeseiten {
    // Returns an owning copy of the same bytes and length, so the result may outlive the view it
    // came from. An empty result would lose the caller's text.
    std::string oemzuansi(std::string_view text) override { return std::string(text); }
    std::string ansizuoem(std::string_view text) override { return std::string(text); }
};

struct tnulldateisystem final : tdateisystem {
    bool existiert(const std::string&) override { return false; }
    bool attributelesen(const std::string&, std::uint32_t&) override { return false; }
    bool attributeschreiben(const std::string&, std::uint32_t) override { return false; }
    bool zeiten(const std::string&, rdatumzeit&, rdatumzeit&, rdatumzeit&) override { return false; }
    // A default value, not a clock reading: two calls give the same result, so no elapsed time can
    // be taken from it.
    rdatumzeit jetzt() override { return {}; }
    std::string datumtext(const rdatumzeit&) override { return {}; }
    std::string zeittext(const rdatumzeit&) override { return {}; }
    std::string windowsordner() override { return {}; }
    std::string aktuellerordner() override { return {}; }
    bool aktuellerordnersetzen(const std::string&) override { return false; }
    std::string tempordner() override { return {}; }
    // The name comes back as given, still relative if it was relative; callers keep something
    // usable instead of an empty path.
    std::string vollerpfad(const std::string& name) override { return name; }
    bool gespeichertername(const std::string&, std::string&) override { return false; }
    std::string tempdatei(const std::string&) override { return {}; }
    bool loeschen(const std::string&) override { return false; }
    bool kopieren(const std::string&, const std::string&) override { return false; }
    // The service pointer is never null, but the object it hands out can be; the result needs a
    // test before the first write.
    std::unique_ptr<tschreibdatei> anlegen(const std::string&) override { return nullptr; }
    bool ersetzen(const std::string&, const std::string&) override { return false; }
    bool groesse(const std::string&, std::int64_t&) override { return false; }
    std::unique_ptr<tdateihalt> halten(const std::string&) override { return nullptr; }
    bool freiloeschen(const std::string&) override { return false; }
    // A missing folder and an empty one look the same here.
    std::vector<std::string> dateienimordner(const std::string&) override { return {}; }
    // A constant answer that does not depend on which call failed before it.
    tdateifehler fehlerursache() override { return tdateifehler::anderer; }
};

struct tnullzwischenablage final : tzwischenablage {
    bool textschreiben(std::string_view, bool) override { return false; }
    bool blocklesen(std::string&, bool) override { return false; }
    bool blockanfanglesen(std::string&, bool, std::size_t) override { return false; }
};

// liesreell and schreibereell need no override, since their defaults in tregistry already return
// false.
struct tnullregistry final : tregistry {
    bool lieszeichenkette(std::string_view, std::string_view, std::string&) override { return false; }
    bool schreibezeichenkette(std::string_view, std::string_view, std::string_view) override { return false; }
    // A caller that presets its variable to 5 still finds 5 there after the failed read.
    bool lieszahl(std::string_view, std::string_view, std::int32_t&) override { return false; }
    bool schreibezahl(std::string_view, std::string_view, std::int32_t) override { return false; }
};

struct tnullshelloeffnen final : tshelloeffnen {
    // The answer is fehler for any name, valid or not, because the name is not examined; abgelehnt
    // never comes from here.
    toeffnenergebnis handbuchoeffnen(tfensterid, std::string_view) override { return toeffnenergebnis::fehler; }
    void webseiteoeffnen(tfensterid, twebseite) override {}
};

struct tnullschriften final : tschriften {
    // Must override the base, which answers true; otherwise callers would expect system fonts
    // although messen below fails each time.
    bool vorhanden() override { return false; }
    // A fresh rschriftmessung keeps its empty breiten, not zeichenbreitenanzahl zeros, so indexing
    // it by character code after false is out of bounds.
    bool messen(const rlogfont&, bool, rschriftmessung&) override { return false; }
    bool dialog(tfensterid, rlogfont&) override { return false; }
};

struct tnulleingabe final : teingabe {
    bool unten(ttaste) override { return false; }
    bool asynchronunten(ttaste) override { return false; }
    bool rechtemaustasteentnehmen(tfensterid) override { return false; }
    void nachrichtenansehen(tfensterid) override {}
    int systemsprache() override { return -1; }
};

struct tnulldialoge final : tdialoge {
    // The tdialogablauf is never called, so work the caller does in its callbacks does not happen.
    int ausfuehren(std::span<const std::uint8_t>, tfensterid, tdialogablauf&) override { return dialognichterzeugt; }
    bool schriftmessen(const rdialogschrift&, rdialogschriftmass&) override { return false; }
    bool textbreite(std::string_view, const rdialogschrift&, int&) override { return false; }
    bool titelbreite(std::string_view, int&) override { return false; }
    bool bildgroesse(std::uintptr_t, int&, int&) override { return false; }
    tfensterid nichtmodalerzeugen(std::span<const std::uint8_t>, tfensterid, tfensterablauf&) override { return {}; }
    void zerstoeren(tfensterid) override {}
    void fenstertext(tfensterid, int, std::string_view) override {}
    bool fensterposition(tfensterid, int&, int&) override { return false; }
    void fensterfokus(tfensterid) override {}
    void fensterfreigeben(tfensterid, bool) override {}
    // Returns at once without reading the flag; coming back from here does not mean that the flag
    // has changed.
    void nachrichtenpumpen(tfensterid, const bool&) override {}
};

struct tnulloberflaeche final : toberflaeche {
    // 0 is the failure value of the interface; the menu calls below ignore the handle and accept
    // it.
    std::uintptr_t menueleistesetzen(tfensterid, const std::vector<rmenuepopupplan>&) override { return 0; }
    void menueaktivieren(std::uintptr_t, int, bool) override {}
    void menuehaken(std::uintptr_t, int, bool) override {}
    void fensterzerstoeren(tfensterid) override {}
    void fensterbewegen(tfensterid, int, int, int, int) override {}
    void clientgroesse(tfensterid, int&, int&) override {}   // the caller's values stay
    int fensterhoehe(tfensterid) override { return 0; }
    void groessemelden(tfensterid) override {}
    int bildschirmbreite() override { return 0; }
    int titelhoehe() override { return 0; }
    tfensterid statusfenstererzeugen(tfensterid) override { return {}; }
    void statusteile(tfensterid, const std::vector<int>&) override {}
    void statustextsetzen(tfensterid, int, std::string_view) override {}
    // Text passed to statustextsetzen is not kept, so it cannot be fetched again here.
    bool statustextholen(tfensterid, int, std::string&) override { return false; }
    // Bitmap 0 with no size, which leaves the caller nothing to hand to bildfreigeben.
    rbild ikonenbild(std::string_view) override { return {}; }
    rbild bildmasse(std::uintptr_t) override { return {}; }
    void bildfreigeben(std::uintptr_t) override {}
    // The receiver is not kept: it gets no clicks and no fensterzerstoert, so cleanup must not
    // wait for that call.
    tfensterid leisteerzeugen(const rleistenplan&, tikonenleistenempfaenger&) override { return {}; }
    void knopftooltip(tfensterid, int, std::string_view) override {}
    void knopfneuzeichnen(tfensterid, int) override {}
};

struct tnullstandarddialoge final : tstandarddialoge {
    bool farbdialog(tfensterid, rcolor_ext&, std::array<std::uint32_t, 16>&, std::string_view) override { return false; }
    // puffer still holds the proposed name after false, which must not be taken for a chosen file.
    bool dateidialog(rdateidialog&) override { return false; }
};

struct tnulldrucker final : tdrucker {
    void standardholen(tfensterid) override {}
    void einstellungenfreigeben() override {}
    bool druckerinstalliert() override { return false; }
    bool namenvorhanden() override { return false; }
    std::string geraetename() override { return {}; }
    std::string ausgang() override { return {}; }
    bool einstellungenvorhanden() override { return false; }
    // No value means unknown, also directly after ausrichtungsetzen, which discards its argument.
    std::optional<int> ausrichtung() override { return std::nullopt; }
    std::optional<int> kopien() override { return std::nullopt; }
    void ausrichtungsetzen(int) override {}
    void kopiensetzen(int) override {}
    int maxkopien(std::string_view, std::string_view) override { return 0; }
    bool einrichten(tfensterid) override { return false; }
    std::unique_ptr<tdruckerdc> dcerzeugen() override { return nullptr; }
};

struct tnullmetadateien final : tmetadateien {
    // The pixel counts are 0 too, so a millimetre-per-pixel ratio needs a test before the
    // division.
    rbildschirmmasse bildschirm() override { return {}; }
    std::unique_ptr<tmetabild> dateierzeugen(int, int, const std::string&) override { return nullptr; }
    std::unique_ptr<tmetabild> speichererzeugen() override { return nullptr; }
    std::optional<rmetarahmen> rahmenlesen(const std::string&) override { return std::nullopt; }
};

struct tnullbilder final : tbilder {
    tdekodierung dekodieren(tsystembildformat, std::span<const std::uint8_t>, rraster&) override {
        // Reports that this decoder is not responsible for the data, and the raster stays as the
        // caller passed it.
        return tdekodierung::nichtzustaendig;
    }
    std::shared_ptr<const tmetainhalt> metadatei(std::span<const std::uint8_t>) override { return nullptr; }
    std::unique_ptr<tpdfbibliothek> bibliothekladen(const std::string&, const std::string&, std::string&) override {
        return nullptr;
    }
};

struct tnullgitterformen final : tgitterformen {
    // False without a call to the tgitterablauf, and the form is only taken by const reference.
    bool ausfuehren(tfensterid, const rgitterform&, tgitterablauf&) override { return false; }
};

// The one set, shared by every process; stateless.
struct rnulldienste {
    // plattform.cpp defines the set as constinit, so each member must stay constant-initialisable;
    // one that needs run-time construction would no longer compile. A new service needs a member
    // here and a matching pointer in rplattform.
    tnullsystem system;
    tnulldateisystem dateisystem;
    tnullzwischenablage zwischenablage;
    tnullregistry registry;
    tnullshelloeffnen shelloeffnen;
    tnullschriften schriften;
    tnulleingabe eingabe;
    tnulldialoge dialoge;
    tnulloberflaeche oberflaeche;
    tnullstandarddialoge standarddialoge;
    tnulldrucker drucker;
    tnullmetadateien metadateien;
    tnullbilder bilder;
    tnullgitterformen gitterformen;
    tnullcodeseiten codeseiten;
};
// Declared ahead of rplattform, whose default member initialisers take the addresses of its
// members. It has static storage duration, so those pointers need no owner and must never be
// deleted.
extern rnulldienste nulldienste;
