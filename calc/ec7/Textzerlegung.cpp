#include "calc/ec7/Textzerlegung.h"

#include <sstream>

void SplitString(const std::string& text, char trenner, std::vector<std::string>& teile)
{
    std::istringstream in(text);
    for (std::string teil; std::getline(in, teil, trenner);)
        teile.push_back(teil);
}

void SplitStringToTexts(const std::string& text, char trenner, std::vector<Ttext>& teile)
{
    std::vector<std::string> stuecke;
    SplitString(text, trenner, stuecke);
    for (const std::string& s : stuecke)
        teile.emplace_back(s.c_str(), static_cast<unsigned>(s.size()));
}

int TokenizeString(const std::string& text, std::vector<std::string>& teile, char trenner, bool leereBehalten)
{
    int anzahl = 0;
    std::string::size_type anfang = 0;
    for (;;) {
        const std::string::size_type ende = text.find(trenner, anfang);
        const std::string teil = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
        if (leereBehalten || !teil.empty()) {
            teile.push_back(teil);
            ++anzahl;
        }
        if (ende == std::string::npos)
            return anzahl;
        anfang = ende + 1;
    }
}
