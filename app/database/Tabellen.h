// The table recordsets: one layout per table in the order the program exchanges its columns.
#pragma once

#include "app/database/CRecordCon.h"

extern const Tabellenform kFormPRO, kFormABS, kFormABSnoEditor, kFormABSV2200, kFormBTL, kFormBTLnoText, kFormBTLshort,
    kFormANS, kFormPLN, kFormZNG, kFormUSR, kFormSTL, kFormHeadFoot;

template <const Tabellenform& F> class Tabellensatz : public CRecordCon {
public:
    explicit Tabellensatz(C_MavrDB& db) : CRecordCon(db, F) { }
};

using CdbPRO = Tabellensatz<kFormPRO>;
using CdbABS = Tabellensatz<kFormABS>;
using CdbABSnoEditor = Tabellensatz<kFormABSnoEditor>;
using CdbABSV2200 = Tabellensatz<kFormABSV2200>;
using CdbBTL = Tabellensatz<kFormBTL>;
using CdbBTLnoText = Tabellensatz<kFormBTLnoText>;
using CdbBTLshort = Tabellensatz<kFormBTLshort>;
using CdbANS = Tabellensatz<kFormANS>;
using CdbPLN = Tabellensatz<kFormPLN>;
using CdbZNG = Tabellensatz<kFormZNG>;
using CdbUSR = Tabellensatz<kFormUSR>;
using CdbSTL = Tabellensatz<kFormSTL>;
using CdbHeadFoot = Tabellensatz<kFormHeadFoot>;
