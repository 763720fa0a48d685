// A shared library opened on its first use and the table of the symbols its callers take from it, each entry
// typed from the library's own header: a run that never calls the library pays nothing for loading and
// relocating it.
#pragma once

#include <type_traits>

namespace bibliothek {

// Resolves the symbols of one library; the library stays loaded once Behalten is called, else it is closed.
class Lader {
public:
    // Throws std::runtime_error "<wer>: Bibliothek <soname> nicht geladen: <grund>".
    Lader(const char* wer, const char* soname);
    ~Lader();
    Lader(const Lader&) = delete;
    Lader& operator=(const Lader&) = delete;

    // The address of a function or a variable; throws std::runtime_error "<wer>: Funktion <name> fehlt in
    // <soname>" (or "Variable").
    template <class Zeiger> void Aufloesen(Zeiger& eintrag, const char* name) const
    {
        eintrag = reinterpret_cast<Zeiger>(Symbol(name, !std::is_function_v<std::remove_pointer_t<Zeiger>>));
    }
    void Behalten() { handle_ = nullptr; }

private:
    void* Symbol(const char* name, bool variable) const;

    const char* wer_;
    const char* soname_;
    void* handle_;
};

// The table of the library soname, every entry resolved; Tabelle::kWer names the library in its errors.
template <class Tabelle> Tabelle Laden(const char* soname)
{
    Lader lader(Tabelle::kWer, soname);
    Tabelle tabelle;
    tabelle.Aufloesen(lader);
    lader.Behalten();  // for the table's users until the process ends
    return tabelle;
}

// The table of the library soname, loaded on the first call by the first caller of any thread. A failed load
// throws out of the initialisation, so the next caller tries again.
template <class Tabelle> const Tabelle& Geladen(const char* soname)
{
    static const Tabelle geladen = Laden<Tabelle>(soname);
    return geladen;
}

}  // namespace bibliothek

// The members of a table for a list X(name) of the library's symbols: each has the type of a pointer to the
// function or the variable of its name (a variable is read through it), and Aufloesen looks each up.
#define BIBLIOTHEK_EINTRAG(name) decltype(&::name) name = nullptr;
#define BIBLIOTHEK_AUFLOESEN(name) lader.Aufloesen(name, #name);
#define BIBLIOTHEK_TABELLE(LISTE)                                                                                      \
    LISTE(BIBLIOTHEK_EINTRAG)                                                                                          \
    void Aufloesen(const bibliothek::Lader& lader)                                                                     \
    {                                                                                                                  \
        LISTE(BIBLIOTHEK_AUFLOESEN)                                                                                    \
    }
