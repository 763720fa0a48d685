// The common table form: a printed negative zero loses its sign, other numbers and differences keep theirs.
#include "calc/common/OhneMinusNull.h"
#include "calc/ec2/EC2Tabellenform.h"

#include <gtest/gtest.h>

namespace {

TEST(OhneMinusNull, OnlyNumbersThatReadZero)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"<A>-0.00</A>", "<A>0.00</A>"},
        {"x = -0.0 cm; y = -0 cm", "x = 0.0 cm; y = 0 cm"},
        {"-0.001", "-0.001"},
        {"-0.50", "-0.50"},
        {"(10.00-0.00)", "(10.00-0.00)"},
        {"<A>-10.00</A>", "<A>-10.00</A>"},
        {"-0.", "0."},
        {"T1_0-0", "T1_0-0"},
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle) {
        Ttext t = ein;
        OhneMinusNull(t);
        EXPECT_STREQ(static_cast<const char*>(t), aus) << ein;
    }
}

}  // namespace
