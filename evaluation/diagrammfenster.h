#pragma once
#include <array>
#include <string_view>

class tdiazuvo;

// The window of a diagram in its settings dialogs (hydrographs, section):
// four rows for the smallest and largest x and value, each a label and
// its field at x 220, 26 apart.
class tdiagrammfensterfelder {
public:
    // The labels of the four rows: minimum x, maximum x, minimum and maximum value.
    using ttexte = std::array<std::string_view, 4>;

    // The rows from row y on with the labels at x, the values as wertstr
    // shows them; gives the last row.
    int zeigen(tdiazuvo& d, int x, int y, const ttexte& texte, double x1, double x2, double y1, double y2);
    // The four values as the dialog holds them.
    void lesen(const tdiazuvo& d, double& x1, double& x2, double& y1, double& y2) const;

    std::array<int, 4> felder{};               // the fields' items, in row order
};
