#include "xml/WellFormed.h"

#include "xml/Scanner.h"
#include "xml/TextPlace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace mavrost::xml {

namespace {

    bool IsDecimal(char c)
    {
        return c >= '0' && c <= '9';
    }
    bool IsHex(char c)
    {
        return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // The classes of a byte in one table: the loops over names, texts and values ask one lookup per byte.
    enum Klasse : uint8_t {
        NameStart = 1,
        NameRest = 2,
        Steuer = 4,
        // Where a text's loop stops inside the root: a reference, a control character, a "]" that may open "]]>".
        TextHalt = 8,
        // Where a value's loop stops: a quote, "<", a reference, a control character.
        WertHalt = 16,
    };
    constexpr std::array<uint8_t, 256> kKlassen = [] {
        std::array<uint8_t, 256> k {};
        for (unsigned c = 0; c < 256; ++c) {
            // Name characters of XML that ISO-8859-1 holds.
            const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c == 0xAA ||
                c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
            const bool rest = start || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 0xB7;
            // Below U+0020 XML allows only tab, line feed and carriage return.
            const bool steuer = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
            k[c] = static_cast<uint8_t>((start ? NameStart : 0) | (rest ? NameRest : 0) | (steuer ? Steuer : 0) |
                                        (steuer || c == '&' || c == ']' ? TextHalt : 0) |
                                        (steuer || c == '&' || c == '<' || c == '"' || c == '\'' ? WertHalt : 0));
        }
        return k;
    }();
    bool Ist(char c, Klasse klasse)
    {
        return (kKlassen[static_cast<unsigned char>(c)] & klasse) != 0;
    }
    bool IsNameStartChar(unsigned char c)
    {
        return Ist(static_cast<char>(c), NameStart);
    }
    bool IsNameChar(unsigned char c)
    {
        return Ist(static_cast<char>(c), NameRest);
    }
    bool IsControl(char c)
    {
        return Ist(c, Steuer);
    }

    std::string CharacterName(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        char name[16];
        if (u > 0x20 && u != 0x7F) {
            const char quoted[] = {'\'', c, '\'', '\0'};
            return quoted;
        }
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(u));
        return name;
    }

