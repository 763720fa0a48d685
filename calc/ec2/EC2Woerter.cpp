#include "calc/ec2/EC2Woerter.h"

#include "calc/ec2/EC2Teilnachweise.h"

#include <algorithm>
#include <iterator>

namespace {

// Every switch word's table name, as the check's words list them, and the group stems.
constexpr std::string_view tabellen[] = {"T1",    "T2",    "T3",    "T4",    "T5",     "T6",     "T7",     "T8",
                                         "T9",    "T10",   "T11",   "T12",   "T13",    "T14",    "T15",    "T16",
                                         "T17",   "T17_1", "T17_2", "T17_3", "T17_4",  "T17_5",  "T17_6",  "T18",
                                         "T18_0", "T18_1", "T18_2", "T18_3", "T18_4",  "T18_5",  "T18_6",  "T18_7",
                                         "T1_01", "T1_02", "T1_03", "T1_04", "T1_05",  "T1_06",  "T1_07",  "T1_08",
                                         "T1_09", "T4_01", "T30",   "T31",   "T32",    "T33",    "T34",    "T35",
                                         "T36",   "T37",   "T38",   "T39",   "T40",    "T41",    "T42",    "T43",
                                         "T44",   "T56_1", "T56_2", "T56_3", "T56_4",  "T56_5",  "T56_6",  "T57_1",
                                         "T57_2", "T57_3", "T57_4", "T57_5", "T57_6",  "T57_7",  "T57_8",  "T57_9",
                                         "T60",   "T61",   "T62",   "T63",   "T70_02", "T70_03", "T70_04", "T70_05"};

}  // namespace

bool EC2Nachweisart(std::string_view art)
{
    return EC2TeilnachweisZu(Ttext(art.data(), static_cast<unsigned>(art.size()))) != nullptr;
}

bool EC2TeilnachweisBekannt(std::string_view name)
{
    return std::find(std::begin(tabellen), std::end(tabellen), name) != std::end(tabellen);
}
