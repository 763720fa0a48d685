#include "app/shell/desktop/Startschritte.h"

#include "xml/TextCoding.h"

#include <charconv>

void Startschritte::Beginnen(const std::string& name)
{
    Beenden();
    laufend_ = name;
    beginn_ = Uhr::now();
}

void Startschritte::Beenden()
{
    if (laufend_.empty())
        return;
    schritte_.push_back({laufend_, std::chrono::duration<double>(Uhr::now() - beginn_).count()});
    laufend_.clear();
}

std::string Startschritte::Satz() const
{
    std::string satz = "<Start>";
    for (const Schritt& s : schritte_) {
        char sekunden[32];
        const auto ende = std::to_chars(sekunden, sekunden + sizeof sekunden, s.sekunden, std::chars_format::fixed, 6);
        satz += "<Schritt Name=\"" + Kodiert(s.name) + "\" Dauer=\"" + std::string(sekunden, ende.ptr) + "\"/>";
    }
    return satz + "</Start>";
}
