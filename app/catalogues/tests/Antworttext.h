// Reading catalogue answers in the tests: a fixture catalogue from its text, an answer without its declaration
// and line breaks.
#pragma once

#include "platform/Logdatei.h"
#include "xml/XMLParser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline XMLParser Fixture(const std::string& text)
{
    XMLParser d;
    EXPECT_TRUE(d.SetDocumentString(text)) << d.GetError();
    return d;
}

// The answer's elements on one line; a failure when the declaration is not the answer's first line.
inline std::string Inhalt(std::string antwort)
{
    const std::string deklaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n";
    EXPECT_EQ(antwort.rfind(deklaration, 0), 0u) << antwort;
    antwort.erase(0, deklaration.size());
    std::erase(antwort, '\r');
    std::erase(antwort, '\n');
    return antwort;
}

// What `tue` writes to the run log.
inline std::string Laufprotokoll(const std::function<void()>& tue)
{
    std::string gesammelt;
    platform::RunLogSammeln(&gesammelt);
    tue();
    platform::RunLogSammeln(nullptr);
    return gesammelt;
}
