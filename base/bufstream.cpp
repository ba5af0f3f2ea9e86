/*
 * Moves raw bytes, integers and doubles between memory and one binary file, which is either a C
 * stream in datei_ or a new file built beside its target in neu_. create and neuanlegen first let
 * go of whatever was held, so at most one of the two is set. The typed calls go through write and
 * read, which set status to stfehler on trouble and never back, so a caller can check once after
 * many calls. Only schliessen lets a new file take its target's place.
 */
#include "base/bufstream.h"

#include <cstring>

#include "base/dateien.h"
#include "platform/cdatei.h"

static_assert(sizeof(double) == 8 && sizeof(std::int32_t) == 4);

// Defined here because the unique_ptr member needs the whole type tneuerstrom, which the class
// header only declares.
tbufstream::tbufstream() = default;

tbufstream::tbufstream(const std::string& aname, std::uint16_t art, std::uint16_t nbytes) {
    create(aname, art, nbytes);
}

tbufstream::~tbufstream() {
    // Dropped first, so that schliessen finds no new file and cannot put a half-written one in
    // place.
    neu_.reset();
    schliessen();
}

void tbufstream::schliessen() {
    if (neu_ != nullptr) {
        // One failed call since neuanlegen is enough to skip fertig; the reset below then drops
        // the new file and the target stays.
        if (status != stok || !neu_->fertig()) {
            status = stfehler;
        }
        neu_.reset();
    }
    if (datei_ != nullptr) {
        if (std::fclose(datei_) != 0) {
            status = stfehler;
        }
        datei_ = nullptr;
    }
}

void tbufstream::create(const std::string& aname, std::uint16_t art, std::uint16_t) {
    neu_.reset();
    schliessen();
    name = aname;
    status = stok;
    letzte_ = tletzte::keine;
    const char* modus = nullptr;
    switch (art) {
    case stanlegen:   modus = "w+b"; break;
    case stlesen:     modus = "rb";  break;
    case stschreiben: modus = "r+b"; break;
    default:
        // An unknown mode opens nothing: that is a failure, not success.
        status = stfehler;
        return;
    }
    datei_ = cdateiallein(aname, modus);
    if (datei_ == nullptr) {
        status = stfehler;
    }
}

void tbufstream::neuanlegen(const std::string& aname) {
    neu_.reset();
    schliessen();
    name = aname;
    status = stok;
    letzte_ = tletzte::keine;
    auto neu = std::make_unique<tneuerstrom>(aname);
    if (neu->anlegen()) {
        neu_ = std::move(neu);
    } else {
        status = stfehler;
    }
}

// C streams need a seek between a read and a following write and vice versa.
bool tbufstream::umschalten(tletzte neu) {
    if (letzte_ != neu && letzte_ != tletzte::keine) {
        if (!cdateisuchen(datei_, 0, SEEK_CUR)) {
            return false;
        }
    }
    letzte_ = neu;
    return true;
}

std::int32_t tbufstream::write(const void* a, std::int32_t bytegroesse) {
    // Zero bytes are a success that touches nothing. A negative count must stop here, as the cast
    // to size_t would make it huge.
    if (bytegroesse <= 0) {
        if (bytegroesse < 0) {
            status = stfehler;
        }
        return 0;
    }
    if (neu_ != nullptr) {
        if (!neu_->schreiben(a, static_cast<std::size_t>(bytegroesse))) {
            status = stfehler;
            return 0;
        }
        return bytegroesse;
    }
    if (datei_ == nullptr || !umschalten(tletzte::schreiben)) {
        status = stfehler;
        return 0;
    }
    const size_t n = std::fwrite(a, 1, static_cast<size_t>(bytegroesse), datei_);
    if (n != static_cast<size_t>(bytegroesse)) {
        status = stfehler;
    }
    // A short write returns the bytes that did go out, with status already set.
    return static_cast<std::int32_t>(n);
}

std::int32_t tbufstream::intwrite(std::int32_t into) {
    unsigned char b[4];
    std::memcpy(b, &into, 4);                  // the machine order is little-endian on every build
    return write(b, 4);
}

std::int32_t tbufstream::doubwrite(double doub) {
    unsigned char b[8];
    std::memcpy(b, &doub, 8);
    return write(b, 8);
}

std::int32_t tbufstream::read(void* a, std::int32_t bytegroesse) {
    if (bytegroesse <= 0) {
        if (bytegroesse < 0) {
            status = stfehler;
        }
        return 0;
    }
    if (datei_ == nullptr || !umschalten(tletzte::lesen)) {
        status = stfehler;
        return 0;
    }
    const size_t n = std::fread(a, 1, static_cast<size_t>(bytegroesse), datei_);
    if (n != static_cast<size_t>(bytegroesse)) {
        status = stfehler;
    }
    return static_cast<std::int32_t>(n);
}

std::int32_t tbufstream::intread(std::int32_t& into) {
    unsigned char b[4] = {};
    const std::int32_t n = read(b, 4);
    // A short read leaves into as it was: with 3 bytes left, 3 is returned and status is stfehler.
    if (n == 4) {
        std::memcpy(&into, b, 4);
    }
    return n;
}

std::int32_t tbufstream::doubread(double& doub) {
    unsigned char b[8] = {};
    const std::int32_t n = read(b, 8);
    if (n == 8) {
        std::memcpy(&doub, b, 8);
    }
    return n;
}

std::int64_t tbufstream::getposition() {
    if (neu_ != nullptr) {
        // A new file only grows at its end, so the count of bytes taken is also the position.
        return neu_->geschrieben();
    }
    if (datei_ == nullptr) {
        return 0;
    }
    const std::int64_t p = cdateiposition(datei_);
    return p < 0 ? 0 : p;
}

bool tbufstream::setposition(std::int64_t newpos) {
    if (datei_ == nullptr || newpos < 0 || !cdateisuchen(datei_, newpos, SEEK_SET)) {
        return false;
    }
    // After a seek either direction may follow, so umschalten needs no seek of its own next time.
    letzte_ = tletzte::keine;
    return true;
}

bool tbufstream::settoende() {
    if (datei_ == nullptr || !cdateisuchen(datei_, 0, SEEK_END)) {
        return false;
    }
    letzte_ = tletzte::keine;
    return true;
}

std::int64_t tbufstream::groesse() {
    if (datei_ == nullptr) {
        return -1;
    }
    const std::int64_t alt = cdateiposition(datei_);
    // The size is the position at the end; the old position is restored afterwards.
    if (alt < 0 || !cdateisuchen(datei_, 0, SEEK_END)) {
        return -1;
    }
    const std::int64_t g = cdateiposition(datei_);
    cdateisuchen(datei_, alt, SEEK_SET);
    letzte_ = tletzte::keine;
    return g;
}
