// The zone answer's elements written straight as text, one element a line, every value escaped: setting
// thousands of attributes one by one in the document would edit its text each time.
#pragma once

#include "xml/TextCoding.h"

#include <string>

namespace wind {

class Antworttext {
public:
    Antworttext& Element(const char* name)
    {
        text_ += '<';
        text_ += name;
        return *this;
    }
    Antworttext& Attribut(const char* name, std::string_view wert)
    {
        text_ += ' ';
        text_ += name;
        text_ += "=\"";
        text_ += Kodiert(wert);
        text_ += '"';
        return *this;
    }
    void Leer() { text_ += "/>\r\n"; }
    void Offen() { text_ += ">\r\n"; }
    void Schluss(const char* name)
    {
        text_ += "</";
        text_ += name;
        text_ += ">\r\n";
    }
    void Daten(const char* name, std::string_view daten)
    {
        Element(name);
        text_ += '>';
        text_ += Kodiert(daten);
        Schluss(name);
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace wind
