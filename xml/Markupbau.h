// The element records of a markup text built while it is written, so that the text can go into a document
// without being parsed there (CMarkupSTL::Replacement::gebaut). The text belongs to the writer, the builder
// keeps a copy of what it has seen: it is told where each element the writer builds begins and ends, and
// reads the tags of whatever else was written in between as it catches up. A text changed behind its back
// (anything but appended to) is found by Pruefen and read again from its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavrost::xml {

// One element in document order: offsets from the text's start, the parent's place in the list (-1 at the
// top).
struct Bauelement {
    int32_t start = 0;
    int32_t length = 0;
    int32_t startTagLength = 0;
    int32_t endTagLength = 0;
    int32_t parent = -1;
};

class Markupbau {
public:
    // Reads the tags of text from where the builder stopped to its end; a tag whose end is not yet written
    // waits for the next call. A text shorter than what was seen is read again from its start.
    void Nachlesen(std::string_view text);
    // Nachlesen, and read again from the start when the text is no longer the one seen.
    void Pruefen(std::string_view text);
    // The caller wrote a start tag of that length at `at` (read up to there).
    void Oeffnen(std::string_view text, size_t at, size_t startTagLength);
    // The caller wrote the end tag of the innermost open element at `at`; one that names another element
    // (name given) is an error.
    void Schliessen(std::string_view text, size_t at, size_t endTagLength, std::string_view name = {});
    // One tag of a text the caller wrote: a start or end tag, or a whole element without children ("<x/>",
    // "<x>text</x>"); offsets from the text's start. An end tag names its element; a start tag may, else its
    // name is read from the text.
    struct Tag {
        enum Art : uint8_t { Start, Ende, Ganz } art;
        uint32_t at;
        uint32_t laenge;
        uint16_t startTag = 0;
        uint16_t endTag = 0;
        std::string_view name {};
    };
    // The caller wrote from `at` to the text's end, these tags (ascending) and data between them.
    void Geschrieben(std::string_view text, size_t at, std::span<const Tag> tags);
    // The caller wrote a whole element without children at `at`: "<x>text</x>" or "<x/>".
    void Ganz(std::string_view text, size_t at, size_t startTagLength, size_t length, size_t endTagLength);
    // Another builder's elements, for its text appended at `at`; the other must have been checked.
    void Anhaengen(std::string_view text, const Markupbau& anderer, size_t at);
    // The bytes at these places (ascending) are taken out of the text seen, none of them inside a tag's
    // name; the writer takes them out of its own.
    void Entfernen(std::span<const size_t> stellen);

    // The bytes the builders of this thread have read with the scanner, for tests and measurements.
    static size_t GeleseneBytes();

    // Everything read, every element closed and no tag out of place.
    bool Wohlgeformt() const { return !fehler_ && offen_.empty() && wartet_ == 0; }
    const std::vector<Bauelement>& Elemente() const { return elemente_; }
    // The text as the builder has seen it.
    const std::string& Text() const { return text_; }

private:
    struct Offen {
        int32_t element;
        size_t nameStart;
        size_t nameLength;
    };
    // Reads up to at, where the caller wrote bytes of its own up to ende: they are seen, not read.
    void Bis(std::string_view text, size_t at, size_t ende);
    void Beginnen(size_t at, size_t startTagLength, size_t nameStart, size_t nameLength, bool leer);
    void Beenden(size_t at, size_t endTagLength, std::string_view name);
    int32_t Eltern() const { return offen_.empty() ? -1 : offen_.back().element; }

    std::string text_;
    std::vector<Bauelement> elemente_;
    std::vector<Offen> offen_;
    size_t gelesen_ = 0;
    // Bytes of a tag not yet ended at the end of what was read.
    size_t wartet_ = 0;
    bool fehler_ = false;
};

}  // namespace mavrost::xml
