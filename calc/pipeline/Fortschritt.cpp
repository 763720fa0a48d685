#include "calc/pipeline/Fortschritt.h"

#include "calc/pipeline/BerJob.h"

namespace {

void Senden(BerJob* job, const std::string& nachricht)
{
    // A page that is gone loses the message; the run goes on.
    job->ExecuteJSArg("XmlHttpFeedback", nachricht.c_str());
}

std::string Nachricht(const char* art, const char* text)
{
    return "{ \"Art\":\"" + JsonText(art) + "\", \"Text\":\"" + JsonText(text) + "\" }";
}

}  // namespace

std::string JsonText(const char* text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Fortschritt::Fortschritt(const char* stufe, BerJob* job, bool aktiv) : stufe_(stufe), job_(job), aktiv_(aktiv && job)
{
    if (aktiv_)
        Senden(job_, Nachricht(stufe_.c_str(), "Start"));
}

Fortschritt::~Fortschritt()
{
    if (aktiv_)
        Senden(job_, Nachricht(stufe_.c_str(), "Stop"));
}

void Fortschritt::Melde(const char* art, const char* text)
{
    if (aktiv_)
        Senden(job_, Nachricht(art, text));
}

void FortschrittInfo(const char* text, BerJob* job)
{
    if (job)
        Senden(job, "{\"Art\":\"Info\", \"Text\":\"" + JsonText(text) + "\"}");
}
