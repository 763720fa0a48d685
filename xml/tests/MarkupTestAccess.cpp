// Test access to the engine's element records, to check the index after edits.
#include "MarkupTestAccess.h"

#include <vector>

using mavrost::xml::ElemFirstChild;
using mavrost::xml::ElemUnended;

namespace {

std::string CheckChildren(const CMarkupSTL& doc, int32_t parent)
{
    const auto& p = MarkupTestAccess::Record(doc, parent);
    if (p.firstChild == 0)
        return {};
    int32_t previous = 0;
    int32_t last = 0;
    for (int32_t c = p.firstChild; c != 0; c = MarkupTestAccess::Record(doc, c).next) {
        const auto& r = MarkupTestAccess::Record(doc, c);
        if (r.parent != parent)
            return "BROKEN parent of " + std::to_string(c);
        if (((r.flags & ElemFirstChild) != 0) != (previous == 0))
            return "BROKEN first-child flag of " + std::to_string(c);
        if (previous != 0 && r.previous != previous)
            return "BROKEN previous of " + std::to_string(c);
        previous = last = c;
    }
    if (MarkupTestAccess::Record(doc, p.firstChild).previous != last)
        return "BROKEN last-child ring of " + std::to_string(parent);
    return {};
}

void DumpChildren(const CMarkupSTL& doc, int32_t parent, int depth, std::string& out)
{
    const std::string broken = CheckChildren(doc, parent);
    if (!broken.empty()) {
        out += broken + "\n";
        return;
    }
    for (int32_t c = MarkupTestAccess::Record(doc, parent).firstChild; c != 0;
         c = MarkupTestAccess::Record(doc, c).next) {
        const auto& r = MarkupTestAccess::Record(doc, c);
        out += doc.GetTagNameAt(c) + " " + std::to_string(MarkupTestAccess::Start(doc, c)) + " " +
            std::to_string(r.length) + " " + std::to_string(r.startTagLength) + " " + std::to_string(r.endTagLength) +
            ((r.flags & ElemUnended) ? " unended" : "") + " @" + std::to_string(depth) + "\n";
        DumpChildren(doc, c, depth + 1, out);
    }
}

}  // namespace

std::string MarkupTestAccess::Dump(const CMarkupSTL& doc)
{
    std::string out = "document " + std::to_string(Record(doc, 0).length) + "\n";
    DumpChildren(doc, 0, 0, out);
    return out;
}

std::string MarkupTestAccess::CompareWithFreshParse(const CMarkupSTL& doc)
{
    CMarkupSTL fresh;
    fresh.SetDocumentString(doc.GetDocument());
    const std::string edited = Dump(doc);
    const std::string parsed = Dump(fresh);
    if (edited == parsed)
        return {};
    return "edited index:\n" + edited + "fresh parse:\n" + parsed;
}
