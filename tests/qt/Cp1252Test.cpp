/*
 * Tests the conversion between QString and single-byte text: a table of cases checks that ToCp1252
 * turns each UTF-16 unit into exactly one byte, and a round trip checks that every byte value
 * survives ToQString then ToCp1252.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/qt/Cp1252.h"

namespace {

struct CodecCase {
    const char* name;
    QString unicode;
    std::string bytes;
};

// Lets gtest print a failing case by its name instead of its QString and bytes.
void PrintTo(const CodecCase& row, std::ostream* out) { *out << row.name; }

class Cp1252Table : public testing::TestWithParam<CodecCase> {};

TEST_P(Cp1252Table, GivesOneBytePerUtf16Unit) { EXPECT_EQ(ToCp1252(GetParam().unicode), GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(
    Characters, Cp1252Table,
    testing::Values(CodecCase{"Ascii", QStringLiteral("12+3"), "12+3"},
                    CodecCase{"Euro", QString(QChar(0x20AC)), "\x80"},
                    CodecCase{"Latin1", QStringLiteral("caf\u00E9 \u00B2"), "caf\xE9 \xB2"},
                    CodecCase{"UndefinedSlotKeepsItsControl", QString(QChar(0x81)), "\x81"},
                    CodecCase{"Unmappable", QStringLiteral("\u4E00"), "?"},
                    // An emoji is two UTF-16 units, so it stays two characters.
                    CodecCase{"SurrogatePair",
                              QString::fromUtf8("1\xF0\x9F\x98\x80"
                                                "2"),
                              "1??2"}),
    [](const auto& info) { return info.param.name; });

// The 256 bytes 0 to 255 in order; a size of 256 shows each byte became one UTF-16 unit.
TEST(Cp1252, EveryByteComesBackUnchanged) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString unicode = ToQString(all);
    EXPECT_EQ(unicode.size(), 256);
    EXPECT_EQ(ToCp1252(unicode), all);
}

}  // namespace
