// The check stage's one walk over nodes, members and foundations: each a table of levels from its
// root down to the check entries, all three run by the same steps in one order:
//   1. Read: the prototype from the factory reads its root (materials and the root's FromXML);
//      every level copies the instance above it for each of its elements, names the copy from the
//      element and has it read there (FromXML); a state caches its statics results first. Each
//      check entry of a state becomes instances: one with the forces of the whole result (nodes),
//      one per statics result set of its combination (positions, foundations) or one without
//      forces (the member's own states).
//   2. Calculate: Calc on every instance in document order; at nodes Pressung after each Calc.
//   3. After the member walk's calculation: NachBerechnung on its prototype.
//   4. Evaluate the governing tables (AuswertungNachweise); after the member walk NachAuswertung.
//   5. Write: member instances' ToXML into their entries in one pass; node and foundation
//      instances' PosAusgabe (and PressungToXML at nodes) at their entry.
#pragma once

class Detailstufenstruktur;
class XMLParser;
class StatikZahlen;

struct Nachweislauf;

// The three walks, in the order the stage runs them.
extern const Nachweislauf& kKnotenlauf;
extern const Nachweislauf& kStablauf;
extern const Nachweislauf& kGrundbaulauf;

// Runs one walk; pass's position is left as the writing leaves it. A state takes its statics results
// from zahlen where they were kept for its element, else it reads them from the document. The detail levels
// come from stufen, which the walks of one stage share.
void Ablaufen(const Nachweislauf& lauf, XMLParser& input, XMLParser& pass, Detailstufenstruktur& stufen,
              StatikZahlen* zahlen = nullptr);
