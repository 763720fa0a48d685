// A look inside the element index for the tests and the fuzz target.
#pragma once

#include "xml/MarkupSTL.h"

#include <string>

struct MarkupTestAccess {
    // Every element in document order: name, start, length, tag lengths,
    // unended flag and depth; the links are checked on the way ("BROKEN"
    // names the first inconsistency).
    static std::string Dump(const CMarkupSTL& doc);
    // "" when the index equals the index of a fresh parse of the text.
    static std::string CompareWithFreshParse(const CMarkupSTL& doc);
    static int32_t Start(const CMarkupSTL& doc, int32_t i) { return doc.Start(i); }
    static const mavrost::xml::ElementRecord& Record(const CMarkupSTL& doc, int32_t i) { return doc.Rec(i); }
    static const mavrost::xml::ElementIndex& Index(const CMarkupSTL& doc) { return doc.index_; }
    static const mavrost::xml::SavedPositions* Saved(const CMarkupSTL& doc) { return doc.saved_.get(); }
    // Room for n characters of text, as a document written into a larger room has.
    static void Room(CMarkupSTL& doc, size_t n) { doc.doc_.reserve(n); }
};
