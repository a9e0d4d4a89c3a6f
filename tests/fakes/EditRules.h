#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/IEdit.h"

// The ways a user or the program pastes; each follows the same rules.
enum class PasteWay {
    CtrlV,
    ShiftInsert,
    ContextMenu,
    Program,      // IEdit::Paste
    MiddleClick,  // X11's primary selection, at the caret
};

// The Windows edit rules, as one table that the fake edit and the Qt edit are both held to.
struct EditStep {
    enum Kind { Limit, Write, Select, Type, Paste, Cut, Undo, FocusAway, MenuRedo, Drop, Compose } kind;
    std::string text;
    int start = 0;
    int end = 0;
    PasteWay way = PasteWay::CtrlV;
};

struct EditRule {
    std::string name;
    std::vector<EditStep> steps;
    std::string text;
    IEdit::Selection selection;
    int changeNotifications;
};

// The user's actions on one field, as a test performs them.
class EditDriver {
public:
    virtual ~EditDriver() = default;

    virtual IEdit& Edit() = 0;
    virtual void Type(const std::string& characters) = 0;
    // Pastes text that the way takes from the clipboard or from the primary selection.
    virtual void Paste(const std::string& text, PasteWay way) = 0;
    virtual void Cut() = 0;
    virtual void Undo() = 0;
    virtual void FocusAway() = 0;
    // Chooses Redo from the field's context menu, if it shows one.
    virtual void MenuRedo() = 0;
    // Drags text from another program and drops it on the field.
    virtual void Drop(const std::string& text) = 0;
    // An input method composes text, if the field takes one.
    virtual void Compose(const std::string& text) = 0;
};

inline void PlaySteps(EditDriver& driver, const std::vector<EditStep>& steps) {
    for (const EditStep& step : steps) {
        switch (step.kind) {
            case EditStep::Limit:
                driver.Edit().LimitText(step.start);
                break;
            case EditStep::Write:
                driver.Edit().SetWindowText(step.text);
                break;
            case EditStep::Select:
                driver.Edit().SetSel(step.start, step.end);
                break;
            case EditStep::Type:
                driver.Type(step.text);
                break;
            case EditStep::Paste:
                driver.Paste(step.text, step.way);
                break;
            case EditStep::Cut:
                driver.Cut();
                break;
            case EditStep::Undo:
                driver.Undo();
                break;
            case EditStep::FocusAway:
                driver.FocusAway();
                break;
            case EditStep::MenuRedo:
                driver.MenuRedo();
                break;
            case EditStep::Drop:
                driver.Drop(step.text);
                break;
            case EditStep::Compose:
                driver.Compose(step.text);
                break;
        }
    }
}

// Steps, as the table spells them.
namespace edit_steps {
inline EditStep Step(EditStep::Kind kind, std::string text = "", int start = 0, int end = 0,
                     PasteWay way = PasteWay::CtrlV) {
    return {kind, std::move(text), start, end, way};
}
inline EditStep Limit(int maxChars) { return Step(EditStep::Limit, "", maxChars); }
inline EditStep Write(std::string text) { return Step(EditStep::Write, std::move(text)); }
inline EditStep Select(int start, int end) { return Step(EditStep::Select, "", start, end); }
inline EditStep Type(std::string text) { return Step(EditStep::Type, std::move(text)); }
inline EditStep Paste(std::string text, PasteWay way = PasteWay::CtrlV) {
    return Step(EditStep::Paste, std::move(text), 0, 0, way);
}
inline EditStep Cut() { return Step(EditStep::Cut); }
inline EditStep Undo() { return Step(EditStep::Undo); }
inline EditStep FocusAway() { return Step(EditStep::FocusAway); }
inline EditStep MenuRedo() { return Step(EditStep::MenuRedo); }
inline EditStep Drop(std::string text) { return Step(EditStep::Drop, std::move(text)); }
inline EditStep Compose(std::string text) { return Step(EditStep::Compose, std::move(text)); }
}  // namespace edit_steps

