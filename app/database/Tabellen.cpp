#include "app/database/Tabellen.h"

namespace {
constexpr Feldart L = Feldart::Long;
constexpr Feldart T = Feldart::Text;
constexpr Feldart B = Feldart::LongBinary;
constexpr Feldart D = Feldart::Double;
}  // namespace

const Tabellenform kFormPRO {
    "PRO",
    {{"PROnr", L}, {"PROkurz", T}, {"PROlang", T}, {"PRObauherr", T}, {"PROort", T}, {"USRnr", L}, {"PROmemo", B}}};
const Tabellenform kFormABS {"ABS",
                             {{"ABSnr", L},
                              {"PROnr", L},
                              {"ABSkurz", T},
                              {"ABSlang", T},
                              {"ABSeditor", B},
                              {"ABSmemo", B},
                              {"ABSlinktable", B}}};
const Tabellenform kFormABSnoEditor {
    "ABS", {{"ABSnr", L}, {"PROnr", L}, {"ABSkurz", T}, {"ABSlang", T}, {"ABSmemo", B}, {"ABSlinktable", B}}};
const Tabellenform kFormABSV2200 {"ABS",
                                  {{"ABSnr", L},
                                   {"PROnr", L},
                                   {"ABSkurz", T},
                                   {"ABSlang", T},
                                   {"ABSdatformat_kopf", B},
                                   {"ABSdatformat_text", B},
                                   {"ABSdatformat_fuss", B},
                                   {"ABSdatinhalt_kopf", B},
                                   {"ABSdatinhalt_text", B},
                                   {"ABSdatinhalt_fuss", B},
                                   {"ABSmemo", B},
                                   {"ABSlinktable", B}}};
const Tabellenform kFormBTL {"BTL",
                             {{"BTLnr", L},
                              {"ABSnr", L},
                              {"PLNnr", L},
                              {"BTLkurz", T},
                              {"BTLlang", T},
                              {"BTLmat", T},
                              {"BTLtyp", T},
                              {"BTLmemo", B},
                              {"BTLein", B},
                              {"BTLcal", B},
                              {"BTLbew", B},
                              {"BTLextra", B},
                              {"BTLlinktable", B},
                              {"XMLEin", B},
                              {"XMLErg", B},
                              {"Datum", Feldart::Datum}}};
const Tabellenform kFormBTLnoText {
    "BTL", {{"BTLnr", L}, {"ABSnr", L}, {"PLNnr", L}, {"BTLkurz", T}, {"BTLlang", T}, {"BTLmat", T}, {"BTLmemo", B}}};
const Tabellenform kFormBTLshort {"BTL", {{"BTLnr", L}, {"BTLkurz", T}}};
const Tabellenform kFormANS {
    "ANS", {{"ANSnr", L}, {"BTLnr", L}, {"ANStyp", L}, {"ANSkurz", T}, {"ANSdaten", B}, {"ANSvorh", Feldart::JaNein}}};
const Tabellenform
    kFormPLN {"PLN", {{"PLNnr", L}, {"PROnr", L}, {"PLNkurz", T}, {"PLNlang", T}, {"PLNdaten", B}, {"PLNmemo", B}}};
const Tabellenform kFormZNG {
    "ZNG", {{"ZNGnr", L}, {"PROnr", L}, {"ZNGkurz", T}, {"ZNGlang", T}, {"PLNnr", L}, {"ZNGdaten", B}, {"ZNGmemo", B}}};
const Tabellenform kFormUSR {"USR", {{"USRnr", L}, {"USRkurz", T}, {"USRlang", T}, {"USRdaten", T}}};
const Tabellenform kFormSTL {"STL",
                             {{"STLnr", L},
                              {"ABSnr", L},
                              {"BTLnr", L},
                              {"STLpos", L},
                              {"BTLmulti", L},
                              {"STLflagPosition", L},
                              {"STLflagUnterpos", L},
                              {"STLflagBiegeform", L},
                              {"STLflagVerlegeform", L},
                              {"STLflagStahltyp", L},
                              {"STLzusatz", T},
                              {"STLname", T},
                              {"STLtyp", T},
                              {"STLdurchmesser", D},
                              {"STLdurchmesserY", D},
                              {"STLflaeche", D},
                              {"STLflaecheY", D},
                              {"STLspezgewicht", D},
                              {"STLlaenge", D},
                              {"STLbreite", D},
                              {"STLanzahl", L},
                              {"STLabstand", D},
                              {"STLform", B}}};
const Tabellenform kFormHeadFoot {"HeadFoot",
                                  {{"Nr", L}, {"Txt", T}, {"Img", B}, {"Frame", L}, {"Width", D}, {"ImgHoehe", D}}};
