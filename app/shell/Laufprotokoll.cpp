#include "app/shell/Laufprotokoll.h"

#include "platform/Logdatei.h"
#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// ISO 8601 in UTC with milliseconds: "2026-12-16T03:40:00.123Z".
std::string Jetzt()
{
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    std::tm utc {};
    ::gmtime_r(&sekunden, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char bruch[8];
    std::snprintf(bruch, sizeof bruch, ".%03dZ", static_cast<int>(ms));
    return std::string(text) + bruch;
}

std::string Attribut(const std::string& text)
{
    return mavrost::xml::EncodeEntities(text, CMarkupSTL::EncodeQuotes);
}

// The job's path as the terminal gave it (UTF-8) in the log's ISO-8859-1; kept as it was when it is not UTF-8
// or holds a character outside.
std::string Latin1Pfad(const std::string& pfad)
{
    std::string latin1;
    return mavrost::xml::Utf8ToLatin1(pfad, latin1).empty() ? latin1 : pfad;
}

}  // namespace

Laufprotokoll::Laufprotokoll(std::string auftrag)
    : auftrag_(std::move(auftrag)), start_(Jetzt()), beginn_(std::chrono::steady_clock::now())
{
    std::error_code ec;
    if (const std::filesystem::path absolut = std::filesystem::absolute(auftrag_, ec); !ec)
        auftrag_ = absolut.string();
    platform::RunLogSammeln(&gesammelt_);
}

Laufprotokoll::~Laufprotokoll()
{
    platform::RunLogSammeln(nullptr);
}

void Laufprotokoll::Abschliessen(int exitStatus, const std::string& urteil, int durchgaenge)
{
    platform::RunLogSammeln(nullptr);
    const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn_).count();
    char sekunden[32];
    const auto [ende, fehler] = std::to_chars(sekunden, sekunden + sizeof sekunden, dauer, std::chars_format::fixed, 3);
    const std::string satz = "<Lauf Start=\"" + start_ + "\" Auftrag=\"" + Attribut(Latin1Pfad(auftrag_)) +
        "\" Dauer=\"" + std::string(sekunden, fehler == std::errc() ? ende : sekunden) + "\" Exit=\"" +
        std::to_string(exitStatus) + "\" Urteil=\"" + Attribut(urteil) + "\" Durchgaenge=\"" +
        std::to_string(durchgaenge) + "\">" + gesammelt_ + "</Lauf>\n";
    gesammelt_.clear();
    platform::RunLogAnhaengen(satz);
}
