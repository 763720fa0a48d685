// One column value of a dynamic recordset's current row: its type, its null
// state and the conversions to and from bool, integer, number and text.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <string>

class CDBField {
public:
    // The type codes of a database variant.
    enum Typ : int {
        DBVT_NULL = 0,
        DBVT_BOOL = 1,
        DBVT_UCHAR = 2,
        DBVT_SHORT = 3,
        DBVT_LONG = 4,
        DBVT_SINGLE = 5,
        DBVT_DOUBLE = 6,
        DBVT_DATE = 7,
        DBVT_STRING = 8,
        DBVT_BINARY = 9,
    };

    CDBField() = default;
    virtual ~CDBField() = default;

    Typ GetType() const { return typ_; }
    bool IsNull() const { return null_ || typ_ == DBVT_NULL; }
    const std::string& GetName() const { return name_; }

    bool ToBool() const;
    int32_t ToLong() const;
    int32_t ToInt() const { return ToLong(); }
    double ToDouble() const;
    std::string ToString() const;
    // A date as "YYYY-MM-DD HH:MM:SS", as both drivers read it.
    std::string IsoText() const;

    // The value converted to the field's type; type and null state stay.
    void Assign(int wert);
    void Assign(long wert);
    void Assign(double wert);
    // Null means no text; a date reads "DD.MM.YYYY[ HH:MM[:SS]]" or "YYYY-MM-DD[ HH:MM[:SS]]", and a text that
    // is neither leaves the date as it was.
    void Assign(const char* text);

    // Empties the value and gives the field its type (a zeroed date, an empty text or binary).
    void Einrichten(Typ typ, std::string name);
    void SetNull(bool null) { null_ = null; }
    // Whether an assignment stored a value since the field was read: an update writes those fields.
    bool Geaendert() const { return geaendert_; }

    // The stored value, read and written by the recordset.
    bool m_boolVal = false;
    unsigned char m_chVal = 0;
    int16_t m_iVal = 0;
    int32_t m_lVal = 0;
    float m_fltVal = 0;
    double m_dblVal = 0;
    TIMESTAMP_STRUCT m_date {};
    std::string m_text;  // a text, or the bytes of a binary

private:
    Typ typ_ = DBVT_NULL;
    bool null_ = true;
    bool geaendert_ = false;
    std::string name_;
};
