#pragma once
#include <cstdint>

// The state of the special tool (button 142): which figure its drawn line
// becomes, chosen in its dialogs. A value: only its rules change it.
class rspezialfigur {
public:
    bool operator==(const rspezialfigur&) const = default;

    // 1 north arrow, 2 staff at any angle, 3 horizontal, 4 vertical staff, 5 foundation.
    std::int32_t welchespezialfunktion() const { return welchespezialfunktion_; }
    // The line is held horizontal (3, 5) or vertical (4) as it is drawn.
    bool waagerecht() const { return welchespezialfunktion_ == 3 || welchespezialfunktion_ == 5; }
    bool senkrecht() const { return welchespezialfunktion_ == 4; }

    // Figure figur confirmed in its dialog; figures outside 1..5 are refused.
    bool waehlen(std::int32_t figur);

private:
    std::int32_t welchespezialfunktion_ = 1;
};
