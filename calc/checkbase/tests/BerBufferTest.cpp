// The stage buffer and the calculation info it carries.
#include "calc/checkbase/BerBuffer.h"
#include "calc/checkbase/CalcInfo.h"

#include <gtest/gtest.h>

#include <string>

TEST(BerBuffer, CollectsWritesOfAnyLength)
{
    BerBuffer buffer;
    std::string data(600, 'x');
    for (int i = 0; i < 600; ++i)
        data[i] = static_cast<char>('a' + i % 26);
    buffer.put("<Fehler/>", 9);
    EXPECT_EQ(buffer.write(data.data(), 600), 600u);
    EXPECT_EQ(buffer.write("", 0), 0u);
    EXPECT_EQ(std::string(buffer.Text()), "<Fehler/>" + data);
    char byte;
    EXPECT_EQ(buffer.get(&byte, 1), 0u);
    EXPECT_FALSE(buffer.seek(0));
    EXPECT_EQ(buffer.tell(), 0u);
}

TEST(BerBuffer, FacesIdsAndAHandleThatNeitherCopiesNorDeletes)
{
    BerBuffer* buffer = new BerBuffer;
    EXPECT_EQ(static_cast<Thandle*>(buffer)->_guid(), 0x1000100);
    Tbuffer* face = static_cast<Tbuffer*>(buffer->Query(Tbuffer::ID));
    EXPECT_EQ(face, static_cast<Tbuffer*>(buffer));
    EXPECT_EQ(face->_guid(), 0x1000100);
    EXPECT_EQ(buffer->Query(Thandle::ID), static_cast<Thandle*>(buffer));

    Thandle* dup = nullptr;
    ASSERT_TRUE(buffer->Dup(dup));
    EXPECT_EQ(dup, static_cast<Thandle*>(buffer));
    face->put("abc", 3);
    dup->Close();  // a stream closing its target leaves the buffer alive
    EXPECT_EQ(std::string(buffer->Text()), "abc");
    delete buffer;
}

TEST(CalcInfo, JoinsAndEmptiesTheList)
{
    EXPECT_EQ(std::string(GetCalcInfo()), "");
    AddCalcInfo("Eins");
    AddCalcInfo("Zwei");
    EXPECT_EQ(std::string(GetCalcInfo()), "Eins\r\nZwei\r\n");
    EXPECT_EQ(std::string(GetCalcInfo()), "");
}
