#pragma once

// The mouse cursors the program shows. The numbers are fixed: the drawing
// editor remembers the last one it set, and the headless system records it.
enum class tmauszeiger : int {
    pfeil = 0,
    sanduhr = 1,
    kreuz = 2,
    lupeplus = 3,
    lupeminus = 4,
    vierwege = 5,         // four-way arrow
    waagerecht = 6,       // horizontal double arrow
    senkrecht = 7,        // vertical double arrow
    nordostsuedwest = 8,  // double arrow north-east/south-west
    nordwestsuedost = 9,  // double arrow north-west/south-east
    fangen = 10,          // the drawings' catch cursor: a cross in a square
    zeichnen = 11,        // their drawing cursor: a small cross
};
