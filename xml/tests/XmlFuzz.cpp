// Parses any input, looks for what is not well-formed, and runs searches, reads, content copies and edits on it. The
// input is split at NUL bytes: document, path, fragment, value. When the document was well-formed, the element index
// must still equal a fresh parse of the text after every edit; what the strict check accepts the engine must parse.
#include "MarkupTestAccess.h"
#include "xml/ArbeitsXML.h"
#include "xml/WellFormed.h"
#include "xml/XMLMavr.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool wellFormed = false;

void Check(const CMarkupSTL& doc, const char* after)
{
    if (!wellFormed)
        return;
    const std::string difference = MarkupTestAccess::CompareWithFreshParse(doc);
    if (!difference.empty()) {
        std::fprintf(stderr, "index out of step after %s\n%s\n", after, difference.c_str());
        std::abort();
    }
}

void Read(CMarkupSTL& doc)
{
    for (int32_t i : {doc.GetParentIndex(), doc.GetCurrentIndex(), doc.GetChildIndex()}) {
        (void)doc.GetTagNameAt(i);
        (void)doc.GetAttributeAt(i, "Name");
        (void)doc.GetElementDataAt(i);
        (void)doc.GetContentAt(i);
        (void)doc.GetElemXmlAt(i);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> parts(4);
    size_t part = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && part + 1 < parts.size())
            ++part;
        else
            parts[part] += static_cast<char>(data[i]);
    }
    const std::string& text = parts[0];
    const char* path = parts[1].c_str();
    const char* fragment = parts[2].c_str();
    const char* value = parts[3].c_str();

    ArbeitsXML doc;
    wellFormed = doc.SetDocumentString(text);
    // What the strict check accepts, the engine parses.
    const std::string fault = mavrost::xml::WellFormednessFault(text);
    if (fault.empty() && !wellFormed) {
        std::fprintf(stderr, "well-formed by the check, refused by the engine: %s\n", doc.GetError().c_str());
        std::abort();
    }
    Read(doc);
    (void)TextToDouble(parts[3]);
    (void)TextToBool(parts[3]);
    (void)CMarkupSTL::DecodeText(value);

    doc.FindElement(path);
    doc.FindChildElement(path);
    doc.FindElementWhere(path, "Name", parts[3]);
    Read(doc);
    doc.SavePosition(value);
    doc.IntoElement();
    doc.FindElement(nullptr);
    doc.FindElement("//*");
    Read(doc);

    // The current element's content taken with its records reads as the same content parsed again.
    CMarkupSTL geparst, kopiert;
    geparst.SetDocument("<?xml version=\"1.0\"?>");
    kopiert.SetDocument("<?xml version=\"1.0\"?>");
    const bool a = geparst.AddSubDocument(doc.GetContent().c_str());
    if (kopiert.AddContentOf(doc, doc.GetCurrentIndex()) != a || kopiert.GetDocument() != geparst.GetDocument()) {
        std::fprintf(stderr, "content copy differs from a fresh parse\n%s\n%s\n", geparst.GetDocument().c_str(),
                     kopiert.GetDocument().c_str());
        std::abort();
    }
    Check(kopiert, "AddContentOf");

    const int32_t current = doc.GetCurrentIndex();
    doc.SetAttributeAt(current, "Name", value);
    Check(doc, "SetAttributeAt");
    doc.AddElement("Zeile", value, CMarkupSTL::InsertAsChild);
    Check(doc, "AddElement");
    doc.AddSubDocument(fragment, CMarkupSTL::InsertBefore);
    Check(doc, "AddSubDocument");
    doc.AddElement("Erg", value);
    doc.SetElementDataAt(doc.GetCurrentIndex(), value);
    Check(doc, "SetElementDataAt");
    doc.RestorePosition(value);
    doc.SetElementContent(fragment);
    Check(doc, "SetElementContent");
    doc.RemoveAttribute(doc.GetCurrentIndex(), "Name");
    Check(doc, "RemoveAttribute");
    doc.FindChildElement(nullptr);
    doc.RemoveChildElement();
    Check(doc, "RemoveChildElement");
    doc.RemoveElement();
    Check(doc, "RemoveElement");
    Read(doc);

    XMLMavr settings;
    wellFormed = true;
    settings.SetValue(path, parts[3]);
    (void)settings.GetValue(path);
    Check(settings, "XMLMavr::SetValue");
    return 0;
}
