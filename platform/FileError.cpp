/*
 * Gives FileRefusal its own std::error_category, so a std::error_code made from a refusal prints
 * the sentences below and never equals an errno of std::generic_category that has the same number.
 */
#include "platform/FileError.h"

#include <string>

namespace {

class FileRefusalMessages : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }

    std::string message(int refusal) const override {
        switch (static_cast<FileRefusal>(refusal)) {
            case FileRefusal::NotARegularFile:
                return "not a regular file";
            case FileRefusal::TooLarge:
                return "too large";
            case FileRefusal::OwnerNotKept:
                return "it belongs to another user";
            case FileRefusal::LinkOfAnotherUser:
                return "a link that another user made";
            case FileRefusal::FolderOfAnotherUser:
                return "its folder belongs to another user, so nothing is saved";
        }
        // An int outside the enum, such as 0 or 6, falls out of the switch and lands here.
        return "unknown refusal";
    }
};

}  // namespace

const std::error_category& FileRefusalCategory() {
    // One instance, built on the first call; categories compare by address, so every refusal code
    // must point at this same object.
    static const FileRefusalMessages category;
    return category;
}
