// The libxslt functions, looked up once in the library the build found.
#include "app/html/XsltBibliothek.h"

const LibxsltFunktionen& Libxslt()
{
    return bibliothek::Geladen<LibxsltFunktionen>(MAVROST_LIBXSLT_SONAME);
}
