#include "calc/reinforcement/managers/bewManPFKoecher.h"

#include "calc/common/NichtVerfuegbar.h"

namespace {
const char* const kFormular = "Das Bewehrungsformular der Köcherfundamente";
}

Ttext bewManPFKoecher::FormAusDokument(XMLParser&, const Ttext&)
{
    throw NichtVerfuegbar(kFormular);
}

void bewManPFKoecher::DokumentAusForm(XMLParser&, const Ttext&, const Ttext&)
{
    throw NichtVerfuegbar(kFormular);
}
