// Progress messages of a run to the page function "XmlHttpFeedback".
#pragma once

#include <string>

class BerJob;

// Announces its stage when made and when destroyed.
class Fortschritt {
public:
    Fortschritt(const char* stufe, BerJob* job, bool aktiv);
    ~Fortschritt();
    Fortschritt(const Fortschritt&) = delete;
    Fortschritt& operator=(const Fortschritt&) = delete;

    void Melde(const char* art, const char* text);

private:
    std::string stufe_;
    BerJob* job_;
    bool aktiv_;
};

void FortschrittInfo(const char* text, BerJob* job);

// The text as the content of a JSON string: quotes, backslashes and control
// characters escaped, Latin-1 bytes kept.
std::string JsonText(const char* text);
