// Walking the children of a document element: the step in, each child of a tag, the step out.
#pragma once

#include "xml/XMLParser.h"

namespace ec2doc {

// Calls f on every element of the tag below the current one; f may descend, but returns to it.
template <class F> void JedesKind(XMLParser& doc, const char* tag, F f)
{
    doc.IntoElement();
    while (doc.FindElement(tag))
        f();
    doc.OutOfElement();
}

}  // namespace ec2doc
