#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/dateien.h"
#include "base/geraet.h"
#include "drawing/model/objekt_drwlet.h"
#include "graphics/plot.h"

// The lines an object writes on output device 40 (the drawing file), one
// unit a hundredth of a sheet millimetre, without their CR LF.
inline std::vector<std::string> geraet40zeilen(tobjekt_drwlet& o, const std::string& name) {
    const std::string datei = (std::filesystem::temp_directory_path() / name).string();
    std::vector<std::string> z;
    if (!textdateianlegen(geraetezustand.ausgabetextdatei, datei)) {
        ADD_FAILURE() << "cannot create " << datei;
        return z;
    }
    grinit("", geraetzeichnung, false, 297, 1);
    pspace(0, 1, 0, 1);
    map(0, 29700, 0, 29700);
    o.zeichne(1, 1, 0);
    EXPECT_TRUE(geraetezustand.ausgabetextdatei.schliessen());
    {
        std::ifstream ein(datei, std::ios::binary);
        for (std::string l; std::getline(ein, l);) {
            z.push_back(l.substr(0, l.find('\r')));
        }
    }
    std::filesystem::remove(datei);
    return z;
}
