#pragma once

// The operating-system services the core may reach, one pointer per
// interface. The program installs the Win32 implementations at start,
// tests install the headless ones.
struct tsystem;
struct tdateisystem;
struct toberflaeche;
struct tstandarddialoge;

struct rplattform {
    tsystem* system = nullptr;
    tdateisystem* dateisystem = nullptr;
    toberflaeche* oberflaeche = nullptr;
    tstandarddialoge* standarddialoge = nullptr;
};

extern rplattform plattform;
