// Reading names, attributes, data and markup out of the document text.
#include "xml/MarkupSTL.h"
#include "xml/Scanner.h"
#include "xml/TextCoding.h"

#include <cstring>

using mavrost::xml::IsWhite;
using mavrost::xml::NodeKind;

namespace {

// One attribute of a start tag read as name='value' or name="value" (offsets in the document).
struct QuotedAttribute {
    size_t white;  // the white space before the name
    size_t nameStart;
    size_t nameEnd;
    size_t valueStart;  // after the quote
    size_t valueEnd;  // before the quote
};

// Gives each attribute from pos on to take while every one up to it reads name='value' or name="value", until
// take answers true: then true with that one in a. False for any other form; true with a.nameStart == end
// and the end of the last attribute in a.valueEnd when the attributes ended first.
template <class Take> bool QuotedAttributes(std::string_view doc, size_t pos, size_t end, QuotedAttribute& a, Take take)
{
    static constexpr mavrost::xml::ByteSet nameEnde(" \t\n\r>=/?\"'");
    const auto weiss = [&](size_t p) {
        while (p < end && IsWhite(doc[p]))
            ++p;
        return p;
    };
    size_t tokenEnd = pos;
    for (;;) {
        // Taken before the white space is skipped, so that removing an attribute can take the
        // space in front of it along.
        a.white = pos;
        pos = weiss(pos);
        if (pos >= end || doc[pos] == '/' || doc[pos] == '>' || doc[pos] == '?') {
            a.nameStart = end;
            a.valueEnd = tokenEnd;
            return true;
        }
        size_t nameEnd = pos;
        while (nameEnd < end && !nameEnde(doc[nameEnd]))
            ++nameEnd;
        const size_t gleich = weiss(nameEnd);
        // An attribute without a value, as in <a checked>, ends the quick reading here.
        if (nameEnd == pos || gleich >= end || doc[gleich] != '=')
            return false;
        const size_t wert = weiss(gleich + 1);
        if (wert >= end || (doc[wert] != '"' && doc[wert] != '\''))
            return false;
        // The search stops at end, so a quote that is not closed within the tag cannot pair with
        // one further on in the document.
        const void* q = std::memchr(doc.data() + wert + 1, doc[wert], end - wert - 1);
        if (!q)
            return false;
        a.nameStart = pos;
        a.nameEnd = nameEnd;
        a.valueStart = wert + 1;
        a.valueEnd = static_cast<size_t>(static_cast<const char*>(q) - doc.data());
        if (take(a))
            return true;
        pos = tokenEnd = a.valueEnd + 1;
    }
}

// Whether the attribute name in the document answers to the name asked for. Most differ from it in their
// first byte or are longer: no comparison then.
bool AnswersTo(std::string_view doc, size_t nameStart, size_t nameEnd, std::string_view name)
{
    // The name asked for may be longer than the name itself, since a path condition passes the
    // rest of its path. Only a longer name in the document can be ruled out by length.
    return !name.empty() && doc[nameStart] == name[0] && nameEnd - nameStart <= name.size() &&
        mavrost::xml::NameMatches(doc.substr(nameStart, nameEnd - nameStart), name);
}

}  // namespace

// The quick way for ordinary tags. False means the form was not understood and result is
// unchanged, so the caller must read the tag token by token. True with result.found false means
// the attribute is certainly absent.
bool CMarkupSTL::FindQuotedAttribute(size_t pos, size_t end, std::string_view name, AttributeRange& result) const
{
    QuotedAttribute a;
    if (!QuotedAttributes(doc_, pos, end, a,
                          [&](const QuotedAttribute& x) { return AnswersTo(doc_, x.nameStart, x.nameEnd, name); }))
        return false;
    result = {};
    // No attribute can start at end, so this value marks that the list ran out; stop then gives
    // the end of the last attribute.
    if (a.nameStart == end) {
        result.stop = a.valueEnd;
        return true;
    }
    result.found = true;
    result.quoted = true;
    result.removeStart = a.white;
    result.valueStart = a.valueStart;
    result.valueEnd = a.valueEnd;
    return true;
}

