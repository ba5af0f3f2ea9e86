/*
 * Keeps one object for each Win32 service and enters their addresses in the platform seam, through
 * which the rest of the program reaches them. The objects sit together in one static structure, so
 * the installer and the clipboard function work on the same instances whichever is called first.
 */
#include "shell/plattform_win32.h"

#include "platform/plattform.h"
#include "platform/win32/bilder.h"
#include "platform/win32/codeseiten.h"
#include "platform/win32/dateisystem.h"
#include "platform/win32/dialoge.h"
#include "platform/win32/drucker.h"
#include "platform/win32/eingabe.h"
#include "platform/win32/gitterform.h"
#include "platform/win32/metadatei.h"
#include "platform/win32/oberflaeche.h"
#include "platform/win32/registry.h"
#include "platform/win32/schriften.h"
#include "platform/win32/shelloeffnen.h"
#include "platform/win32/standarddialoge.h"
#include "platform/win32/system.h"
#include "platform/win32/zwischenablage.h"

namespace {
// The members are built in the order written here and destroyed in reverse, which matters if one
// service comes to need another.
struct rwin32dienste {
    twin32system system;
    twin32dateisystem dateisystem;
    twin32zwischenablage zwischenablage;
    twin32registry registry;
    twin32shelloeffnen shelloeffnen;
    twin32schriften schriften;
    twin32eingabe eingabe;
    twin32dialoge dialoge;
    twin32oberflaeche oberflaeche;
    twin32standarddialoge standarddialoge;
    twin32drucker drucker;
    twin32metadateien metadateien;
    twin32bilder bilder;
    twin32gitterformen gitterformen;
    twin32codeseiten codeseiten;
};

rwin32dienste& dienste() {
    static rwin32dienste d;                    // lives until the process ends
    return d;
}

}  // namespace

void zwischenablagefuerrahmen(tfensterid rahmen) {
    // This is the same object the seam points to, so the owner also holds for clipboard calls made
    // through the seam.
    dienste().zwischenablage.besitzer = rahmen;
}

void win32plattforminstallieren() {
    rwin32dienste& d = dienste();
    // The seam gets plain addresses into the static structure and owns nothing; these pointers
    // must not be deleted.
    plattform.system = &d.system;
    plattform.dateisystem = &d.dateisystem;
    plattform.zwischenablage = &d.zwischenablage;
    plattform.registry = &d.registry;
    plattform.shelloeffnen = &d.shelloeffnen;
    plattform.schriften = &d.schriften;
    plattform.eingabe = &d.eingabe;
    plattform.dialoge = &d.dialoge;
    plattform.oberflaeche = &d.oberflaeche;
    plattform.standarddialoge = &d.standarddialoge;
    plattform.drucker = &d.drucker;
    plattform.metadateien = &d.metadateien;
    plattform.bilder = &d.bilder;
    plattform.gitterformen = &d.gitterformen;
    plattform.codeseiten = &d.codeseiten;
}