    bool IsAllowedCodePoint(unsigned long code)
    {
        return (code >= 0x20 && code <= 0xD7FF) || code == 0x9 || code == 0xA || code == 0xD ||
            (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    }

    class Pruefung {
    public:
        explicit Pruefung(std::string_view text) : t_(text) { }
        std::string Fehler();

    private:
        struct Offen {
            size_t start;  // of "<"
            std::string_view name;
        };
        struct Attribut {
            std::string_view name;
            size_t at;
        };

        bool Fail(size_t at, std::string what)
        {
            at_ = at;
            what_ = std::move(what);
            return false;
        }
        char At(size_t i) const { return i < t_.size() ? t_[i] : '\0'; }
        bool Starts(size_t i, const char* s) const { return t_.substr(i, std::strlen(s)) == s; }
        size_t NameEnd(size_t i) const
        {
            while (i < t_.size() && IsNameChar(static_cast<unsigned char>(t_[i])))
                ++i;
            return i;
        }
        size_t SkipWhite(size_t i) const
        {
            while (i < t_.size() && IsWhite(t_[i]))
                ++i;
            return i;
        }
        std::string Inner() const
        {
            return offen_.empty() ? "" : " im Element <" + std::string(offen_.back().name) + ">";
        }

        bool Text(size_t from, size_t to);
        // where gives the end of the fault's message, the place it lies in: written only for a fault.
        template <class Wo> bool Reference(size_t amp, size_t to, size_t& end, const Wo& where);
        template <class Wo> bool NoControl(size_t from, size_t to, const Wo& where);
        bool StartTag(size_t lt);
        bool Attributes(size_t lt, std::string_view name, size_t& p);
        bool Value(size_t quote, std::string_view element, std::string_view attribute, size_t& end);
        bool NoDuplicate(std::string_view element);
        bool EndTag(size_t lt);
        bool Comment(size_t lt);
        bool CData(size_t lt);
        bool Instruction(size_t lt);
        bool Doctype(size_t lt);

        std::string_view t_;
        size_t p_ = 0;
        std::vector<Offen> offen_;
        std::vector<Attribut> attribute_;
        std::string_view wurzel_;
        bool nachWurzel_ = false;
        bool doctype_ = false;
        size_t at_ = 0;
        std::string what_;
    };

    template <class Wo> bool Pruefung::NoControl(size_t from, size_t to, const Wo& where)
    {
        for (size_t i = from; i < to; ++i)
            if (IsControl(t_[i]))
                return Fail(i, "unerlaubtes Steuerzeichen " + CharacterName(t_[i]) + where());
        return true;
    }

    // "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and character references;
    // a reference is read to the end of its own name, never past to.
    template <class Wo> bool Pruefung::Reference(size_t amp, size_t to, size_t& end, const Wo& where)
    {
        size_t i = amp + 1;
        bool defined = false;
        if (At(i) == '#') {
            const bool hex = At(i + 1) == 'x';
            i += hex ? 2 : 1;
            const size_t digits = i;
            unsigned long code = 0;
            while (i < to && (hex ? IsHex(t_[i]) : IsDecimal(t_[i]))) {
                if (code <= 0x10FFFF) {
                    const char c = t_[i];
                    const unsigned long d = IsDecimal(c) ? c - '0' : (c | 0x20) - 'a' + 10;
                    code = code * (hex ? 16 : 10) + d;
                }
                ++i;
            }
            defined = i > digits && IsAllowedCodePoint(code);
        } else {
            i = std::min(NameEnd(i), to);
            const std::string_view name = t_.substr(amp + 1, i - amp - 1);
            defined = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        }
        if (!defined || i >= to || t_[i] != ';') {
            const size_t shown = std::min(i + (i < to && t_[i] == ';' ? 1 : 0), amp + 16);
            return Fail(amp,
                        "unbekannter Entitätsverweis '" + std::string(t_.substr(amp, shown - amp)) + "'" + where());
        }
        end = i + 1;
        return true;
    }

    bool Pruefung::Text(size_t from, size_t to)
    {
        const auto where = [this] { return Inner(); };
        for (size_t i = from; i < to;) {
            // Inside the root only the bytes of TextHalt are looked at.
            if (!offen_.empty() && !Ist(t_[i], TextHalt)) {
                ++i;
                continue;
            }
            const char c = t_[i];
            if (c == '&') {
                if (!Reference(i, to, i, where))
                    return false;
                continue;
            }
            if (offen_.empty() && !IsWhite(c))
                return Fail(i,
                            nachWurzel_ ? "Text nach dem Ende des Wurzelelements <" + std::string(wurzel_) + ">"
                                        : std::string("Text vor dem Wurzelelement"));
            if (IsControl(c))
                return Fail(i, "unerlaubtes Steuerzeichen " + CharacterName(c) + where());
            if (c == ']' && Starts(i, "]]>"))
                return Fail(i, "\"]]>\" außerhalb eines CDATA-Abschnitts" + where());
            ++i;
        }
        return true;
    }

    bool Pruefung::Value(size_t quote, std::string_view element, std::string_view attribute, size_t& end)
    {
        const auto where = [&] {
            return " im Wert des Attributs '" + std::string(attribute) + "' im Start-Tag <" + std::string(element) +
                ">";
        };
        const char q = t_[quote];
        for (size_t i = quote + 1; i < t_.size();) {
            const char c = t_[i];
            if (!Ist(c, WertHalt)) {
                ++i;
                continue;
            }
            if (c == q) {
                end = i + 1;
                return true;
            }
            // Most often the closing quote is missing: the place is where the value opens.
            if (c == '<')
                return Fail(quote,
                            "ein \"<\" in " + PlaceText(t_, i) + where() +
                                " (fehlt das schließende Anführungszeichen?)");
            if (c == '&') {
                if (!Reference(i, t_.size(), i, where))
                    return false;
                continue;
            }
            if (IsControl(c))
                return Fail(i, "unerlaubtes Steuerzeichen " + CharacterName(c) + where());
            ++i;
        }
        return Fail(quote,
                    "der Wert des Attributs '" + std::string(attribute) + "' im Start-Tag <" + std::string(element) +
                        "> ist nicht geschlossen");
    }

    bool Pruefung::NoDuplicate(std::string_view element)
    {
        // Sorted by name, then place: the later of two equal names is the fault.
        std::sort(attribute_.begin(), attribute_.end(), [](const Attribut& a, const Attribut& b) {
            return a.name != b.name ? a.name < b.name : a.at < b.at;
        });
        const Attribut* twice = nullptr;
        for (size_t k = 1; k < attribute_.size(); ++k)
            if (attribute_[k].name == attribute_[k - 1].name && (!twice || attribute_[k].at < twice->at))
                twice = &attribute_[k];
        if (!twice)
            return true;
        return Fail(twice->at,
                    "im Start-Tag <" + std::string(element) + "> steht das Attribut '" + std::string(twice->name) +
                        "' zweimal");
    }

    bool Pruefung::Attributes(size_t lt, std::string_view name, size_t& p)
    {
        const auto tag = [name] { return "im Start-Tag <" + std::string(name) + "> "; };
        attribute_.clear();
        for (;;) {
            const size_t before = p;
            p = SkipWhite(p);
            if (p >= t_.size())
                return Fail(lt, "das Start-Tag <" + std::string(name) + "> ist nicht geschlossen");
            const char c = t_[p];
            if (c == '>' || (c == '/' && At(p + 1) == '>')) {
                p += c == '>' ? 1 : 2;
                return attribute_.size() < 2 || NoDuplicate(name);
            }
            if (c == '<')
                return Fail(p,
                            "das Start-Tag <" + std::string(name) +
                                "> ist vor dem nächsten \"<\" nicht mit \">\" geschlossen");
            if (!IsNameStartChar(static_cast<unsigned char>(c)))
                return Fail(p, tag() + "steht das unerlaubte Zeichen " + CharacterName(c));
            const size_t nameEnd = NameEnd(p);
            const std::string_view attribute = t_.substr(p, nameEnd - p);
            if (p == before)
                return Fail(p, tag() + "fehlt ein Leerzeichen vor dem Attribut '" + std::string(attribute) + "'");
            attribute_.push_back({attribute, p});
            size_t q = SkipWhite(nameEnd);
            if (At(q) != '=')
                return Fail(q, tag() + "fehlt nach dem Attribut '" + std::string(attribute) + "' das \"=\"");
            q = SkipWhite(q + 1);
            if (At(q) != '"' && At(q) != '\'')
                return Fail(q,
                            tag() + "steht der Wert des Attributs '" + std::string(attribute) +
                                "' nicht in Anführungszeichen");
            if (!Value(q, name, attribute, p))
                return false;
        }
    }

    bool Pruefung::StartTag(size_t lt)
    {
        const size_t nameEnd = NameEnd(lt + 1);
        const std::string_view name = t_.substr(lt + 1, nameEnd - lt - 1);
        if (nachWurzel_)
            return Fail(lt,
                        "ein zweites Wurzelelement <" + std::string(name) + "> nach <" + std::string(wurzel_) + ">");
        size_t p = nameEnd;
        if (!Attributes(lt, name, p))
            return false;
        if (offen_.empty())
            wurzel_ = name;
        if (t_[p - 2] == '/')
            nachWurzel_ = offen_.empty();
        else
            offen_.push_back({lt, name});
        p_ = p;
        return true;
    }

    bool Pruefung::EndTag(size_t lt)
    {
        if (!IsNameStartChar(static_cast<unsigned char>(At(lt + 2))))
            return Fail(lt + 2, "nach \"</\" steht kein Elementname" + Inner());
        const size_t nameEnd = NameEnd(lt + 2);
        const std::string_view name = t_.substr(lt + 2, nameEnd - lt - 2);
        const size_t p = SkipWhite(nameEnd);
        if (p >= t_.size())
            return Fail(lt, "das End-Tag </" + std::string(name) + "> ist nicht geschlossen");
        if (t_[p] != '>')
            return Fail(p, "im End-Tag </" + std::string(name) + "> steht nach dem Namen " + CharacterName(t_[p]));
        if (offen_.empty())
            return Fail(lt, "zum End-Tag </" + std::string(name) + "> ist kein Element offen");
        const Offen& innen = offen_.back();
        if (innen.name != name)
            return Fail(lt,
                        "das End-Tag </" + std::string(name) + "> passt nicht zum Start-Tag <" +
                            std::string(innen.name) + "> in " + PlaceText(t_, innen.start));
        offen_.pop_back();
        nachWurzel_ = offen_.empty();
        p_ = p + 1;
        return true;
    }

    bool Pruefung::Comment(size_t lt)
    {
        const size_t dashes = t_.find("--", lt + 4);
        if (dashes == std::string_view::npos)
            return Fail(lt, "der Kommentar ist nicht geschlossen");
        if (At(dashes + 2) != '>')
            return Fail(dashes, "im Kommentar steht \"--\"" + Inner());
        if (!NoControl(lt + 4, dashes, [] { return std::string(" im Kommentar"); }))
            return false;
        p_ = dashes + 3;
        return true;
    }

    bool Pruefung::CData(size_t lt)
    {
        if (offen_.empty())
            return Fail(lt, "ein CDATA-Abschnitt außerhalb des Wurzelelements");
        const size_t end = t_.find("]]>", lt + 9);
        if (end == std::string_view::npos)
            return Fail(lt, "der CDATA-Abschnitt" + Inner() + " ist nicht geschlossen");
        if (!NoControl(lt + 9, end, [this] { return " im CDATA-Abschnitt" + Inner(); }))
            return false;
        p_ = end + 3;
        return true;
    }

    bool Pruefung::Instruction(size_t lt)
    {
        const size_t nameEnd = NameEnd(lt + 2);
        const std::string_view name = t_.substr(lt + 2, nameEnd - lt - 2);
        if (name.empty() || !IsNameStartChar(static_cast<unsigned char>(name[0])))
            return Fail(lt + 2, "nach \"<?\" steht kein Name");
        const bool xml =
            name.size() == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
        if (xml && lt != 0)
            return Fail(lt, "die XML-Deklaration steht nicht am Anfang des Dokuments");
        if (!IsWhite(At(nameEnd)) && !Starts(nameEnd, "?>"))
            return Fail(nameEnd, "nach \"<?" + std::string(name) + "\" steht " + CharacterName(At(nameEnd)));
        const size_t end = t_.find("?>", nameEnd);
        if (end == std::string_view::npos)
            return Fail(lt, "die Verarbeitungsanweisung <?" + std::string(name) + " ist nicht geschlossen");
        if (!NoControl(nameEnd, end, [name] { return " in der Verarbeitungsanweisung <?" + std::string(name); }))
            return false;
        p_ = end + 2;
        return true;
    }

    bool Pruefung::Doctype(size_t lt)
    {
        if (doctype_ || !wurzel_.empty() || nachWurzel_)
            return Fail(lt, "die Dokumenttypdeklaration steht nicht vor dem Wurzelelement oder zweimal");
        doctype_ = true;
        Scanner scanner(t_, lt);
        const Node node = scanner.ParseNode(nullptr);
        if (node.kind == NodeKind::Error)
            return Fail(lt, "die Dokumenttypdeklaration ist fehlerhaft oder nicht geschlossen");
        p_ = lt + node.length;
        return true;
    }

    std::string Pruefung::Fehler()
    {
        bool gut = true;
        while (gut && p_ < t_.size()) {
            if (t_[p_] != '<') {
                const void* lt = std::memchr(t_.data() + p_, '<', t_.size() - p_);
                const size_t end = lt ? static_cast<const char*>(lt) - t_.data() : t_.size();
                gut = Text(p_, end);
                p_ = end;
                continue;
            }
            const size_t lt = p_;
            const char c = At(lt + 1);
            if (c == '/')
                gut = EndTag(lt);
            else if (c == '?')
                gut = Instruction(lt);
            else if (Starts(lt, "<!--"))
                gut = Comment(lt);
            else if (Starts(lt, "<![CDATA["))
                gut = CData(lt);
            else if (Starts(lt, "<!DOCTYPE"))
                gut = Doctype(lt);
            else if (IsNameStartChar(static_cast<unsigned char>(c)))
                gut = StartTag(lt);
            else
                gut = Fail(lt + 1,
                           "nach \"<\" steht " + (c ? CharacterName(c) : std::string("nichts")) +
                               " statt eines Elementnamens" + Inner());
        }
        if (gut && !offen_.empty())
            gut = Fail(offen_.back().start,
                       "das Element <" + std::string(offen_.back().name) + "> ist nicht geschlossen");
        if (gut && wurzel_.empty())
            gut = Fail(t_.size(), "das Dokument hat kein Wurzelelement");
        return gut ? std::string() : PlaceText(t_, at_) + ": " + what_;
    }

}  // namespace

std::string WellFormednessFault(std::string_view text)
{
    return Pruefung(text).Fehler();
}

}  // namespace mavrost::xml
