#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// The walk along element edges from the last node of a node polyline
// towards a target node, used by the section and the water-quantity
// polyline.

struct rknotenelementindex;

// The node-to-element index of the loaded mesh, built on first use after a
// load (and when the counts differ from those it was built for).
const rknotenelementindex& knotenelementindex();
// Drops the index, for a mesh changed other than by a load.
void knotenelementindexverwerfen();

// True when a triangle has a and b among its corners.
bool knotenbenachbart(std::int32_t a, std::int32_t b);

// Appends the nodes between knoten[anzahl] (1-based list) and ziel, ziel
// itself not. knotengrenze: the most nodes the list may hold; schrittgrenze:
// the most steps. Each appended node is announced through angehaengt. False
// (the list as before, angehaengt called once more) when no way was found.
[[nodiscard]] bool kantenweg(std::vector<std::int32_t>& knoten, std::int32_t& anzahl, std::int32_t ziel,
                             std::int32_t knotengrenze, std::int64_t schrittgrenze,
                             const std::function<void()>& angehaengt);
