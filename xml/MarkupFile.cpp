// Loading and saving a document file in the form it was read in.
#include "xml/MarkupSTL.h"
#include "xml/TextFile.h"

bool CMarkupSTL::Load(const char* fileName)
{
    const Edit edit(*this);
    std::string text;
    std::string report;
    int flags = docFlags_;
    if (!mavrost::xml::ReadTextFile(fileName, text, report, flags)) {
        error_ = report;
        return false;
    }
    doc_ = std::move(text);
    docFlags_ = flags;
    error_ = report;
    return ParseDocument();
}

bool CMarkupSTL::Save(const char* fileName)
{
    return mavrost::xml::WriteTextFile(fileName, doc_, error_, docFlags_);
}