void CMarkupSTL::AttributesOf(int32_t element, size_t tagStart, size_t& pos, size_t& end) const
{
    const Record& r = Rec(element);
    // An empty element's "/>" ends its attributes, whatever comes before it.
    const bool empty = r.startTagLength == r.length && !(r.flags & mavrost::xml::ElemUnended);
    // In <br id=x/>, 10 bytes long, end is 8 bytes after the tag's start, so the value reads "x"
    // and not "x/". Otherwise the range includes the ">", which stops the reading.
    end = tagStart + static_cast<size_t>(r.startTagLength) - (empty ? 2 : 0);
    // The element's name as the parser read it, quotes and all; from there
    // on quotes are paired as the parser paired them to find the tag's end.
    pos = tagStart + 1 + mavrost::xml::StartTagName(doc_, tagStart).size();
}

// Reads the tag once and notes where names and values lie, so that several Get calls need not scan
// it again. The result holds offsets and a pointer to this object: it must not be used after the
// document changes or is gone.
CMarkupSTL::Attributes CMarkupSTL::GetAttributesAt(int32_t index) const
{
    Attributes attributes;
    if (!IsElement(index))
        return attributes;
    attributes.doc_ = this;
    attributes.element_ = index;
    size_t pos, end;
    AttributesOf(index, static_cast<size_t>(Start(index)), pos, end);
    QuotedAttribute a;
    const bool quoted = QuotedAttributes(doc_, pos, end, a, [&](const QuotedAttribute& x) {
        // Reached with a full table only when there is one attribute more than it holds; an
        // exactly full table is still complete.
        if (attributes.count_ == attributes.entries_.size())
            return true;
        attributes.entries_[attributes.count_++] = {x.nameStart, x.nameEnd, x.valueStart, x.valueEnd};
        return false;
    });
    // Set when the table is incomplete, through another form or too many attributes. Get then
    // searches the tag itself for every name, so a miss in the table is never mistaken for an
    // absent attribute.
    attributes.einzeln_ = !quoted || a.nameStart != end;
    return attributes;
}

// An absent attribute and one with an empty value both give an empty string. With duplicates the
// first one wins.
std::string CMarkupSTL::Attributes::Get(const char* name) const
{
    if (!doc_ || !name)
        return {};
    if (einzeln_) {
        const AttributeRange range = doc_->FindAttribute(element_, name);
        return range.found ? doc_->AttributeValue(range) : std::string();
    }
    const std::string_view gesucht(name);
    for (uint8_t i = 0; i < count_; ++i) {
        const Entry& e = entries_[i];
        if (AnswersTo(doc_->doc_, e.nameStart, e.nameEnd, gesucht))
            return doc_->Decode(std::string_view(doc_->doc_).substr(e.valueStart, e.valueEnd - e.valueStart));
    }
    return {};
}

CMarkupSTL::AttributeRange CMarkupSTL::FindAttribute(int32_t element, std::string_view name) const
{
    if (!IsElement(element))
        return {};
    return FindAttributeAt(element, static_cast<size_t>(Start(element)), name);
}

