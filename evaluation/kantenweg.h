#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The walk along element edges from the last node of a node polyline
// towards a target node, used by the section and the water-quantity
// polyline. The mesh's node-to-element index is built once per mesh and
// keeps the order of a scan over elements, then corners.

struct rknotenelemente {
    std::string datei;                         // the mesh the index belongs to
    std::int64_t alter = -1;
    std::int32_t kel = -1, kkn = -1;
    std::vector<std::int32_t> anfang;          // node k: entries anfang[k] .. anfang[k + 1] - 1
    std::vector<std::int32_t> elemente;        // element numbers, ascending, one per corner that is the node
};
extern rknotenelemente knotenelemente;
// The index of the loaded mesh, built when the mesh differs from the one indexed.
const rknotenelemente& knotenelementindex();
inline void knotenelementindexverwerfen() { knotenelemente = {}; }

// True when a triangle has a and b among its corners.
bool knotenbenachbart(std::int32_t a, std::int32_t b);

// Appends the nodes between knoten[anzahl] (1-based list) and ziel, ziel
// itself not. knotengrenze: the most nodes the list may hold; schrittgrenze:
// the most steps. Each appended node is announced through angehaengt. False
// (the list as before, angehaengt called once more) when no way was found.
[[nodiscard]] bool kantenweg(std::vector<std::int32_t>& knoten, std::int32_t& anzahl, std::int32_t ziel,
                             std::int32_t knotengrenze, std::int64_t schrittgrenze,
                             const std::function<void()>& angehaengt);
