/*
 * Gives a control's screen reader name by template and control number from a fixed table.
 */
#include "resources/AccessibleNames.h"

#include <array>

#include "resources/ResourceIds.h"

namespace {

struct AccessibleName {
    int templateId;
    int controlId;
    const char* name;
};

constexpr std::array<AccessibleName, 2> kAccessibleNames = {{
    {IDD_NUMIVOX_DIALOG, IDC_QUESTION, "Question"},
    {IDD_NUMIVOX_DIALOG, IDC_ANSWER, "Answer"},
}};

}  // namespace

// Linear scan where the first matching pair wins; the returned strings are literals that last for
// the whole program.
const char* FindAccessibleName(int templateId, int controlId) {
    for (const AccessibleName& entry : kAccessibleNames)
        if (entry.templateId == templateId && entry.controlId == controlId) return entry.name;
    return nullptr;
}
