#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/IEdit.h"

// The Windows edit rules, as one table that the fake edit and the Qt edit are both held to.
struct EditStep {
    enum Kind {
        Limit,
        Write,
        Select,
        Type,
        Paste,
        Cut,
        Undo,
        FocusAway,
        MenuPaste,
        MenuRedo,
        Drop,
        Compose
    } kind;
    std::string text;
    int start = 0;
    int end = 0;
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
    virtual void Paste(const std::string& clipboard) = 0;
    virtual void Cut() = 0;
    virtual void Undo() = 0;
    virtual void FocusAway() = 0;
    // Puts text on the clipboard and chooses Paste from the field's context menu.
    virtual void MenuPaste(const std::string& clipboard) = 0;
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
                driver.Paste(step.text);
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
            case EditStep::MenuPaste:
                driver.MenuPaste(step.text);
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
inline EditStep Limit(int maxChars) { return {EditStep::Limit, "", maxChars, 0}; }
inline EditStep Write(std::string text) { return {EditStep::Write, std::move(text), 0, 0}; }
inline EditStep Select(int start, int end) { return {EditStep::Select, "", start, end}; }
inline EditStep Type(std::string text) { return {EditStep::Type, std::move(text), 0, 0}; }
inline EditStep Paste(std::string text) { return {EditStep::Paste, std::move(text), 0, 0}; }
inline EditStep Cut() { return {EditStep::Cut, "", 0, 0}; }
inline EditStep Undo() { return {EditStep::Undo, "", 0, 0}; }
inline EditStep FocusAway() { return {EditStep::FocusAway, "", 0, 0}; }
inline EditStep MenuPaste(std::string text) { return {EditStep::MenuPaste, std::move(text), 0, 0}; }
inline EditStep MenuRedo() { return {EditStep::MenuRedo, "", 0, 0}; }
inline EditStep Drop(std::string text) { return {EditStep::Drop, std::move(text), 0, 0}; }
inline EditStep Compose(std::string text) { return {EditStep::Compose, std::move(text), 0, 0}; }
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
         {Limit(4), Write("12"), Select(2, 2), MenuPaste("3456")},
         "1234",
         {4, 4},
         1},
        // The one undo step toggles; there is nothing to redo.
        {"MenuHasNoRedo", {Type("1"), Undo(), MenuRedo()}, "", {0, 0}, 2},
        {"DropIsRefused", {Write("12"), Select(2, 2), Drop("34")}, "12", {2, 2}, 0},
        // An input method would write past the typing limit.
        {"InputMethodsAreOff", {Limit(4), Write("12"), Select(2, 2), Compose("3456")}, "12", {2, 2}, 0},
    };
    return rules;
}

// Test names show the rule's name rather than its bytes.
inline void PrintTo(const EditRule& rule, std::ostream* out) { *out << rule.name; }
