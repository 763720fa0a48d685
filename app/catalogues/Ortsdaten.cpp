// The place data: the shipped places with the user's own merged in by the places stylesheets.
#include "app/catalogues/Katalogdateien.h"

int Katalogdateien::LoadOrtsDaten()
{
    dokumente_.Basis(Katalogdokumente::Katalog::Orte);
    XMLParser user;
    if (!LoadUserDaten(0, user, "mavrUserOrtsDaten.xml"))
        return 0;
    XMLParser& orte = dokumente_.Orte();
    XMLParser merge = orte;
    if (MitUser(merge, user) && Transformieren(merge, "OrteBasis\\MergeVerwData.xsl") &&
        Transformieren(merge, "OrteBasis\\KonvOrteBasisUser.xsl"))
        orte = std::move(merge);
    orte.ResetPosition();
    return 1;
}
