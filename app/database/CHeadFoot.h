// The page head and foot of a project database: six slots of text and picture in table HeadFoot, and the
// frame settings that row 0 carries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class C_DBCON;

class CHeadFoot {
public:
    static constexpr int kSlots = 6;

    explicit CHeadFoot(C_DBCON& con) : con_(con) { }
    CHeadFoot(const CHeadFoot&) = default;
    CHeadFoot& operator=(const CHeadFoot&) = delete;

    // Reads the six rows; a missing row leaves its slot without picture and its text as it was. 1, or 0
    // when the table does not open (the slots read so far keep their values).
    int Load();
    // Writes the six rows, adding those that are missing; row 0 also takes the frame settings. 1, or 0 when
    // the table does not open (after the connection's box); an error while writing a row throws CDBException.
    int Save();

    std::array<std::string, kSlots> texts;
    // The picture bytes of each slot as stored (uncompressed); empty: none. The program keeps a 4-byte
    // little-endian count followed by the image file there; this class treats them as opaque.
    std::array<std::string, kSlots> pictures;
    int32_t frame = 0;
    double width = 0;
    double pictureHeight = 0;

private:
    void FreeMemory() { pictures = {}; }

    C_DBCON& con_;
};
