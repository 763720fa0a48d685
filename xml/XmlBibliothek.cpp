// The libxml2 functions, looked up once in the library the build found.
#include "xml/XmlBibliothek.h"

const Libxml2Funktionen& Libxml2()
{
    return bibliothek::Geladen<Libxml2Funktionen>(MAVROST_LIBXML2_SONAME);
}
