// The markup scanner: reads one node of a byte text at a time.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mavrost::xml {

inline bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A set of bytes as a table, for the loops that read a document byte by byte.
struct ByteSet {
    bool in[256] = {};
    constexpr ByteSet(std::string_view bytes)
    {
        for (char c : bytes)
            in[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool operator()(char c) const { return in[static_cast<unsigned char>(c)]; }
};

// What may follow "<" in a start tag: an ASCII letter, "_", ":" or any byte from "a" up.
inline bool IsNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 'a';
}

// The first `target` outside single or double quotes from `from`, or the
// first `stop` anywhere (quoted or not) when that comes first; npos when
// the text ends.
size_t FindUnquoted(std::string_view text, size_t from, char target, char stop = '\0');

// A name taken from the document matches the text t (a path rest, an
// attribute name sought) when t begins with it and goes on with nothing
// or a character that ends a path step.
inline bool NameMatches(std::string_view name, std::string_view t)
{
    if (t.size() < name.size() || t.compare(0, name.size(), name) != 0)
        return false;
    if (t.size() == name.size())
        return true;
    const char c = t[name.size()];
    return c == ' ' || c == '=' || c == '/' || c == '[' || c == ']';
}

// The name token read after an element's "<": up to white space or one of
// < > = \ / ? !; a leading delimiter is a token of its own.
std::string_view NameToken(std::string_view text, size_t pos);

// What ends a name token.
inline constexpr ByteSet NameDelimiter(" \t\n\r<>=\\/?!");

// The length of the name token at pos when it is not empty and matches t (NameMatches), else 0: in one pass
// over the name, for the path search that asks it of every candidate (here, so that the search takes it in).
inline size_t NameTokenMatch(std::string_view text, size_t pos, std::string_view t)
{
    while (pos < text.size() && IsWhite(text[pos]))
        ++pos;
    if (pos >= text.size() || t.empty() || text[pos] != t[0])
        return 0;
    size_t n = 1;
    if (!NameDelimiter(text[pos]))
        for (; pos + n < text.size() && !NameDelimiter(text[pos + n]); ++n)
            if (n >= t.size() || text[pos + n] != t[n])
                return 0;
    if (n == t.size())
        return n;
    const char c = t[n];
    return c == ' ' || c == '=' || c == '/' || c == '[' || c == ']' ? n : 0;
}

// The name of the start tag whose "<" is at lt, as end tags are matched
// against it: up to white space, "/" or ">".
std::string_view StartTagName(std::string_view text, size_t lt);

enum class NodeKind {
    End,
    Error,
    EndTag,
    StartTag,
    Text,
    WhiteSpace,
    CData,
    ProcessingInstruction,
    Comment,
    Declaration
};

struct Node {
    NodeKind kind = NodeKind::End;
    size_t start = 0;
    size_t length = 0;
    size_t nameStart = 0;  // start and end tags
    size_t nameLength = 0;
    bool empty = false;  // start tag "<x/>"
    bool unterminated = false;  // an error node that runs to the end of the text
};

class Scanner {
public:
    explicit Scanner(std::string_view text, size_t pos = 0) : text_(text), pos_(pos) { }

    // Reads the node at the read position and moves past it. For an error
    // node, the message is written into *error when error is not null.
    Node ParseNode(std::string* error);
    size_t Position() const { return pos_; }

private:
    Node StartTag(size_t start, std::string* error);
    Node Terminated(size_t start, NodeKind kind, std::string_view terminator, size_t from, const char* what,
                    std::string* error);
    Node Doctype(size_t start, std::string* error);
    Node Declaration(size_t start, std::string* error);
    Node Failure(size_t start, size_t from, const char* what, size_t offset, std::string* error);
    Node Unterminated(size_t start, const char* what, std::string* error);
    size_t UnquotedClose(size_t from) const { return FindUnquoted(text_, from, '>'); }

    std::string_view text_;
    size_t pos_;
};

}  // namespace mavrost::xml
