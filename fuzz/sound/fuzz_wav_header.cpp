// Any file may lie where a clip is expected: the header reader must never read outside it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzCheck.h"
#include "platform/linux/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto header = ReadWavHeader(std::span<const unsigned char>(data, size))) {
        Require(header->dataBytes <= size && header->dataBytes % header->blockAlign == 0);
        WavLengthMs(*header);
    }
    return 0;
}
