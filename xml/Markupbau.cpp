/*
 * Builds element records (start, tag lengths, whole length, parent index) for a markup text that
 * is still growing. The caller hands in the whole text so far, not just the new part; its tags are
 * either scanned or taken over unscanned at positions the caller reports. Both ways feed the same
 * record list and the same stack of open elements, so they can be mixed as long as the positions
 * move forward. Markup that does not fit sets an error flag.
 */
#include "xml/Markupbau.h"

#include "xml/Scanner.h"

#include <algorithm>

namespace mavrost::xml {

namespace {

    int32_t I32(size_t n)
    {
        return static_cast<int32_t>(n);
    }

    // Counts scanned bytes per thread, not those taken over through Bis; the beginning of an
    // unfinished tag counts again at each reread.
    thread_local size_t geleseneBytes = 0;

    // A new builder takes room for a small table's elements at once, not by doubling from one.
    constexpr size_t kErsteElemente = 8;

}  // namespace

// Only sizes are compared here, so neu must begin with the bytes already in text_; Pruefen
// compares the bytes themselves.
void Markupbau::Nachlesen(std::string_view neu)
{
    if (neu.size() == text_.size() && gelesen_ == text_.size())
        return;
    // A shorter text cannot continue the held one, so building starts over from an empty builder.
    if (neu.size() < text_.size())
        *this = Markupbau();
    text_.append(neu, text_.size());
    const std::string_view text = text_;
    geleseneBytes += text.size() - gelesen_;
    wartet_ = 0;
    Scanner scanner(text, gelesen_);
    for (;;) {
        const size_t vor = scanner.Position();
        const Node node = scanner.ParseNode(nullptr);
        switch (node.kind) {
        case NodeKind::End:
            gelesen_ = text.size();
            return;
        case NodeKind::StartTag:
            Beginnen(node.start, node.length, node.nameStart, node.nameLength, node.empty);
            break;
        case NodeKind::EndTag:
            Beenden(node.start, node.length, text.substr(node.nameStart, node.nameLength));
            break;
        case NodeKind::Error:
            if (node.unterminated) {
                // A tag still being written: read again from its "<" next time.
                gelesen_ = vor;
                // For "<a><b" the scan stops with gelesen_ 3 and wartet_ 2.
                wartet_ = text.size() - vor;
                return;
            }
            fehler_ = true;
            gelesen_ = text.size();
            return;
        default:
            break;
        }
        gelesen_ = scanner.Position();
    }
}

size_t Markupbau::GeleseneBytes()
{
    return geleseneBytes;
}

void Markupbau::Pruefen(std::string_view text)
{
    if (text.substr(0, text_.size()) != text_)
        *this = Markupbau();
    Nachlesen(text);
}

// Scans the text before at first, so that the right element is open when the caller records the
// tags in the unscanned range up to ende.
void Markupbau::Bis(std::string_view text, size_t at, size_t ende)
{
    Nachlesen(text.substr(0, at));
    // What the caller writes now cannot go inside a tag still being written.
    if (wartet_ != 0) {
        fehler_ = true;
        wartet_ = 0;
    }
    text_.append(text.substr(at, ende - at));
    gelesen_ = ende;
}

void Markupbau::Beginnen(size_t at, size_t startTagLength, size_t nameStart, size_t nameLength, bool leer)
{
    Bauelement e;
    e.start = I32(at);
    e.startTagLength = I32(startTagLength);
    // Final for an empty element; otherwise Beenden replaces it once the end tag is known.
    e.length = e.startTagLength;
    e.parent = Eltern();
    if (elemente_.capacity() == 0)
        elemente_.reserve(kErsteElemente);
    elemente_.push_back(e);
    // The name is kept as offsets, since a view would dangle when text_ grows and reallocates.
    if (!leer)
        offen_.push_back({I32(elemente_.size() - 1), nameStart, nameLength});
}

void Markupbau::Beenden(size_t at, size_t endTagLength, std::string_view name)
{
    // Only the innermost open element can be closed; on a mismatch it stays open.
    if (offen_.empty() || std::string_view(text_).substr(offen_.back().nameStart, offen_.back().nameLength) != name) {
        fehler_ = true;
        return;
    }
    Bauelement& e = elemente_[static_cast<size_t>(offen_.back().element)];
    e.length = I32(at + endTagLength) - e.start;
    e.endTagLength = I32(endTagLength);
    offen_.pop_back();
}

void Markupbau::Oeffnen(std::string_view text, size_t at, size_t startTagLength)
{
    Bis(text, at, at + startTagLength);
    const std::string_view name = StartTagName(text_, at);
    Beginnen(at, startTagLength, at + 1, name.size(), false);
}

void Markupbau::Schliessen(std::string_view text, size_t at, size_t endTagLength, std::string_view name)
{
    Bis(text, at, at + endTagLength);
    if (offen_.empty()) {
        fehler_ = true;
        return;
    }
    const Offen& o = offen_.back();
    // An empty name stands for the open element's own, so the comparison in Beenden holds.
    Beenden(at, endTagLength, name.empty() ? std::string_view(text_).substr(o.nameStart, o.nameLength) : name);
}

// The element is never put on the open stack, and elements inside it get no records. For
// "<a>x</a>" the three lengths are 3, 8 and 4.
void Markupbau::Ganz(std::string_view text, size_t at, size_t startTagLength, size_t length, size_t endTagLength)
{
    Bis(text, at, at + length);
    Beginnen(at, startTagLength, 0, 0, true);
    Bauelement& e = elemente_.back();
    e.length = I32(length);
    e.endTagLength = I32(endTagLength);
}

// Tags must come in document order, with positions counted from the start of text. The text is
// taken over first because names are looked up in text_.
void Markupbau::Geschrieben(std::string_view text, size_t at, std::span<const Tag> tags)
{
    Bis(text, at, text.size());
    for (const Tag& t : tags) {
        switch (t.art) {
        case Tag::Start:
            Beginnen(t.at, t.laenge, t.at + 1, t.name.empty() ? StartTagName(text_, t.at).size() : t.name.size(),
                     false);
            break;
        case Tag::Ende:
            Beenden(t.at, t.laenge, t.name);
            break;
        case Tag::Ganz: {
            Beginnen(t.at, t.startTag, 0, 0, true);
            Bauelement& e = elemente_.back();
            e.length = I32(t.laenge);
            e.endTagLength = t.endTag;
            break;
        }
        }
    }
}

void Markupbau::Anhaengen(std::string_view text, const Markupbau& anderer, size_t at)
{
    Bis(text, at, at + anderer.text_.size());
    if (!anderer.Wohlgeformt())
        fehler_ = true;
    // Taken after Bis, which may add records and change the open element.
    const int32_t versatz = I32(elemente_.size());
    const int32_t eltern = Eltern();
    elemente_.insert(elemente_.end(), anderer.elemente_.begin(), anderer.elemente_.end());
    // With 3 records here and at 20, the other's record 1 with start 5 and parent 0 becomes record
    // 4 with start 25 and parent 3. Its top-level elements go under the element open here.
    for (auto e = elemente_.begin() + versatz; e != elemente_.end(); ++e) {
        e->start += I32(at);
        e->parent = e->parent < 0 ? eltern : e->parent + versatz;
    }
}

// Removes one byte at each place. The places must be ascending, distinct and inside text_, and
// none may lie in an end tag or an open element's name, whose lengths stay as they are. The next
// text handed in must lack these bytes too.
void Markupbau::Entfernen(std::span<const size_t> stellen)
{
    if (stellen.empty())
        return;
    // Taken out before a place.
    const auto vor = [&](size_t p) {
        return static_cast<size_t>(std::lower_bound(stellen.begin(), stellen.end(), p) - stellen.begin());
    };
    for (Bauelement& e : elemente_) {
        const size_t a = static_cast<size_t>(e.start);
        const size_t tagEnde = a + static_cast<size_t>(e.startTagLength);
        const size_t ende = a + static_cast<size_t>(e.length);
        const size_t va = vor(a);
        // Removing byte 3 of "<a>", a line feed, "<b/></a>" cuts the length of a from 12 to 11 and
        // moves b from 4 to 3.
        e.startTagLength -= I32(vor(tagEnde) - va);
        e.length -= I32(vor(ende) - va);
        e.start -= I32(va);
    }
    for (Offen& o : offen_)
        o.nameStart -= vor(o.nameStart);
    gelesen_ -= vor(gelesen_);
    std::string ohne;
    ohne.reserve(text_.size() - stellen.size());
    size_t von = 0;
    for (const size_t p : stellen) {
        ohne.append(text_, von, p - von);
        von = p + 1;
    }
    ohne.append(text_, von);
    text_ = std::move(ohne);
}

}  // namespace mavrost::xml
