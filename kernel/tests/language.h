// Runs a test in one user language and puts the environment back after it.
#pragma once

#include <cstdlib>
#include <string>

class Language {
public:
    explicit Language(const char* locale)
    {
        if (const char* v = std::getenv("LC_ALL"))
            saved_ = v, had_ = true;
        setenv("LC_ALL", locale, 1);
    }
    ~Language()
    {
        if (had_)
            setenv("LC_ALL", saved_.c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    std::string saved_;
    bool had_ = false;
};