// tagStart must be the absolute start of the element; passing it saves the walk up the parents. If
// the quick reading fails, the tag is read as tokens, which also accepts unquoted values, missing
// values and stray quotes. A matching name is only held as a candidate until the next token shows
// whether a value follows.
CMarkupSTL::AttributeRange CMarkupSTL::FindAttributeAt(int32_t element, size_t tagStart, std::string_view name) const
{
    AttributeRange result;
    size_t pos, end;
    AttributesOf(element, tagStart, pos, end);
    if (FindQuotedAttribute(pos, end, name, result))
        return result;
    size_t tokenEnd = pos;  // end of the last token read
    // The next token is a value and is not compared as a name, so type=id does not count as an
    // attribute id.
    bool afterEquals = false;
    bool pending = false;
    AttributeRange candidate;
    const auto isTagEnd = [](char c) { return c == '/' || c == '>' || c == '?'; };
    for (;;) {
        const size_t white = pos;
        while (pos < end && IsWhite(doc_[pos]))
            ++pos;
        // A name still waiting for its value here has none, as with "checked" at the end of a tag.
        if (pos >= end) {
            if (pending)
                return candidate;
            result.stop = tokenEnd;
            return result;
        }
        const char c = doc_[pos];
        if (c == '"' || c == '\'') {
            const void* q = std::memchr(doc_.data() + pos + 1, c, end - pos - 1);
            const size_t close = q ? static_cast<size_t>(static_cast<const char*>(q) - doc_.data()) : end;
            // A quoted text after the name is its value even without a "=" between them. If the
            // quote is not closed, the value runs to end and quoted stays false.
            if (pending) {
                candidate.quoted = close < end;
                candidate.valueless = false;
                candidate.valueStart = pos + 1;
                candidate.valueEnd = close;
                return candidate;
            }
            afterEquals = false;
            // Skips the whole quoted text, so that nothing inside title="id=5" is taken for an
            // attribute id.
            pos = tokenEnd = std::min(close + 1, end);
            continue;
        }
        // A token ends at white space or ">", a name also at "=" or a tag end; quotes in it pair up.
        static constexpr mavrost::xml::ByteSet nameEnde(" \t\n\r>=/?\"'");
        // "/", "?" and "=" do not end a value, so href=/a?b=c is read as one.
        static constexpr mavrost::xml::ByteSet wertEnde(" \t\n\r>\"'");
        const mavrost::xml::ByteSet& ende = afterEquals ? wertEnde : nameEnde;
        size_t stop = pos;
        for (; stop < end; ++stop) {
            const char d = doc_[stop];
            if (!ende(d))
                continue;
            if (d != '"' && d != '\'')
                break;
            const size_t close = doc_.find(d, stop + 1);
            // The loop's step then goes past the closing quote, and white space between the quotes
            // does not split the token.
            stop = close == std::string::npos || close >= end ? end : close;
        }
        // After an unclosed quote the loop's step has gone one past end.
        stop = std::min(stop, end);
        if (stop == pos)
            ++stop;  // a delimiter is a token of its own
        const std::string_view token(doc_.data() + pos, stop - pos);
        if (afterEquals && token != ">") {
            if (pending) {
                candidate.valueless = false;
                candidate.valueStart = pos;
                candidate.valueEnd = stop;
                return candidate;
            }
            afterEquals = false;
        } else if (token == "=") {
            afterEquals = true;
        } else if (token.size() == 1 && isTagEnd(token[0])) {
            if (pending)
                return candidate;
            result.stop = tokenEnd;
            // Another token instead of "=" shows that the held attribute has no value; in <a
            // checked id=1> the id proves it for checked.
            return result;
        } else if (pending) {
            return candidate;
        } else if (mavrost::xml::NameMatches(token, name)) {
            pending = true;
            candidate.found = true;
            candidate.valueless = true;
            candidate.removeStart = white;
            // Until a value is seen the name stands in for it, so <a checked> gives "checked" as
            // its value.
            candidate.valueStart = pos;
            candidate.valueEnd = stop;
        }
        pos = tokenEnd = stop;
    }
}

std::string CMarkupSTL::AttributeValue(const AttributeRange& range) const
{
    return Decode(std::string_view(doc_).substr(range.valueStart, range.valueEnd - range.valueStart));
}

std::string CMarkupSTL::Decode(std::string_view text) const
{
    return mavrost::xml::DecodeEntities(text, IsUtf8());
}

std::string CMarkupSTL::GetTagNameAt(int32_t index) const
{
    return IsElement(index) ? std::string(ElementName(index)) : std::string();
}

