// Sets an environment variable for one test and restores it.
#pragma once

#include <cstdlib>
#include <string>

struct Umgebung {
    std::string name;
    std::string alt;
    bool hatteWert;
    Umgebung(const char* n, const char* wert) : name(n)
    {
        const char* a = std::getenv(n);
        hatteWert = a != nullptr;
        alt = a ? a : "";
        if (wert)
            setenv(n, wert, 1);
        else
            unsetenv(n);
    }
    ~Umgebung()
    {
        if (hatteWert)
            setenv(name.c_str(), alt.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;
};