inline const std::vector<EditRule>& EditRules() {
    using namespace edit_steps;
    static const std::vector<EditRule> rules = {
        {"ProgramWriteRaisesNothingAndPutsCaretAtStart", {Write("12")}, "12", {0, 0}, 0},
        {"UnchangedWriteKeepsUndoStep", {Type("5"), Write("5"), Undo()}, "", {0, 0}, 2},
        {"ChangedWriteDropsUndoStep", {Type("5"), Write("6"), Undo()}, "6", {0, 0}, 1},
        {"EachTypedCharacterRaisesOne", {Type("123")}, "123", {3, 3}, 3},
        {"TypingReplacesSelection", {Write("1234"), Select(1, 3), Type("9")}, "194", {2, 2}, 1},
        {"PasteRaisesOne", {Write("12"), Select(1, 1), Paste("345")}, "13452", {4, 4}, 1},
        {"PasteOfNothingKeepsSelection", {Write("12"), Select(0, 2), Paste("")}, "12", {0, 2}, 0},
        {"CutRaisesOne", {Write("1234"), Select(1, 3), Cut()}, "14", {1, 1}, 1},
        {"CutWithoutSelectionDoesNothing", {Write("1234"), Select(2, 2), Cut()}, "1234", {2, 2}, 0},
        {"UndoRaisesOne", {Write("12"), Select(2, 2), Paste("3"), Undo()}, "12", {2, 2}, 2},
        {"UndoTakesBackOnlyThePaste", {Type("12"), Paste("3"), Undo()}, "12", {2, 2}, 4},
        {"UndoOfAPasteOverASelection", {Type("1234"), Select(1, 3), Paste("9"), Undo()}, "1234", {1, 3}, 6},
        {"UndoTakesBackOnlyTheTypingAfterAPaste", {Paste("12"), Type("3"), Undo()}, "12", {2, 2}, 3},
        {"UndoTakesBackOnlyTheCut", {Type("123"), Select(0, 1), Cut(), Undo()}, "123", {0, 1}, 5},
        {"SelectionSurvivesFocusLeaving", {Write("1234"), Select(1, 3), FocusAway()}, "1234", {1, 3}, 0},
        {"SelectionClampedToText", {Write("12"), Select(-3, 9)}, "12", {0, 2}, 0},
        {"TypingStopsAtLimit", {Limit(4), Write("1234"), Select(4, 4), Type("5")}, "1234", {4, 4}, 0},
        {"TypingOverSelectionAtLimit", {Limit(4), Write("1234"), Select(0, 1), Type("9")}, "9234", {1, 1}, 1},
        {"PasteCutToRoomLeft", {Limit(4), Write("12"), Select(2, 2), Paste("3456")}, "1234", {4, 4}, 1},
        {"PasteIntoFullFieldDoesNothing",
         {Limit(4), Write("1234"), Select(4, 4), Paste("5")},
         "1234",
         {4, 4},
         0},
        {"ProgramWritePassesLimit", {Limit(4), Write("123456")}, "123456", {0, 0}, 0},
        {"LongProgramWriteIsKeptWhole", {Write(std::string(40000, '1'))}, std::string(40000, '1'), {0, 0}, 0},
        {"MenuPasteCutToRoomLeft",
         {Limit(4), Write("12"), Select(2, 2), Paste("3456", PasteWay::ContextMenu)},
         "1234",
         {4, 4},
         1},
        // The one undo step toggles; there is nothing to redo.
        {"MenuHasNoRedo", {Type("1"), Undo(), MenuRedo()}, "", {0, 0}, 2},
        {"DropIsRefused", {Write("12"), Select(2, 2), Drop("34")}, "12", {2, 2}, 0},
        // An input method would write past the typing limit.
        {"InputMethodsAreOff", {Limit(4), Write("12"), Select(2, 2), Compose("3456")}, "12", {2, 2}, 0},
        // A single-line field pastes only the text before the first line break, whichever way it pastes.
        {"CtrlVStopsAtLineFeed", {Write("12"), Select(2, 2), Paste("+3\n4")}, "12+3", {4, 4}, 1},
        {"ShiftInsertStopsAtCarriageReturn",
         {Write("12"), Select(0, 1), Paste("5\r\n6", PasteWay::ShiftInsert)},
         "52",
         {1, 1},
         1},
        {"ContextMenuPasteStopsAtLineFeed",
         {Write("12"), Select(1, 1), Paste("34\n5", PasteWay::ContextMenu)},
         "1342",
         {3, 3},
         1},
        {"ProgramPasteStopsAtCarriageReturn",
         {Write("12"), Select(2, 2), Paste("3\r4", PasteWay::Program)},
         "123",
         {3, 3},
         1},
        {"MiddleClickStopsAtLineFeed",
         {Write("12"), Select(1, 1), Paste("3\n4", PasteWay::MiddleClick)},
         "132",
         {2, 2},
         1},
        {"PasteOfALineBreakFirstDoesNothing", {Write("12"), Select(2, 2), Paste("\n3")}, "12", {2, 2}, 0},
        {"MiddleClickCutToRoomLeft",
         {Limit(4), Write("12"), Select(2, 2), Paste("3456", PasteWay::MiddleClick)},
         "1234",
         {4, 4},
         1},
        {"MiddleClickUndoneByItself",
         {Type("12"), Paste("3", PasteWay::MiddleClick), Undo()},
         "12",
         {2, 2},
         4},
    };
    return rules;
}

// Test names show the rule's name rather than its bytes.
inline void PrintTo(const EditRule& rule, std::ostream* out) { *out << rule.name; }
