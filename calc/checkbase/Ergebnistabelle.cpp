#include "calc/checkbase/Ergebnistabelle.h"

#include "calc/checkbase/Ausnutzungsmarken.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <string_view>

namespace {

void AttributAnhaengen(Ttext& t, const char* name, const char* wert)
{
    if (wert)
        t.fmtcat(" %s='%s'", name, Kodiert(wert).c_str());
}

// The value as the table shows it, and the text it shows.
Ttext Gezeigt(double u, int stellen)
{
    Ttext wert;
    wert.fmtcpy("%.*f", stellen, u);
    return wert;
}

}  // namespace

void Tabellentext::Anhaengen(const Tabellentext& t)
{
    strcat(t, t.Length());
    Ausnutzungen.insert(Ausnutzungen.end(), t.Ausnutzungen.begin(), t.Ausnutzungen.end());
}

Ergebnistabelle::Ergebnistabelle(Ttext& t, const Tabellenkopf& kopf)
    : t_(t),
      zeilen_(nullptr),
      name_(kopf.Name),
      d_(kopf.d ? kopf.d : ""),
      stufe_(kopf.Stufe),
      offen_(kopf.Stufe > 0 || kopf.AuchOhneStufe)
{
    if (!offen_)
        return;
    t_.fmtcat("<Erg Name='%s'", Kodiert(kopf.Name).c_str());
    AttributAnhaengen(t_, "Gruppe", kopf.Gruppe);
    AttributAnhaengen(t_, "Typ", kopf.Typ);
    AttributAnhaengen(t_, "d", kopf.d);
    t_.fmtcat("><Detailstufe>%d</Detailstufe>", stufe_);
}

Ergebnistabelle::Ergebnistabelle(Tabellentext& t, const Tabellenkopf& kopf)
    : Ergebnistabelle(static_cast<Ttext&>(t), kopf)
{
    zeilen_ = &t.Ausnutzungen;
}

void Ergebnistabelle::Ausnutzung(double u, const Ausnutzungsform& form)
{
    if (!offen_)
        return;
    const Ttext wert = Gezeigt(u, form.Stellen);
    t_.fmtcat("<Ausnutzung");
    AttributAnhaengen(t_, "Status", form.Status);
    if (form.Virtuell)
        t_.fmtcat(" Virtuell='%d'", *form.Virtuell);
    Ttext auswertung;
    if (form.Auswertung) {
        auswertung = Gezeigt(*form.Auswertung, 6);
        t_.fmtcat(" Auswertung='%s'", static_cast<const char*>(auswertung));
    }
    t_.fmtcat(">%s</Ausnutzung>", static_cast<const char*>(wert));
    const double gezeigt = TextToNumber(std::string_view(wert, wert.Length()));
    Zeile(gezeigt, form.Auswertung ? TextToNumber(std::string_view(auswertung, auswertung.Length())) : gezeigt,
          form.Virtuell.value_or(0) != 0);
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
        t_.fmtcat("<Ausnutzung Grund='Division durch null'>%.0f</Ausnutzung>", ausnutzung::nichtNachweisbar);
        Zeile(ausnutzung::nichtNachweisbar, ausnutzung::nichtNachweisbar, false);
    }
}

void Ergebnistabelle::Ausnutzungstext(const char* markup)
{
    if (!offen_)
        return;
    t_.fmtcat("<Ausnutzung>%s</Ausnutzung>", markup);
    Zeile(0, 0, false);
}

void Ergebnistabelle::Schliessen()
{
    if (offen_)
        t_.fmtcat("</Erg>");
    offen_ = false;
}

void Ergebnistabelle::Zeile(double wert, double auswertung, bool virtuell)
{
    if (!zeilen_)
        return;
    Tabellenausnutzung z;
    z.Tabelle = name_.c_str();
    z.d = d_;
    z.Wert = wert;
    z.Auswertung = auswertung;
    z.Virtuell = virtuell;
    zeilen_->push_back(std::move(z));
}
