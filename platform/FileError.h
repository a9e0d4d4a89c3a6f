#pragma once

#include <system_error>

// Why the program left alone a file that the system would have let it read or write: its own rules, beside
// the system's errnos (std::generic_category) in one std::error_code, so that neither is taken for the other.
enum class FileRefusal {
    NotARegularFile = 1,
    TooLarge,
    OwnerNotKept,  // a replacement could not be given the owner or group of the file it replaces
};

const std::error_category& FileRefusalCategory();

inline std::error_code make_error_code(FileRefusal refusal) {
    return {static_cast<int>(refusal), FileRefusalCategory()};
}

template <>
struct std::is_error_code_enum<FileRefusal> : std::true_type {};

// An errno as an error code; 0 is no error.
inline std::error_code SystemError(int error) { return {error, std::generic_category()}; }
