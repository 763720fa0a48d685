#include "xml/WellFormed.h"

#include "xml/Scanner.h"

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

    // Whether the reference at "&" (at) is one XML defines without a DTD.
    bool IsDefinedReference(std::string_view text, size_t at)
    {
        const size_t semi = text.find(';', at);
        if (semi == std::string_view::npos)
            return false;
        const std::string_view name = text.substr(at + 1, semi - at - 1);
        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
            return true;
        if (name.size() < 2 || name[0] != '#')
            return false;
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty())
            return false;
        for (char c : digits)
            if (!(hex ? IsHex(c) : IsDecimal(c)))
                return false;
        return true;
    }

    std::string At(const char* what, size_t offset)
    {
        return std::string(what) + " at offset " + std::to_string(offset);
    }

    std::string ReferencesFault(std::string_view text, size_t from, size_t to)
    {
        for (size_t i = text.find('&', from); i < to; i = text.find('&', i + 1))
            if (!IsDefinedReference(text.substr(0, to), i))
                return At("Undefined entity reference", i);
        return {};
    }

    std::string StartTagFault(std::string_view text, const Node& node)
    {
        const size_t end = node.start + node.length;
        for (size_t i = node.nameStart + node.nameLength; i < end; ++i) {
            const char quote = text[i];
            if (quote != '"' && quote != '\'')
                continue;
            const size_t close = text.find(quote, i + 1);
            if (close == std::string_view::npos || close >= end)
                return {};
            const size_t lt = text.find('<', i + 1);
            if (lt < close)
                return At("Raw '<' in an attribute value", lt);
            if (std::string fault = ReferencesFault(text, i + 1, close); !fault.empty())
                return fault;
            i = close;
        }
        return {};
    }

}  // namespace

std::string WellFormednessFault(std::string_view text)
{
    Scanner scanner(text);
    for (;;) {
        const Node node = scanner.ParseNode(nullptr);
        switch (node.kind) {
        case NodeKind::End:
            return {};
        case NodeKind::StartTag:
            if (std::string fault = StartTagFault(text, node); !fault.empty())
                return fault;
            break;
        case NodeKind::Text:
            if (std::string fault = ReferencesFault(text, node.start, node.start + node.length); !fault.empty())
                return fault;
            break;
        case NodeKind::Comment: {
            // "<!--" ... "-->": no "--" between them, and none just before the end.
            const size_t body = node.start + 4;
            const size_t dashes = text.find("--", body);
            if (dashes < node.start + node.length - 3)
                return At("'--' inside a comment", dashes);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace mavrost::xml
