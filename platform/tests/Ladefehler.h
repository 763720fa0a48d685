// The check every table of a library loaded on first use shares: a library that lacks the table's first symbol
// (libc holds none of them) or is missing fails, naming the library and the symbol.
#pragma once

#include "platform/Bibliothek.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

template <class Tabelle> void LadefehlerPruefen(const char* ersteFunktion)
{
    const std::string wer = Tabelle::kWer;
    const struct {
        const char* soname;
        std::string genannt;
    } faelle[] = {
        {"libc.so.6", wer + ": Funktion " + ersteFunktion + " fehlt in libc.so.6"},
        {"libgibtesnicht.so.3", wer + ": Bibliothek libgibtesnicht.so.3 nicht geladen: "},
    };
    for (const auto& f : faelle) {
        try {
            bibliothek::Laden<Tabelle>(f.soname);
            ADD_FAILURE() << f.soname << " loaded as " << wer;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(f.genannt, 0), 0u) << e.what();
        }
    }
}
