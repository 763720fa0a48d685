#include "platform/Kennung.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace platform {

std::string NewGuidString()
{
    static thread_local std::mt19937_64 zufall {std::random_device {}()};
    const std::uint64_t a = zufall();
    const std::uint64_t b = zufall();
    const unsigned data1 = static_cast<std::uint32_t>(a >> 32);
    const unsigned data2 = static_cast<std::uint16_t>(a >> 16);
    // Version 4, random.
    const unsigned data3 = (static_cast<std::uint16_t>(a) & 0x0FFFu) | 0x4000u;
    unsigned char data4[8];
    for (int i = 0; i < 8; ++i)
        data4[i] = static_cast<unsigned char>(b >> (8 * i));
    data4[0] = static_cast<unsigned char>((data4[0] & 0x3F) | 0x80);  // the variant bits

    char text[64];
    std::snprintf(text, sizeof text, "%.2X-%.2X-%.2X-%.2X%.2X-%.2X%.2X%.2X%.2X%.2X%.2X", data1, data2, data3, data4[0],
                  data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
    return text;
}

}  // namespace platform
