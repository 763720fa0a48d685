#include "app/html/SeiteLastfall.h"

#include "app/html/CSyncObj.h"
#include "calc/completion/ergLF1990.h"

void SeiteLastfall(std::unique_ptr<CSyncObj> anfrage, const std::string& teillastfaelle)
{
    ErgaenzeLastfallSeite(anfrage->Daten(), teillastfaelle == "true");
    anfrage->SendAnswer(false);
}
