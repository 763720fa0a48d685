#include "calc/ec7/earthpressure/Ausgabetext.h"

#include "kernel/text.h"

namespace erddruck {

std::string Zahl(double wert, int stellen)
{
    Ttext t;
    t.fmtcpy("%.*f", stellen, wert);
    std::string text = static_cast<const char*>(t);
    // A value that rounds to zero is written as 0, never as -0.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Element(const char* name, const std::string& inhalt)
{
    return std::string("<") + name + ">" + inhalt + "</" + name + ">";
}

}  // namespace erddruck
