// A table of a library loaded by its soname: its functions and variables are the ones the process binds, and a
// failed load or look-up names the library and the symbol.
#include "platform/Bibliothek.h"

#include "platform/tests/Ladefehler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {

#define PLATFORM_LIBC(X)                                                                                               \
    X(getpid)                                                                                                          \
    X(environ)

struct Libc {
    static constexpr const char* kWer = "libc";
    BIBLIOTHEK_TABELLE(PLATFORM_LIBC)
};

struct Fehlend {
    static constexpr const char* kWer = "Probe";
    int (*gibtEsNicht)() = nullptr;
    void Aufloesen(const bibliothek::Lader& lader) { lader.Aufloesen(gibtEsNicht, "bibliothek_gibt_es_nicht"); }
};

TEST(Bibliothek, FunktionenUndVariablenSindDieDerBibliothek)
{
    const Libc& libc = bibliothek::Geladen<Libc>("libc.so.6");
    EXPECT_EQ(libc.getpid(), getpid());
    // This program uses environ itself, so its copy is the one libc's own code changes, not libc's original.
    EXPECT_EQ(libc.environ, &environ);
    setenv("BIBLIOTHEK_PROBE", "1", 1);
    EXPECT_EQ(*libc.environ, environ);
    EXPECT_EQ(&bibliothek::Geladen<Libc>("libc.so.6"), &libc);  // loaded once
}

TEST(Bibliothek, LadefehlerNennenBibliothekUndFunktion)
{
    LadefehlerPruefen<Fehlend>("bibliothek_gibt_es_nicht");
    // A failed load is tried again, not remembered.
    for (int versuch = 0; versuch < 2; ++versuch)
        EXPECT_THROW(bibliothek::Geladen<Fehlend>("libgibtesnicht.so.7"), std::runtime_error);
}

}  // namespace
