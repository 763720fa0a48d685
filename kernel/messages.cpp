/*
 * Looks up a message code in a constant table and hands back its German or English text. The
 * search runs row by row until a code matches, and only then is the environment read to choose the
 * column, so the language is decided anew at each hit and never cached. The texts are handed out
 * unformatted. Both columns of a row must take the same arguments in the same order, because the
 * caller has one argument list for either language.
 */
#include "messages.h"

#include "text.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// One row of the table. print_message reads the severity from the top two bits of a code and the
// number from the low 12 bits; bits 16 to 29 lead to the row with the facility's name. 0xE0020008
// is thus severity 3 and number 008, named by row 0x60020000. A new facility needs such a name
// row, or its messages print under the fallback "Wnt".
struct MessageText {
    // Unsigned, because a value such as 0xE0010001 does not fit an int and would be a forbidden
    // narrowing in the table's braces.
    unsigned code;
    // Also shown to users of every language other than German.
    const char* english;
    // Umlauts go out as the bytes the compiler stored for the literal; no step here converts them
    // to the character set of the user's locale.
    const char* german;
};

// Codes of facility Mdl from 0xE0020008 on are the texts of the class
// description tool; the kernel carries them for it.
constexpr MessageText kMessages[] = {
    {0x60010000, "Stc", "Stc"},
    {0xE0010001, "Unable to open '%s'", "Die Datei '%s' kann nicht geöffnet werden"},
    {0xE0010002, "Initialization error", "Fehler bei der Initialisierung"},
    {0xE0010003, "Program exited with code #%d", "Das Programm wurde mit Code #%d beendet"},
    {0xE0010004, "Abnormal program termination", "Das Program wurde abgebrochen"},
    {0xE0010005, "General memory error", "Allgemeiner Speicherfehler"},
    {0xE0010006, "Caught signal #%d", "Signal #%d wurde gesetzt"},
    {0xE0010007, "Directory '%s' does not exist", "Verzeichnis '%s' existiert nicht"},
    {0xE0010008, "Unknown error code", "Unbekannter Fehler"},
    {0x60020000, "Mdl", "Mdl"},
    {0xE0020001, "Object does not support the requested interface",
     "Objekt unterstützt die angeforderte Schnittstelle nicht"},
    {0xE0020002, "Variant type unexpected or resulting in a NIL expression", "Falscher Typ eines Variant-Ausdruckes"},
    {0xE0020003, "Number of parameters does not match the method's prototype",
     "Die Anzahl der Parameter stimmt nicht mit dem Prototyp der Methode überein"},
    {0xE0020004, "Dispatch-ID does not map to a defined property or method",
     "Dispatch-ID verweist nicht auf eine gültige Eigenschaft oder Methode"},
    {0xE0020005, "Property cannot be retrieved", "Eigenschaft kann nicht gelesen werden"},
    {0xE0020006, "Property cannot be written or ist declared as 'const'",
     "Eigenschaft ist schreibgeschützt oder genereller Fehler beim Schreiben auf das Objekt"},
    {0xE0020007, "Generic invocation error", "Genereller Fehler im Invocation Interface"},
    {0xE0020008, "Unable to import from '%s'", "Die Importdatei '%s' kann nicht geöffnet werden"},
    {0xE0020009, "Internal parser error", "Interner Fehler"},
    {0xE002000A, "Syntax error", "Syntaktischer Fehler"},
    {0xE002000B, "Duplicate message '%s'", "Meldung '%s' bereits definiert"},
    {0xE002000C, "Duplicate interface '%s'", "Interface '%s' bereits definiert"},
    {0xE002000D, "Platform not supported", "Die gewählte Sprachumgebung wird nicht unterstützt"},
    {0xE002000E, "Unknown parent class '%s'", "Vaterklasse '%s' nicht definiert"},
    {0xE002000F, "Unable to open output file (write protected?)",
     "Ausgabedatei kann nicht geöffnet werden (Schreibschutz?)"},
    {0xE0020010, "Class '%s' is not derived from '%s'", "Klasse '%s' ist nicht von '%s' abgeleitet"},
    {0xE0020011, "Derivations of 'Tobject' are not allowed within 'implement'",
     "Ableitungen von 'Tobject' sind nicht erlaubt in the 'implement' Klausel'"},
    {0xA0020012, "Unknown severity '%s', using 'Error'", "Unbekannter Typ '%s', verwende 'Error'"},
    {0xA0020013, "Unknown locale '%s', using 'English'", "Unbekannte Sprache '%s', verwende 'English'"},
    {0xA0020014, "Text with locale '%s' already defined for that message",
     "Für die Sprache '%s' wurde bereits ein Text definiert"},
    {0xA0020015, "Module with ID(%03X) already defined", "Ein Modul mit der ID(%03X) ist bereits definiert"},
    {0xA0020016, "Module '%s' already defined", "Ein Modul '%s' existiert bereits"},
    {0xA0020017, "Unknown property name '%s'", "Unbekanntes Attribut '%s'"},
    {0xA0020018, "Recursive load of '%s', import ignored", "Datei '%s' wird rekursiv geladen, import ignoriert"},
    {0xA0020019, "Unknown data type '%s', assuming 'Tint4'", "Unbekannter Datentyp '%s', verwende 'Tint4'"},
    {0xA002001A, "Interface ID(%02X) already assigned", "Interface ID(%02X) bereits vergeben"},
    {0xA002001B, "'%s' is not a scalar data type, using 'Tint4'", "'%s' ist kein skalarer Datentyp, verwende 'Tint4'"},
    {0xA002001C, "Method '%s' is ambiguous, ignoring", "Methode '%s' is mehrdeutig, Deklaration wird ignoriert"},
    {0xA002001D, "Property '%s' already defined", "Property '%s' existiert bereits, Deklaration wird ignoriert"},
    {0xA002001E, "Object '%s' referenced in 'using' does not exist", "Objekt '%s' in 'using' nicht gefunden"},
    {0xA002001F, "The [ret] attribute is applied to a parameter of a non-void function, [ret] ignored",
     "Das Attribut [ret] wurde in Verbindung mit einer non-void Funktion verwendet, [ret] wurde ignoriert"},
    {0x60020020, "imported from '%s'", "importiert in '%s'"},
    {0x60020021, "kormdl [-spxmhlcdtIXS arguments] <file>", "kormdl [-spxmhlcdtIXS Argumente] <Datei>"},
    {0x60110000, "Wnt", "Wnt"},
    // The main program's solid modeller (facility 0x00A, printed under "Wnt"): what failed.
    {0xE00A0002, "Solid modeller: a loose end cannot be joined, both neighbouring edges run along the joining curve",
     "Körpermodell: ein offenes Ende kann nicht verbunden werden, beide Nachbarkanten verlaufen entlang der "
     "Verbindungskurve"},
    {0xE00A0008, "Solid modeller: a neighbour record needed to reclassify a boundary record is missing",
     "Körpermodell: ein Nachbareintrag für die Neueinstufung eines Randeintrags fehlt"},
    {0xE00A0009, "Solid modeller: two faces meet with opposite parallel normals on different planes",
     "Körpermodell: zwei Flächen treffen sich mit entgegengesetzt parallelen Normalen auf verschiedenen Ebenen"},
    {0xE00A000A, "Solid modeller: parallel normals on different surfaces whose local frames differ",
     "Körpermodell: parallele Normalen auf verschiedenen Flächen mit unterschiedlichen lokalen Achsen"},
    {0xE00A000B, "Solid modeller: equally oriented parallel normals on different surfaces that do not separate",
     "Körpermodell: gleich gerichtete parallele Normalen auf verschiedenen Flächen, die sich nicht trennen"},
    {0xE00A0010, "Solid modeller: a set operation gave no valid solid",
     "Körpermodell: eine Mengenoperation ergab keinen gültigen Körper"},
};

}  // namespace

