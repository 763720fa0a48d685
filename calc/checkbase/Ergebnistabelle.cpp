#include "calc/checkbase/Ergebnistabelle.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "calc/checkbase/Festkomma.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

void AttributAnhaengen(std::string& t, const char* name, const char* wert)
{
    if (!wert)
        return;
    t += ' ';
    t += name;
    t += "='";
    t += Kodiert(wert);
    t += '\'';
}

// The value as the table shows it, as the kernel's number writer writes every other value of the table.
std::string Gezeigt(double u, int stellen)
{
    constexpr int kHoechstens = 17;
    if (std::isfinite(u) && stellen >= 0 && stellen <= kHoechstens) {
        char puffer[kFestkommaHoechstens];
        return std::string(puffer, FestkommaSchreiben(puffer, u, stellen));
    }
    Ttext wert;
    wert.fmtcpy("%.*f", stellen, u);
    return std::string(wert, wert.Length());
}

// The number a reader takes back from the value shown.
double Gelesen(double u, int stellen)
{
    if (const std::optional<double> w = FestkommaGelesen(u, stellen))
        return *w;
    return TextToNumber(Gezeigt(u, stellen));
}

const std::string kDetailstufe = "<Detailstufe>";
constexpr std::size_t kZeilenAnfang = 4;
const std::string kDurchNull = "<Ausnutzung Grund='Division durch null'>";

// Texts the writers put together before one append: kept between tables, so that writing needs no allocation.
std::string& Puffer(int welcher)
{
    thread_local std::string puffer[2];
    puffer[welcher].clear();
    return puffer[welcher];
}

}  // namespace

void Ergebnistabelle::Ganz(const std::string& starttag, std::string_view inhalt, std::string_view name)
{
    if (!schreiben_)
        return;
    std::string& e = Puffer(1);
    e += starttag;
    e += inhalt;
    e += "</";
    e += name;
    e += '>';
    const size_t at = t_.Length();
    t_.strcat(e.data(), static_cast<unsigned>(e.size()));
    if (bau_)
        bau_->ElementGeschrieben(at, starttag.size(), e.size(), name.size() + 3);
}

Ergebnistabelle::Ergebnistabelle(Ttext& t, const Tabellenkopf& kopf) : Ergebnistabelle(t, nullptr, kopf) { }

Ergebnistabelle::Ergebnistabelle(Ttext& t, Tabellentext* bau, const Tabellenkopf& kopf)
    : t_(t),
      bau_(bau),
      zeilen_(bau ? &bau->Ausnutzungen : nullptr),
      name_(kopf.Name),
      d_(kopf.d ? kopf.d : ""),
      stufe_(kopf.Stufe),
      offen_(kopf.Stufe > 0 || kopf.AuchOhneStufe),
      schreiben_(!bau || !NurZeilen::Aktiv())
{
    if (!offen_ || !schreiben_)
        return;
    std::string& kopfzeile = Puffer(0);
    kopfzeile += "<Erg Name='";
    kopfzeile += Kodiert(kopf.Name);
    kopfzeile += '\'';
    AttributAnhaengen(kopfzeile, "Gruppe", kopf.Gruppe);
    AttributAnhaengen(kopfzeile, "Typ", kopf.Typ);
    AttributAnhaengen(kopfzeile, "d", kopf.d);
    kopfzeile += '>';
    const size_t at = t_.Length();
    t_.strcat(kopfzeile.data(), static_cast<unsigned>(kopfzeile.size()));
    if (bau_)
        bau_->StarttagGeschrieben(at, kopfzeile.size());
    Ganz(kDetailstufe, std::to_string(stufe_), "Detailstufe");
}

Ergebnistabelle::Ergebnistabelle(Tabellentext& t, const Tabellenkopf& kopf) : Ergebnistabelle(t, &t, kopf) { }

void Ergebnistabelle::Ausnutzung(double u, const Ausnutzungsform& form)
{
    if (!offen_)
        return;
    constexpr int kVoll = 6;
    const std::optional<double> voll =
        form.Auswertung || form.Stellen <= kGelesenStellen || form.Stellen >= kVoll ? form.Auswertung : u;
    if (schreiben_) {
        std::string& tag = Puffer(0);
        tag += "<Ausnutzung";
        AttributAnhaengen(tag, "Status", form.Status);
        if (form.Virtuell) {
            tag += " Virtuell='";
            tag += std::to_string(*form.Virtuell);
            tag += '\'';
        }
        if (voll) {
            tag += " Auswertung='";
            tag += Gezeigt(*voll, kVoll);
            tag += '\'';
        }
        tag += '>';
        Ganz(tag, Gezeigt(u, form.Stellen), "Ausnutzung");
    }
    const double gezeigt = Gelesen(u, form.Stellen);
    Zeile(gezeigt, voll ? Gelesen(*voll, kVoll) : gezeigt, form.Virtuell.value_or(0) != 0);
}

void Ergebnistabelle::Marke(double marke)
{
    Ausnutzung(marke, {.Stellen = 0});
}

void Ergebnistabelle::Verhaeltnis(double u)
{
    if (std::isfinite(u)) {
        Ausnutzung(u);
    } else if (offen_) {
        Ganz(kDurchNull, Gezeigt(ausnutzung::nichtNachweisbar, 0), "Ausnutzung");
        Zeile(ausnutzung::nichtNachweisbar, ausnutzung::nichtNachweisbar, false);
    }
}

void Ergebnistabelle::Ausnutzungstext(Markupstueck markup)
{
    if (!offen_)
        return;
    if (bau_)
        bau_->Markup("<Ausnutzung>%s</Ausnutzung>", markup);
    else if (schreiben_)
        t_.fmtcat("<Ausnutzung>%.*s</Ausnutzung>", static_cast<int>(markup.Text().size()), markup.Text().data());
    Zeile(0, 0, false);
}

void Ergebnistabelle::Schliessen()
{
    if (offen_ && schreiben_) {
        const size_t at = t_.Length();
        t_.strcat("</Erg>", 6);
        if (bau_)
            bau_->EndtagGeschrieben(at, 6);
    }
    offen_ = false;
}

void Ergebnistabelle::Zeile(double wert, double auswertung, bool virtuell)
{
    if (!zeilen_)
        return;
    // In place: every table of every instance gives its rows for the evaluation; a text's rows are few, and grow
    // without a move for each.
    if (zeilen_->capacity() == 0)
        zeilen_->reserve(kZeilenAnfang);
    zeilen_->emplace_back(Ttext(name_.data(), static_cast<unsigned>(name_.size())), d_, wert, auswertung, virtuell);
}
