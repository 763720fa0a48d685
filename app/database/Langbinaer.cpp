#include "app/database/Langbinaer.h"

#include <cstring>
#include <zlib.h>

namespace langbinaer {

namespace {

    constexpr char kMarke[6] = {'@', 'C', 'O', 'M', 'P', '\0'};
    constexpr char kZlib[6] = {'Z', 'L', 'I', 'B', '\0', '\0'};
    // zlib's deflate shrinks at most about 1032 : 1, so a larger stated
    // length is damage and is never allocated.
    constexpr uint64_t kHoechsteVerdichtung = 1032;
    constexpr uint64_t kVerdichtungsZugabe = 1024;

}  // namespace

std::string Komprimiert(const std::string& daten)
{
    if (daten.size() > UINT32_MAX)
        return daten;
    uLongf groesse = compressBound(static_cast<uLong>(daten.size()));
    std::string out(kKopf + groesse, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data() + kKopf), &groesse, reinterpret_cast<const Bytef*>(daten.data()),
                 static_cast<uLong>(daten.size())) != Z_OK)
        return daten;
    std::memcpy(out.data(), kMarke, 6);
    std::memcpy(out.data() + 6, kZlib, 6);
    const auto n = static_cast<uint32_t>(daten.size());
    for (int i = 0; i < 4; ++i)
        out[12 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    out.resize(kKopf + groesse);
    return out;
}

Gelesen Entpackt(const std::string& gespeichert)
{
    Gelesen g;
    if (gespeichert.empty())
        return g;
    if (gespeichert.size() < kKopf || std::memcmp(gespeichert.data(), kMarke, 6) != 0) {
        g.zustand = Gelesen::Zustand::Daten;
        g.daten = gespeichert;
        return g;
    }
    if (std::memcmp(gespeichert.data() + 6, kZlib, 5) != 0)
        return g;
    uint64_t laenge = 0;
    for (int i = 0; i < 4; ++i)
        laenge |= static_cast<uint64_t>(static_cast<unsigned char>(gespeichert[12 + i])) << (8 * i);
    const uint64_t strom = gespeichert.size() - kKopf;
    g.zustand = Gelesen::Zustand::Beschaedigt;
    if (laenge > strom * kHoechsteVerdichtung + kVerdichtungsZugabe)
        return g;
    std::string out(laenge, '\0');
    uLongf erzeugt = static_cast<uLongf>(laenge);
    int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &erzeugt,
                        reinterpret_cast<const Bytef*>(gespeichert.data() + kKopf), static_cast<uLong>(strom));
    if (rc != Z_OK || erzeugt != laenge)
        return g;
    g.zustand = laenge == 0 ? Gelesen::Zustand::Leer : Gelesen::Zustand::Daten;
    g.daten = std::move(out);
    return g;
}

std::string TextGespeichert(const std::string& text)
{
    if (text.empty())
        return {};
    return Komprimiert(std::string(text.c_str(), text.size() + 1));
}

std::string TextAus(const std::string& daten)
{
    return std::string(daten.c_str(), strnlen(daten.c_str(), daten.size()));
}

}  // namespace langbinaer
