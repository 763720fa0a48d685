// Any stored value reads back as empty, its bytes, or damage; anything compressed reads back as itself.
#include "app/database/Langbinaer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string wert(reinterpret_cast<const char*>(data), size);
    langbinaer::Gelesen g = langbinaer::Entpackt(wert);
    const bool kopf = size >= langbinaer::kKopf && std::memcmp(data, "@COMP\0ZLIB\0", 11) == 0;
    if (g.zustand == langbinaer::Gelesen::Zustand::Daten && kopf) {
        const uint32_t laenge = data[12] | (data[13] << 8) | (data[14] << 16) | (static_cast<uint32_t>(data[15]) << 24);
        if (g.daten.size() != laenge)
            std::abort();
    }
    if (g.zustand == langbinaer::Gelesen::Zustand::Daten && !kopf && g.daten != wert)
        std::abort();
    langbinaer::Gelesen zurueck = langbinaer::Entpackt(langbinaer::Komprimiert(wert));
    if (!wert.empty() && zurueck.daten != wert)
        std::abort();
    return 0;
}
