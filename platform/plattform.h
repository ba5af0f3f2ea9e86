#pragma once

// The operating-system services the core may reach, one pointer per
// interface. The program installs the Win32 implementations at start,
// tests install the headless ones.
struct tsystem;
struct tdateisystem;
struct tzwischenablage;
struct tregistry;
struct tshelloeffnen;
struct tschriften;
struct teingabe;
struct tdialoge;
struct toberflaeche;
struct tstandarddialoge;

struct rplattform {
    tsystem* system = nullptr;
    tdateisystem* dateisystem = nullptr;
    tzwischenablage* zwischenablage = nullptr;
    tregistry* registry = nullptr;
    tshelloeffnen* shelloeffnen = nullptr;
    tschriften* schriften = nullptr;
    teingabe* eingabe = nullptr;
    tdialoge* dialoge = nullptr;
    toberflaeche* oberflaeche = nullptr;
    tstandarddialoge* standarddialoge = nullptr;
};

extern rplattform plattform;
