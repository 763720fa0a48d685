#include "app/shell/desktop/C_INIT.h"

#include "app/html/Rueckfragen.h"
#include "app/shell/desktop/Statusdialoge.h"

#include <algorithm>

C_INIT::C_INIT()
    : bauteilTypen {{10, "Säule"},
                    {20, "Schnittkraft"},
                    {30, "Träger"},
                    {40, "Träger"},
                    {50, "Träger"},
                    {51, "Träger"},
                    {53, "Träger"},
                    {52, "Sparrenpfette"},
                    {60, "Zweiachsig gespannte Platte"},
                    {61, "Platte (Vorversion)"},
                    {70, "Streifenfundament"},
                    {80, "Punktfundament"},
                    {90, "ZEICHNUNG"},
                    {100, "Wand"},
                    {110, "Durchstanzen"},
                    {120, "Stützmauer mit Erddruckermittlung"},
                    {130, "Stützmauer ohne Erddruckermittlung"}},
      bauteilMaterialien {{0, "Stahlbeton"}, {1, "Holz"}, {2, "Stahl"}}
{
}

C_INIT::~C_INIT() = default;

C_INIT& C_INIT::Get()
{
    static C_INIT init;
    return init;
}

void C_INIT::SetzeProjekt(int32_t nr, const std::string& kurz, const std::string& lang, const std::string& bauherr,
                          const std::string& ort)
{
    activeProNr = nr;
    activeProKurz = Kuerzen(kurz, kKurz);
    activeProLang = Kuerzen(lang, kLang);
    activeBauherr = Kuerzen(bauherr, kKurz);
    activeOrt = Kuerzen(ort, kOrt);
}

void C_INIT::SetzeAbschnitt(int32_t nr, const std::string& kurz, const std::string& lang)
{
    activeAbsNr = nr;
    activeAbsKurz = Kuerzen(kurz, kKurz);
    activeAbsLang = Kuerzen(lang, kLang);
}

std::string C_INIT::GetActivePathText() const
{
    if (activeProNr <= 1)
        return {};
    std::string text;
    if (!activeProKurz.empty())
        text += "P: " + activeProKurz;
    if (!activeAbsKurz.empty())
        text += " A: " + activeAbsKurz;
    return text + " ";
}

int C_INIT::AddCalcInfo(const std::string& text, bool show, int typ)
{
    if (text.empty()) {
        calcInfo.clear();
        return 1;
    }
    if (show) {
        if (meldungsbox)
            return meldungsbox(text, typ);
        AktuelleRueckfragen().Meldung(text);
        return 1;
    }
    if (std::find(calcInfo.begin(), calcInfo.end(), text) != calcInfo.end())
        return 1;
    if (StatusOffen())
        status_->AddTextError(text);
    else
        calcInfo.push_back(text);
    return 1;
}

int C_INIT::AddStatusText(const std::string& text)
{
    if (StatusOffen())
        status_->AddTextStatus(text);
    return 0;
}

bool C_INIT::StatusOffen() const
{
    return status_ && status_->IsOpen();
}

CDlgMavrStatus& C_INIT::Status()
{
    if (!status_)
        status_ = std::make_unique<CDlgMavrStatus>(nullptr);
    return *status_;
}

CDlgConvertDB& C_INIT::ConvertDB()
{
    if (!convertDB_)
        convertDB_ = std::make_unique<CDlgConvertDB>(nullptr);
    return *convertDB_;
}

CDlgConvertInfo& C_INIT::ConvertInfo()
{
    if (!convertInfo_)
        convertInfo_ = std::make_unique<CDlgConvertInfo>(nullptr);
    return *convertInfo_;
}

void C_INIT::FensterEntfernen()
{
    status_.reset();
    convertDB_.reset();
    convertInfo_.reset();
}
