#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// Binary file stream that never raises: every failure is kept in status.
// Values are raw little-endian: 4-byte integers, 8-byte doubles, byte runs.
constexpr std::uint16_t stanlegen = 1;         // create (an existing file is emptied), write
constexpr std::uint16_t stlesen = 4;           // open an existing file, read
constexpr std::uint16_t stschreiben = 16;      // open an existing file, write without emptying
constexpr std::int32_t stok = 2;
constexpr std::int32_t stfehler = 8;

class tneuerstrom;

class tbufstream {
public:
    std::int32_t status = stok;
    std::string name;

    tbufstream();
    tbufstream(const std::string& aname, std::uint16_t art, std::uint16_t nbytes = 0);
    ~tbufstream();
    tbufstream(const tbufstream&) = delete;
    tbufstream& operator=(const tbufstream&) = delete;

    void create(const std::string& aname, std::uint16_t art, std::uint16_t nbytes = 0);
    // Creates a file for writing beside aname (through tneuerstrom): the
    // file of that name stays as it is until schliessen finds every write
    // done and puts the new one in its place. Dropped before, or replaced
    // by create, the stream leaves that file as it was.
    void neuanlegen(const std::string& aname);
    void schliessen();
    bool offen() const { return datei_ != nullptr || neu_ != nullptr; }

    std::int32_t write(const void* a, std::int32_t bytegroesse);
    std::int32_t intwrite(std::int32_t into);
    std::int32_t doubwrite(double doub);
    std::int32_t read(void* a, std::int32_t bytegroesse);
    std::int32_t intread(std::int32_t& into);
    std::int32_t doubread(double& doub);

    // Positions are 64-bit: result files with many time steps pass 2 GiB.
    std::int64_t getposition();
    bool setposition(std::int64_t newpos);
    bool settoende();
    std::int64_t groesse();                    // file size in bytes, -1 when unknown

private:
    enum class tletzte { keine, lesen, schreiben };
    bool umschalten(tletzte neu);

    std::FILE* datei_ = nullptr;
    std::unique_ptr<tneuerstrom> neu_;
    tletzte letzte_ = tletzte::keine;
};
