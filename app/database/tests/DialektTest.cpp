// The dialects: the driver chosen, values that would add driver options refused, identifiers quoted.
#include "app/database/Dialekt.h"

#include <gtest/gtest.h>

TEST(Dialekt, DriverChoice)
{
    using A = Dialekt::Art;
    struct Fall {
        A art;
        std::vector<std::string> installiert;
        std::string gewaehlt;
    } faelle[] = {
        {A::SQLite, {"SQLite", "SQLite3", "PostgreSQL ANSI"}, "SQLite3"},
        // Debian's "SQLite" has no library behind it: never that one.
        {A::SQLite, {"SQLite", "SQLite3 ODBC Driver"}, "SQLite3 ODBC Driver"},
        {A::SQLite, {"SQLite"}, ""},
        {A::PostgreSQL, {"PostgreSQL ANSI", "PostgreSQL Unicode"}, "PostgreSQL Unicode"},
        {A::PostgreSQL, {"PostgreSQL ANSI"}, "PostgreSQL ANSI"},
        {A::PostgreSQL, {}, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Dialekt::TreiberWahl(f.art, f.installiert), f.gewaehlt);
}

TEST(Dialekt, ValuesTheDriverWouldReadAsOptionsAreRefusedByName)
{
    for (const std::string pfad : {"/tmp/a.db;LoadExt=/tmp/evil.so", "/tmp/{a}.db",
                                   "postgresql:host=/tmp dbname=x;Driver=y", "postgresql:host=/tmp user=a}b"}) {
        try {
            Dialekt::Zu(pfad);
            ADD_FAILURE() << pfad;
        } catch (const CDBException& e) {
            EXPECT_NE(e.m_strError.find("; { }"), std::string::npos) << e.m_strError;
        }
    }
    EXPECT_THROW(Dialekt::Zu("postgresql:host=/tmp password=geheim"), CDBException);
}

TEST(Dialekt, ConnectionStringsHoldNoPassword)
{
    const Dialekt pg = Dialekt::Zu("postgresql:host=/run/pg port=5433 dbname=buero user=ing");
    EXPECT_EQ(pg.art(), Dialekt::Art::PostgreSQL);
    const std::string text = pg.Verbindungstext();
    EXPECT_NE(text.find(
                  ";Servername=/run/"
                  "pg;Port=5433;Database=buero;Username=ing;ByteaAsLongVarBinary=1;TextAsLongVarchar=0;CommLog=0"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Password"), std::string::npos);
    EXPECT_EQ(text.find("PWD"), std::string::npos);
    const std::string datei = Dialekt::Zu("/home/ing/Projekte.db").Verbindungstext();
    EXPECT_NE(datei.find(";Database=/home/ing/Projekte.db;"), std::string::npos) << datei;
}

TEST(Dialekt, IdentifiersAreQuotedWhateverTheyHold)
{
    const Dialekt sqlite = Dialekt::Zu("/tmp/a.db");
    const Dialekt pg = Dialekt::Zu("postgresql:dbname=x");
    EXPECT_EQ(sqlite.Name("x]; DROP TABLE PRO; --"), "`x]; DROP TABLE PRO; --`");
    EXPECT_EQ(sqlite.Name("a`b\""), "`a``b\"`");
    EXPECT_EQ(pg.Name("PROnr"), "\"pronr\"");
    EXPECT_EQ(pg.Name("x\"; DROP TABLE PRO; --"), "\"x\"\"; drop table pro; --\"");
}