// Reads the environment directly and not the C locale, so the answer does not depend on an earlier
// setlocale call. The first variable with a value decides alone: LC_ALL=en_US.UTF-8 with
// LANG=de_DE.UTF-8 gives English.
bool user_speaks_german()
{
    // The order is the precedence POSIX gives these variables for messages, so it must not be
    // changed.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset and the search goes on: an empty LC_ALL
        // with LANG=de_AT gives German. The comparison is case-sensitive and covers two
        // characters, so "de" and "de_CH.UTF-8" match and "DE" does not.
        if (value && *value)
            return std::strncmp(value, "de", 2) == 0;
    }
    return false;
}

// Tmodule::Load calls this for a module in the same library as the table and turns to the system's
// error texts on false. It also uses this function's address to recognise that library, so the
// function has to stay in the library whose module answers for the table.
bool message_table_text(int code, Ttext& text)
{
    // The first match wins, so a second row with the same code would never be reached; otherwise
    // the order of rows is free. Error codes arrive as negative ints, and the cast restores the
    // bit pattern that the table holds.
    for (const MessageText& m : kMessages)
        if (m.code == static_cast<unsigned>(code)) {
            // The language is asked for after the match, so a code that misses costs no
            // environment look-up.
            text = user_speaks_german() ? m.german : m.english;
            return true;
        }
    // Small positive system error numbers such as 2 end here: each row has bit 30 or bit 31 set,
    // so the two ranges cannot collide.
    return false;
}
