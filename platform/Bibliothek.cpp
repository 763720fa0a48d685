// Opening a library by its soname and looking its symbols up.
#include "platform/Bibliothek.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace bibliothek {

Lader::Lader(const char* wer, const char* soname)
    : wer_(wer), soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_) {
        const char* grund = dlerror();
        throw std::runtime_error(std::string(wer) + ": Bibliothek " + soname +
                                 " nicht geladen: " + (grund ? grund : "unbekannter Grund"));
    }
}

Lader::~Lader()
{
    if (handle_)
        dlclose(handle_);
}

void* Lader::Symbol(const char* name, bool variable) const
{
    // A variable is the one the library's own code binds, searched as its relocations are: the process's global
    // scope first, where a program that links the library itself holds its copy of the variable.
    void* adresse = variable ? dlsym(RTLD_DEFAULT, name) : nullptr;
    if (!adresse)
        adresse = dlsym(handle_, name);
    if (!adresse)
        throw std::runtime_error(std::string(wer_) + (variable ? ": Variable " : ": Funktion ") + name + " fehlt in " +
                                 soname_);
    return adresse;
}

}  // namespace bibliothek
