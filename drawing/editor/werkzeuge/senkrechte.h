#pragma once
#include <cstdint>

// The state of the perpendicular: built on a side of the knot tool's
// working object, placed by the mouse through the polyline tool
// (bininsenkrechte), from the base line it stands on. A value: only its
// rules change it.
class rsenkrechte {
public:
    bool operator==(const rsenkrechte&) const = default;

    // A perpendicular is being placed by the mouse (0 none).
    std::int32_t bininsenkrechte() const { return bininsenkrechte_; }
    bool aktiv() const { return bininsenkrechte_ != 0; }
    // The base line from (hilfsenkx1, hilfsenky1) to (hilfsenkx2, hilfsenky2).
    double hilfsenkx1() const { return hilfsenkx1_; }
    double hilfsenky1() const { return hilfsenky1_; }
    double hilfsenkx2() const { return hilfsenkx2_; }
    double hilfsenky2() const { return hilfsenky2_; }

    // The perpendicular stands on the line from (xa, ya) to (xb, yb).
    void grundliniesetzen(double xa, double ya, double xb, double yb);
    // The mouse places it from now on.
    void mitmaus() { bininsenkrechte_ = 1; }
    // Placed, cancelled or left for another tool.
    void beenden() { bininsenkrechte_ = 0; }

private:
    std::int32_t bininsenkrechte_ = 0;
    double hilfsenkx1_ = 0, hilfsenky1_ = 0, hilfsenkx2_ = 0, hilfsenky2_ = 0;
};
