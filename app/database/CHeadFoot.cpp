#include "app/database/CHeadFoot.h"

#include "app/database/C_DBCON.h"

int CHeadFoot::Load()
{
    FreeMemory();
    C_MavrDB* db = con_.GetDatabase();
    if (!db || !db->IsOpen())
        return 0;
    CdbHeadFoot rs(*db);
    for (int i = 0; i < kSlots; ++i) {
        rs.SetFilter("Nr", odbc::Wert::Ganz(i));
        // Reading shows no box of its own.
        if (!rs.OpenWithRetry(CRecordCon::kDefault, CRecordCon::kReadOnly, nullptr))
            return 0;
        if (!rs.IsEOF()) {
            texts[i] = rs.Wert("Txt").AlsText();
            con_.CopyLongBinaryField(pictures[i], rs.Wert("Img"));
            if (i == 0) {
                frame = static_cast<int32_t>(rs.Wert("Frame").AlsZahl());
                width = rs.Wert("Width").AlsGleitzahl();
                pictureHeight = rs.Wert("ImgHoehe").AlsGleitzahl();
            }
        }
        rs.Close();
    }
    return 1;
}

int CHeadFoot::Save()
{
    C_MavrDB* db = con_.GetDatabase();
    if (!db || !db->IsOpen())
        return 0;
    CdbHeadFoot rs(*db);
    for (int i = 0; i < kSlots; ++i) {
        rs.SetFilter("Nr", odbc::Wert::Ganz(i));
        if (!rs.OpenWithRetry(CRecordCon::kSnapshot, 0, &con_))
            return 0;
        if (rs.IsEOF()) {
            // The missing row first, then the slot again: the next pass edits it.
            rs.AddNew();
            rs["Nr"] = odbc::Wert::Ganz(i);
            rs.Update();
            rs.Close();
            --i;
            continue;
        }
        rs.Edit();
        rs["Txt"] = odbc::Wert::Text(texts[i]);
        con_.CopyLongBinaryField(rs, "Img", pictures[i], true);
        if (i == 0) {
            rs["Frame"] = odbc::Wert::Ganz(frame);
            rs["Width"] = odbc::Wert::Reell(width);
            rs["ImgHoehe"] = odbc::Wert::Reell(pictureHeight);
        }
        rs.Update();
        rs.Close();
    }
    return 1;
}
