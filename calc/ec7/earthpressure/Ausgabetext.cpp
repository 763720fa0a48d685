#include "calc/ec7/earthpressure/Ausgabetext.h"

#include "kernel/text.h"

namespace erddruck {

std::string Zahl(double wert, int stellen)
{
    Ttext t;
    t.fmtcpy("%.*f", stellen, wert);
    return static_cast<const char*>(t);
}

std::string Element(const char* name, const std::string& inhalt)
{
    return std::string("<") + name + ">" + inhalt + "</" + name + ">";
}

}  // namespace erddruck
