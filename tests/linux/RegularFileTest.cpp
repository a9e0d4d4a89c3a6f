/*
 * Checks the size limit of ReadRegularFileContents and ReadRegularFile. Each row writes its bytes
 * to a file in a temporary folder and reads it back under its own largest size. The contents
 * reader must return the whole bytes or a TooLarge refusal, and the optional-returning reader must
 * agree with it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/RegularFile.h"
#include "profile/TempFolder.h"

namespace {

struct LimitCase {
    const char* name;
    std::string bytes;
    std::uintmax_t largest;
    bool read;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class RegularFileLimit : public testing::TestWithParam<LimitCase> {};

// A file of exactly the largest size is read whole; one byte more is refused, whatever the limit.
TEST_P(RegularFileLimit, ReadsAFileUpToTheLargestSizeWholeAndRefusesALargerOne) {
    const LimitCase& c = GetParam();
    TempFolder folder;
    folder.Write("file", c.bytes);
    const RegularFileContents contents = ReadRegularFileContents(folder / "file", c.largest);
    if (c.read) {
        EXPECT_FALSE(contents.error) << contents.error.message();
        EXPECT_EQ(contents.bytes, c.bytes);
    } else {
        EXPECT_EQ(contents.error, FileRefusal::TooLarge);
    }
    EXPECT_EQ(ReadRegularFile(folder / "file", c.largest), c.read ? std::optional(c.bytes) : std::nullopt);
}

// The rows sit on the edges: an empty file under a limit of 0, five bytes under 5, six bytes under
// 5, and the largest uintmax_t as no limit at all.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RegularFileLimit,
    testing::Values(LimitCase{"EmptyWithNoRoom", "", 0, true}, LimitCase{"AtTheLargest", "12345", 5, true},
                    LimitCase{"OneByteOver", "123456", 5, false},
                    LimitCase{"NoLimit", "12345", std::numeric_limits<std::uintmax_t>::max(), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
