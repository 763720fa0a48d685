#include "app/catalogues/Katalogtext.h"

#include "xml/MarkupSTL.h"
#include "xml/TextCoding.h"
#include "xml/TextFile.h"
#include "xml/TextPlace.h"
#include "xml/WellFormed.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* kDeklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// The line a reader's message names: "Zeile N, ..." or "... at offset N ...".
size_t ZeileAus(const std::string& meldung, std::string_view text)
{
    size_t zahl = 0;
    if (meldung.rfind("Zeile ", 0) == 0) {
        std::from_chars(meldung.data() + 6, meldung.data() + meldung.size(), zahl);
        return zahl;
    }
    const size_t bei = meldung.find("at offset ");
    if (bei == std::string::npos)
        return 0;
    const char* anfang = meldung.data() + bei + 10;
    if (std::from_chars(anfang, meldung.data() + meldung.size(), zahl).ec != std::errc())
        return 0;
    return mavrost::xml::PlaceOf(text, std::min(zahl, text.size())).zeile;
}

// A text read as UTF-8 now holds ISO-8859-1 bytes: its declaration must say so,
// or a copy handed to a stylesheet would be read wrongly.
void DeklarationLatin1(std::string& text)
{
    if (text.rfind("<?xml", 0) != 0)
        return;
    const size_t ende = text.find("?>");
    if (ende != std::string::npos)
        text.replace(0, ende + 2, kDeklaration);
}

Katalogtext Fehlerhaft(size_t zeile, std::string grund)
{
    Katalogtext k;
    k.stand = Katalogtext::Stand::Fehlerhaft;
    k.zeile = zeile;
    k.grund = std::move(grund);
    return k;
}

}  // namespace

Katalogtext KatalogLesen(const std::filesystem::path& pfad)
{
    std::error_code ec;
    if (pfad.empty() || !std::filesystem::exists(pfad, ec))
        return {};
    // A pipe or device in a file's place would never end or would not be a document.
    if (!std::filesystem::is_regular_file(pfad, ec) && !std::filesystem::is_directory(pfad, ec))
        return Fehlerhaft(0, "Die Datei ist keine gewöhnliche Datei.");
    std::string text, bericht;
    int flags = 0;
    if (!mavrost::xml::ReadTextFile(pfad.c_str(), text, bericht, flags))
        return Fehlerhaft(0, "Die Datei ist nicht lesbar: " + bericht);
    const bool utf8 = (flags & (CMarkupSTL::DocUtf16LE | CMarkupSTL::DocUtf8Bom)) || mavrost::xml::DeclaresUtf8(text);
    if (utf8) {
        std::string latin1;
        if (const std::string fehler = mavrost::xml::Utf8ToLatin1(text, latin1); !fehler.empty())
            return Fehlerhaft(ZeileAus(fehler, text), "Die Datei ist in UTF-8 nicht als ISO-8859-1 lesbar: " + fehler);
        text = std::move(latin1);
        DeklarationLatin1(text);
    } else if (const size_t erstes = mavrost::xml::FirstUtf8Sequence(text); erstes != std::string::npos) {
        return Fehlerhaft(mavrost::xml::PlaceOf(text, erstes, true).zeile,
                          "Die Datei ist in UTF-8 gespeichert, erklärt aber ISO-8859-1.");
    }
    std::string fehler = mavrost::xml::WellFormednessFault(text);
    CMarkupSTL dokument;
    if (fehler.empty() && !dokument.SetDocumentString(text))
        fehler = dokument.GetError();
    if (!fehler.empty())
        return Fehlerhaft(ZeileAus(fehler, text), "Die Datei ist kein wohlgeformtes XML: " + fehler);
    Katalogtext k;
    k.stand = Katalogtext::Stand::Gelesen;
    k.text = std::move(text);
    return k;
}
