#pragma once

#include <system_error>

// Why the program left alone a file that the system would have let it read or write: its own rules, beside
// the system's errnos (std::generic_category) in one std::error_code, so that neither is taken for the other.
enum class FileRefusal {
    NotARegularFile = 1,
    TooLarge,
    OwnerNotKept,         // another user's file, whose owner the writer cannot give to its replacement
    LinkOfAnotherUser,    // a symbolic link someone else made, which could send the write anywhere
    FolderOfAnotherUser,  // whatever the writer made in another user's folder would not be that user's
};

const std::error_category& FileRefusalCategory();

inline std::error_code make_error_code(FileRefusal refusal) {
    return {static_cast<int>(refusal), FileRefusalCategory()};
}

template <>
struct std::is_error_code_enum<FileRefusal> : std::true_type {};

// An errno as an error code; 0 is no error.
inline std::error_code SystemError(int error) { return {error, std::generic_category()}; }
