#pragma once
#include <cstdint>

struct rergebnisdaten;

// The triangle mesh as the plot objects take it: the 1-based arrays of the
// result model, not owned. Element e has its nodes at inz[3e-2..3e].
struct rnetzsicht {
    std::int32_t kel = 0;
    std::int32_t kkn = 0;
    const std::int32_t* inz = nullptr;
    const double* x = nullptr;
    const double* y = nullptr;
    const double* hoehe = nullptr;             // node elevation, compared with the values at a seepage surface
    const std::int32_t* boden = nullptr;       // soil per element
};

// The mesh of the loaded results. The arrays keep their addresses, the
// counts are those of the moment.
rnetzsicht netzsicht(const rergebnisdaten& d);
