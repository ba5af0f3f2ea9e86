#pragma once

#include "platform/nulldienste.h"

// The operating-system services the core may reach, one pointer per
// interface and never null: each starts on its null service (nothing
// happens, every question is answered "no"). The program installs the
// Win32 implementations at start, tests install the headless ones.
struct rplattform {
    tsystem* system = &nulldienste.system;
    tdateisystem* dateisystem = &nulldienste.dateisystem;
    tzwischenablage* zwischenablage = &nulldienste.zwischenablage;
    tregistry* registry = &nulldienste.registry;
    tshelloeffnen* shelloeffnen = &nulldienste.shelloeffnen;
    tschriften* schriften = &nulldienste.schriften;
    teingabe* eingabe = &nulldienste.eingabe;
    tdialoge* dialoge = &nulldienste.dialoge;
    toberflaeche* oberflaeche = &nulldienste.oberflaeche;
    tstandarddialoge* standarddialoge = &nulldienste.standarddialoge;
    tdrucker* drucker = &nulldienste.drucker;
    tmetadateien* metadateien = &nulldienste.metadateien;
    tbilder* bilder = &nulldienste.bilder;
    tgitterformen* gitterformen = &nulldienste.gitterformen;
    tcodeseiten* codeseiten = &nulldienste.codeseiten;
};

extern rplattform plattform;
