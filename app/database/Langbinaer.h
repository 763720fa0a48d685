// The stored form of long binaries: "@COMP\0ZLIB\0\0", the length, a zlib stream; or the bytes as they are.
#pragma once

#include <string>

namespace langbinaer {

constexpr size_t kKopf = 16;

// The compressed form of the bytes; the bytes themselves when zlib fails.
std::string Komprimiert(const std::string& daten);

struct Gelesen {
    enum class Zustand { Leer, Daten, Beschaedigt };
    Zustand zustand = Zustand::Leer;
    std::string daten;
};

// Either form back to the bytes. Another method than "ZLIB" reads as empty; a
// stream that does not give exactly the stated length is damaged.
Gelesen Entpackt(const std::string& gespeichert);

// A text as it is stored: the text with its zero byte, compressed; and back up to the first zero byte.
std::string TextGespeichert(const std::string& text);
std::string TextAus(const std::string& daten);

}  // namespace langbinaer
