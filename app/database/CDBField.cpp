#include "app/database/CDBField.h"

#include "xml/FixedText.h"
#include "xml/TextCoding.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Toward zero, as a C cast does; beyond the range of 64 bits (or no number) 0, where a cast is undefined.
int64_t Abgeschnitten(double wert)
{
    if (!(std::fabs(wert) < 9.2e18))
        return 0;
    return static_cast<int64_t>(wert);
}

bool GueltigesDatum(const TIMESTAMP_STRUCT& d)
{
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.year < 100 || d.month < 1 || d.month > 12 || d.day < 1 || d.hour > 23 || d.minute > 59 || d.second > 59)
        return false;
    const bool schalt = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kTage[d.month - 1] + (d.month == 2 && schalt ? 1 : 0);
}

// "DD.MM.YYYY" or "YYYY-MM-DD", then optionally " HH:MM" and ":SS"; nothing else may follow.
bool DatumGelesen(const char* text, TIMESTAMP_STRUCT& d)
{
    int a = 0, b = 0, c = 0, h = 0, m = 0, s = 0, gelesen = 0;
    TIMESTAMP_STRUCT neu {};
    if (std::sscanf(text, "%d.%d.%d%n", &a, &b, &c, &gelesen) == 3) {
        neu.day = static_cast<SQLUSMALLINT>(a);
        neu.month = static_cast<SQLUSMALLINT>(b);
        neu.year = static_cast<SQLSMALLINT>(c);
    } else if (std::sscanf(text, "%d-%d-%d%n", &a, &b, &c, &gelesen) == 3) {
        neu.year = static_cast<SQLSMALLINT>(a);
        neu.month = static_cast<SQLUSMALLINT>(b);
        neu.day = static_cast<SQLUSMALLINT>(c);
    } else {
        return false;
    }
    if (a < 0 || b < 0 || c < 0 || a > 9999 || b > 9999 || c > 9999)
        return false;
    const char* rest = text + gelesen;
    int weiter = 0;
    if (std::sscanf(rest, " %d:%d:%d%n", &h, &m, &s, &weiter) == 3 ||
        (s = 0, std::sscanf(rest, " %d:%d%n", &h, &m, &weiter) == 2)) {
        if (h < 0 || m < 0 || s < 0 || h > 99 || m > 99 || s > 99)
            return false;
        neu.hour = static_cast<SQLUSMALLINT>(h);
        neu.minute = static_cast<SQLUSMALLINT>(m);
        neu.second = static_cast<SQLUSMALLINT>(s);
        rest += weiter;
    }
    while (*rest == ' ')
        ++rest;
    if (*rest != '\0' || !GueltigesDatum(neu))
        return false;
    d = neu;
    return true;
}

}  // namespace

void CDBField::Einrichten(Typ typ, std::string name)
{
    *this = CDBField();
    typ_ = typ;
    name_ = std::move(name);
}

bool CDBField::ToBool() const
{
    if (IsNull())
        return false;
    switch (typ_) {
    case DBVT_BOOL:
        return m_boolVal;
    case DBVT_UCHAR:
        return m_chVal == 'T' || m_chVal == '1';
    case DBVT_SHORT:
        return m_iVal != 0;
    case DBVT_LONG:
        return m_lVal != 0;
    case DBVT_SINGLE:
        return m_fltVal != 0.0f;
    case DBVT_DOUBLE:
        return m_dblVal != 0.0;
    case DBVT_STRING:
        return !m_text.empty() && (m_text[0] == 'T' || m_text[0] == '1');
    default:
        return false;
    }
}

int32_t CDBField::ToLong() const
{
    if (IsNull())
        return 0;
    switch (typ_) {
    case DBVT_BOOL:
        return m_boolVal ? 1 : 0;
    case DBVT_UCHAR:
        return m_chVal;
    case DBVT_SHORT:
        return m_iVal;
    case DBVT_LONG:
        return m_lVal;
    case DBVT_SINGLE:
        return static_cast<int32_t>(Abgeschnitten(m_fltVal));
    case DBVT_DOUBLE:
        return static_cast<int32_t>(Abgeschnitten(m_dblVal));
    case DBVT_STRING:
        return TextToInt(m_text);
    default:
        return 0;
    }
}

