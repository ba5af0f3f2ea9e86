#pragma once
#include <string>

#include "graphics/output/allesdrucken.h"

// The multi-file printer of the program: result files loaded and saved by
// the shell's loader and saver.
class tmyallesdrucken : public tallesdrucken {
public:
    tmyallesdrucken() : tallesdrucken("kvr") {}

    // A readable result file; the loaded data stay as they are.
    bool istgueltig(const std::string& name) override;
    void getbreitehoehe() override;
    [[nodiscard]] bool myeinlesen(int nr) override;
    [[nodiscard]] bool myspeichern(const std::string& name) override;
    // The copy and the evaluation file saved beside it.
    void kopieloeschen(const std::string& name) override;
    bool gesichert() override;

private:
    std::string geladen_;                      // the file of the job's last load
};
