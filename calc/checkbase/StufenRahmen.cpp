#include "calc/checkbase/StufenRahmen.h"

#include "calc/checkbase/BerBuffer.h"
#include "calc/checkbase/Fehler.h"
#include "kernel/console.h"
#include "kernel/seh.h"

#include <chrono>
#include <exception>
#include <new>

namespace {

struct CoutLoesen {
    ~CoutLoesen() { cout.Close(); }
};

long long Jetzt()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Fehlerliste StufeMitFehlern(SehText sehText, const std::function<void()>& arbeit)
{
    BerBuffer puffer;
    std::string fehler;
    {
        CoutLoesen loesen;
        cout.Attach(puffer);
        try {
            arbeit();
        } catch (const SEH_TYPE& e) {
            fehler = sehText(e.code);
        } catch (const SEH_EXIT& e) {
            fehler = sehText(e.code);
        } catch (const std::bad_alloc&) {
            fehler = "Der Speicher reicht für die Berechnung nicht aus.";
        } catch (const std::exception& e) {
            fehler = e.what();
        } catch (...) {
            fehler = "Unbekannter Fehler in der Berechnung.";
        }
    }
    Fehlerliste liste = puffer.Eintraege();
    if (!fehler.empty())
        liste.Melden(fehler);
    return liste;
}

Ttext StufeAusfuehren(SehText sehText, const std::function<void()>& arbeit)
{
    const std::string text = StufeMitFehlern(sehText, arbeit).Markup();
    return Ttext(text.c_str(), static_cast<unsigned>(text.size()));
}

Stoppuhr::Stoppuhr() : start_(Jetzt()) { }

double Stoppuhr::Runde()
{
    const long long jetzt = Jetzt();
    const double sekunden = static_cast<double>(jetzt - start_) / 1e9;
    start_ = jetzt;
    return sekunden;
}

void Stoppuhr::Zeile(const char* name, double sekunden)
{
    clog.putf("<%s Dauer=\"%.2f\"/>", name, sekunden);
}