double CDBField::ToDouble() const
{
    if (IsNull())
        return 0.0;
    switch (typ_) {
    case DBVT_SINGLE:
        return m_fltVal;
    case DBVT_DOUBLE:
        return m_dblVal;
    case DBVT_STRING:
        return TextToNumber(m_text);
    case DBVT_DATE:
    case DBVT_BINARY:
        return 0.0;
    default:
        return ToLong();
    }
}

std::string CDBField::ToString() const
{
    if (IsNull())
        return {};
    switch (typ_) {
    case DBVT_BOOL:
        return m_boolVal ? "T" : "F";
    case DBVT_UCHAR:
        return std::string(1, static_cast<char>(m_chVal));
    case DBVT_SHORT:
        return std::to_string(m_iVal);
    case DBVT_LONG:
        return std::to_string(m_lVal);
    case DBVT_SINGLE:
        return FixedText(m_fltVal);
    case DBVT_DOUBLE:
        return FixedText(m_dblVal);
    case DBVT_DATE: {
        if (!GueltigesDatum(m_date))
            return "Invalid DateTime";
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%02u.%02u.%04d %02u:%02u:%02u", m_date.day, m_date.month, m_date.year,
                      m_date.hour, m_date.minute, m_date.second);
        return puffer;
    }
    default:
        return m_text;
    }
}

std::string CDBField::IsoText() const
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u %02u:%02u:%02u", m_date.year, m_date.month, m_date.day,
                  m_date.hour, m_date.minute, m_date.second);
    return puffer;
}

void CDBField::Assign(int wert)
{
    Assign(static_cast<long>(wert));
}

void CDBField::Assign(long wert)
{
    switch (typ_) {
    case DBVT_NULL:
    case DBVT_BOOL:
        m_boolVal = wert != 0;
        break;
    case DBVT_UCHAR:
        m_chVal = static_cast<unsigned char>(wert & 0xFF);
        break;
    case DBVT_SHORT:
        m_iVal = static_cast<int16_t>(static_cast<uint16_t>(wert & 0xFFFF));
        break;
    case DBVT_LONG:
        m_lVal = static_cast<int32_t>(static_cast<uint32_t>(wert & 0xFFFFFFFF));
        break;
    case DBVT_SINGLE:
        m_fltVal = static_cast<float>(wert);
        break;
    case DBVT_DOUBLE:
        m_dblVal = static_cast<double>(wert);
        break;
    case DBVT_STRING:
        m_text = std::to_string(wert);
        break;
    default:
        return;
    }
    geaendert_ = true;
}

void CDBField::Assign(double wert)
{
    switch (typ_) {
    case DBVT_NULL:
    case DBVT_BOOL:
        m_boolVal = wert != 0.0;
        break;
    case DBVT_UCHAR:
    case DBVT_SHORT:
    case DBVT_LONG:
        Assign(static_cast<long>(Abgeschnitten(wert)));
        break;
    case DBVT_SINGLE:
        m_fltVal = static_cast<float>(wert);
        break;
    case DBVT_DOUBLE:
        m_dblVal = wert;
        break;
    case DBVT_STRING:
        m_text = FixedText(wert);
        break;
    default:
        return;
    }
    geaendert_ = true;
}

void CDBField::Assign(const char* text)
{
    switch (typ_) {
    case DBVT_NULL:
    case DBVT_BOOL:
        m_boolVal = text != nullptr;
        break;
    case DBVT_UCHAR:
        m_chVal = text ? static_cast<unsigned char>(text[0]) : 0;
        break;
    case DBVT_SHORT:
    case DBVT_LONG:
        Assign(static_cast<long>(text ? TextToInt(text) : 0));
        break;
    case DBVT_SINGLE:
    case DBVT_DOUBLE:
        Assign(text ? TextToNumber(text) : 0.0);
        break;
    case DBVT_STRING:
        m_text = text ? text : "";
        break;
    case DBVT_DATE:
        if (!text || !DatumGelesen(text, m_date))
            return;
        m_date.fraction = 0;
        break;
    default:
        return;
    }
    geaendert_ = true;
}
