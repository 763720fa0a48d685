/*
 * Splits markup into nodes, one for each call of ParseNode, which starts at pos_ and chooses the
 * kind by the first bytes. The method that builds the node also moves pos_ behind it, so repeated
 * calls walk through the text without gaps. Bad input yields an Error node instead of stopping the
 * walk: Failure ends it near the fault so that reading can go on, while Unterminated takes the
 * rest of the text. The error string is written only in these two, so a caller that reuses it must
 * clear it.
 */
#include "xml/Scanner.h"

#include <cstring>

namespace mavrost::xml {

namespace {

    // Names are read for every step of every path search.
    constexpr ByteSet EndsTagName(" \t\n\r/>");

}  // namespace

std::string_view NameToken(std::string_view text, size_t pos)
{
    while (pos < text.size() && IsWhite(text[pos]))
        ++pos;
    // Nothing but white space left gives an empty view; otherwise the token has at least one byte,
    // as a delimiter is a token by itself.
    if (pos >= text.size())
        return {};
    size_t end = pos;
    if (NameDelimiter(text[end]))
        ++end;
    else
        while (end < text.size() && !NameDelimiter(text[end]))
            ++end;
    return text.substr(pos, end - pos);
}

// Here lt is the place of the '<' and must lie inside the text, else substr throws. "<Info x='1'>"
// with lt 0 gives the bytes 1 to 4, "Info".
std::string_view StartTagName(std::string_view text, size_t lt)
{
    size_t end = lt + 1;
    while (end < text.size() && !EndsTagName(text[end]))
        ++end;
    return text.substr(lt + 1, end - lt - 1);
}

// Finds target outside quotes, but stop inside them too; a stop of 0 means none. For target '>'
// the text a="x>y"> gives 7, not the 4 inside the quotes. A quote that is never closed hides every
// later target.
size_t FindUnquoted(std::string_view text, size_t from, char target, char stop)
{
    const char* const data = text.data();
    const size_t size = text.size();
    for (size_t i = from; i < size; ++i) {
        const char c = data[i];
        if (stop && c == stop)
            return i;
        if (c != '"' && c != '\'') {
            if (c == target)
                return i;
            continue;
        }
        // A quoted value is skipped at once: attribute values may run to thousands of bytes.
        const void* close = std::memchr(data + i + 1, c, size - i - 1);
        const size_t end = close ? static_cast<const char*>(close) - data : size;
        if (stop) {
            // With an unclosed quote, end is the text's size, so a stop in the whole rest is still
            // found before the search gives up.
            const void* s = std::memchr(data + i + 1, stop, end - i - 1);
            if (s)
                return static_cast<const char*>(s) - data;
        }
        if (!close)
            return std::string_view::npos;
        // The loop's own increment then steps over the closing quote.
        i = end;
    }
    return std::string_view::npos;
}

Node Scanner::ParseNode(std::string* error)
{
    Node node;
    const size_t start = pos_;
    node.start = start;
    // At the end of the text only start is set and pos_ stays, so further calls give the same
    // node.
    if (start >= text_.size())
        return node;
    if (text_[start] != '<') {
        const void* lt = std::memchr(text_.data() + start, '<', text_.size() - start);
        const size_t end = lt ? static_cast<const char*>(lt) - text_.data() : text_.size();
        // White space until one other byte is found; the run ends before the next '<' or with the
        // text.
        node.kind = NodeKind::WhiteSpace;
        for (size_t i = start; i < end; ++i)
            if (!IsWhite(text_[i])) {
                node.kind = NodeKind::Text;
                break;
            }
        node.length = end - start;
        pos_ = end;
        return node;
    }
    if (start + 1 >= text_.size())
        return Unterminated(start, "tag", error);
    const unsigned char c = static_cast<unsigned char>(text_[start + 1]);
    if (IsNameStart(c))
        return StartTag(start, error);
    if (c == '/') {
        node.kind = NodeKind::EndTag;
        size_t i = start + 2;
        node.nameStart = i;
        while (i < text_.size() && !EndsTagName(text_[i]))
            ++i;
        node.nameLength = i - node.nameStart;
        // Quotes mean nothing in an end tag, so the next '>' closes it: "</x >" has a name of
        // length 1 and a node of length 5.
        const void* gt = std::memchr(text_.data() + i, '>', text_.size() - i);
        if (!gt)
            return Unterminated(start, "Element end tag", error);
        pos_ = static_cast<const char*>(gt) - text_.data() + 1;
        node.length = pos_ - start;
        return node;
    }
    if (c == '?')
        return Terminated(start, NodeKind::ProcessingInstruction, "?>", start + 2, "Processing instruction", error);
    if (c == '!') {
        if (start + 2 >= text_.size())
            return Unterminated(start, "tag", error);
        const char d = text_[start + 2];
        if (d == '-') {
            // A text that stops after "<!-" is unterminated, while another byte in place of the
            // second '-' is a failure, after which reading goes on.
            if (start + 3 >= text_.size())
                return Unterminated(start, "Comment", error);
            if (text_[start + 3] != '-')
                return Failure(start, start + 1, "comment tag", start, error);
            // Searching from start + 4 keeps the opening dashes from closing the comment: in
            // "<!-->" only the '>' is left to search, so it is unterminated.
            return Terminated(start, NodeKind::Comment, "-->", start + 4, "Comment", error);
        }
        if (d == '[') {
            if (start + 3 >= text_.size())
                return Unterminated(start, "tag", error);
            if (text_[start + 3] != 'C')
                return Failure(start, start + 1, "tag", start, error);
            return Terminated(start, NodeKind::CData, "]]>", start + 3, "CDATA Section", error);
        }
        if (d == 'D')
            return Doctype(start, error);
        if (d == 'E' || d == 'A' || d == 'N')
            return Declaration(start, error);
        return Failure(start, start + 1, "! tag", start, error);
    }
    return Failure(start, start + 1, "tag name character", start, error);
}

Node Scanner::StartTag(size_t start, std::string* error)
{
    Node node;
    node.kind = NodeKind::StartTag;
    node.start = start;
    node.nameStart = start + 1;
    node.nameLength = StartTagName(text_, start).size();
    const size_t nameEnd = node.nameStart + node.nameLength;
    const size_t close = UnquotedClose(nameEnd);
    if (close == std::string_view::npos)
        return Unterminated(start, "Element tag", error);
    // A '/' before the '>' makes the element empty only behind the name, white space or a quote.
    // In "<a/>" it stands at nameEnd, 2; in "<a x=b/>" it follows 'b' and counts as part of the
    // unquoted value.
    if (text_[close - 1] == '/') {
        const size_t slash = close - 1;
        const char before = text_[slash - 1];
        node.empty = slash == nameEnd || IsWhite(before) || before == '"' || before == '\'';
    }
    pos_ = close + 1;
    node.length = pos_ - start;
    return node;
}

Node Scanner::Terminated(size_t start, NodeKind kind, std::string_view terminator, size_t from, const char* what,
                         std::string* error)
{
    const size_t end = from <= text_.size() ? text_.find(terminator, from) : std::string_view::npos;
    if (end == std::string_view::npos)
        return Unterminated(start, what, error);
    Node node;
    node.kind = kind;
    node.start = start;
    // The terminator belongs to the node: "<?x?>" has it at 3, so pos_ and the length become 5.
    pos_ = end + terminator.size();
    node.length = pos_ - start;
    return node;
}

Node Scanner::Declaration(size_t start, std::string* error)
{
    const size_t close = UnquotedClose(start + 2);
    if (close == std::string_view::npos)
        return Unterminated(start, "Doctype", error);
    Node node;
    node.kind = NodeKind::Declaration;
    node.start = start;
    pos_ = close + 1;
    node.length = pos_ - start;
    return node;
}

// Ends at the first '>' that is not part of a nested declaration or comment; brackets are not
// counted. In "<!DOCTYPE a [<!ELEMENT b ANY>]>" the inner declaration from 13 to 28 is skipped
// whole, and the '>' at 30 ends the node.
Node Scanner::Doctype(size_t start, std::string* error)
{
    // Only for the error message: where the last nested declaration or comment ended, or the start
    // if there was none.
    size_t lastClose = start;
    size_t i = start + 2;
    while (i < text_.size()) {
        const char c = text_[i];
        if (c == '>') {
            Node node;
            node.kind = NodeKind::Declaration;
            node.start = start;
            pos_ = i + 1;
            node.length = pos_ - start;
            return node;
        }
        if (c == '<' && i + 1 < text_.size() && text_[i + 1] == '!') {
            const char d = i + 2 < text_.size() ? text_[i + 2] : '\0';
            size_t end;
            if (d == 'E' || d == 'A' || d == 'N') {
                end = UnquotedClose(i + 2);
                // Adding to npos would wrap round to a small offset, pass the check below and send
                // the loop back to the beginning of the text.
                if (end != std::string_view::npos)
                    ++end;
            } else if (d == '-' && i + 3 < text_.size() && text_[i + 3] == '-') {
                end = text_.find("-->", i + 4);
                if (end != std::string_view::npos)
                    end += 3;
            } else {
                // The search starts behind the nested '<', as Failure would otherwise stop at that
                // very byte.
                return Failure(start, i + 1, "! tag", lastClose, error);
            }
            if (end == std::string_view::npos)
                return Unterminated(start, "Doctype", error);
            lastClose = end - 1;
            i = end;
            continue;
        }
        ++i;
    }
    return Unterminated(start, "Doctype", error);
}

// The node runs from start, while the search begins at from, which must lie behind start: at the
// '<' itself the node would be empty and pos_ would not advance. "<!x<a>" gives the error node
// "<!x" and leaves "<a>" for the next call. The offset serves only the message.
Node Scanner::Failure(size_t start, size_t from, const char* what, size_t offset, std::string* error)
{
    // The node ends before the next "<" or with the next ">" outside quotes.
    size_t i = FindUnquoted(text_, from, '>', '<');
    if (i == std::string_view::npos)
        i = text_.size();
    else if (text_[i] == '>')
        ++i;
    if (error)
        *error = std::string("Incorrect ") + what + " at offset " + std::to_string(offset);
    Node node;
    node.kind = NodeKind::Error;
    node.start = start;
    pos_ = i;
    node.length = i - start;
    return node;
}

// With pos_ at the text's end, the next ParseNode finds nothing more. The unterminated flag tells
// a caller that the text ended too soon, in contrast to the nodes of Failure.
Node Scanner::Unterminated(size_t start, const char* what, std::string* error)
{
    if (error)
        *error = std::string(what) + " at offset " + std::to_string(start) + " unterminated";
    Node node;
    node.kind = NodeKind::Error;
    node.unterminated = true;
    node.start = start;
    pos_ = text_.size();
    node.length = pos_ - start;
    return node;
}

}  // namespace mavrost::xml