// Finds the element's start and scans its tag on each call; GetAttributesAt suits reading several
// attributes of one element.
std::string CMarkupSTL::GetAttributeAt(int32_t index, const char* name) const
{
    if (!IsElement(index) || name == nullptr)
        return {};
    const AttributeRange range = FindAttribute(index, name);
    return range.found ? AttributeValue(range) : std::string();
}

// Gives the markup between the tags as it stands, undecoded. For <a>hi</a> the length is 9 - 3 - 4
// = 2; an element without content gives an empty string.
std::string CMarkupSTL::GetContentAt(int32_t index) const
{
    if (!IsElement(index))
        return {};
    const Record& r = Rec(index);
    const int32_t length = r.length - r.startTagLength - r.endTagLength;
    if (length <= 0)
        return {};
    return doc_.substr(static_cast<size_t>(Start(index) + r.startTagLength), static_cast<size_t>(length));
}

// Gives text only for elements without child elements; with any child the result is empty, even if
// there is text beside it.
std::string CMarkupSTL::GetElementDataAt(int32_t index) const
{
    if (!IsElement(index))
        return {};
    const Record& r = Rec(index);
    const int32_t length = r.length - r.startTagLength - r.endTagLength;
    if (r.firstChild != 0 || length <= 0)
        return {};
    const std::string_view content = std::string_view(doc_).substr(static_cast<size_t>(Start(index) + r.startTagLength),
                                                                   static_cast<size_t>(length));
    // Without a "<" there can be no CDATA section or comment, so the content is one piece of text.
    if (content.find('<') == std::string_view::npos)
        return Decode(content);
    // Mixed content: text decoded, CDATA taken as it stands, the rest dropped.
    std::string data;
    mavrost::xml::Scanner scanner(content);
    for (;;) {
        const mavrost::xml::Node node = scanner.ParseNode(nullptr);
        if (node.kind == NodeKind::End)
            break;
        if (node.kind == NodeKind::Text)
            data += Decode(content.substr(node.start, node.length));
        else if (node.kind == NodeKind::CData && node.length >= 12)
            data.append(content.substr(node.start + 9, node.length - 12));
    }
    return data;
}

std::string CMarkupSTL::GetElemXmlAt(int32_t index) const
{
    return std::string(ElemXmlViewAt(index));
}

// The view points into the document text and is valid only until that text changes; GetElemXmlAt
// gives a copy.
std::string_view CMarkupSTL::ElemXmlViewAt(int32_t index) const
{
    if (!IsElement(index))
        return {};
    const size_t start = static_cast<size_t>(Start(index));
    return std::string_view(doc_).substr(start, EndWithTrailingSpace(index, start) - start);
}

// White space after the element belongs to it only if a tag or the end of the document follows. In
// "<a/> text" the space is part of the text and stays out.
size_t CMarkupSTL::EndWithTrailingSpace(int32_t i, size_t start) const
{
    const size_t end = start + static_cast<size_t>(Rec(i).length);
    size_t after = end;
    while (after < doc_.size() && IsWhite(doc_[after]))
        ++after;
    return after == doc_.size() || doc_[after] == '<' ? after : end;
}

// Moves the cursor to the element if found. An empty result can mean that nothing was found or
// that the element has no data.
std::string CMarkupSTL::FindElementData(const char* path)
{
    return FindElement(path) ? GetElementData() : std::string();
}

// A negative length means the text ends at its zero byte. There is no document whose encoding
// could be asked, so the UTF-8 argument is always false here, unlike in Decode.
std::string CMarkupSTL::DecodeText(const char* text, int length)
{
    if (text == nullptr)
        return {};
    const size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    return mavrost::xml::DecodeEntities(std::string_view(text, size), false);
}

std::string CMarkupSTL::EncodeText(const char* text, int flags)
{
    return text ? mavrost::xml::EncodeEntities(text, flags) : std::string();
}
