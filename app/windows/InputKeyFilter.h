#pragma once
// Keeps an input field of the main window to the characters its rule accepts.
// Every key that produces a character is looked up in the field's accepted
// characters and discarded when it is not there: Backspace, Enter and Ctrl
// combinations such as Ctrl+V produce control characters and are discarded
// too. Keys that produce no character (Delete, arrows, Home, End, Tab) pass.
// Text that arrives otherwise (Shift+Insert, the context menu's paste, the
// middle button's paste of the selection, an input method) keeps only the
// accepted characters, a pasted decimal point read as the decimal comma;
// dropping text on the field is refused. The context menu offers only what
// the field takes, with the shortcuts it honours.

#include "FieldRules.h"

#include <QClipboard>
#include <QObject>
#include <optional>

class QKeyEvent;
class QLineEdit;

class InputKeyFilter : public QObject {
public:
    // Installs itself on `field`, which owns it.
    InputKeyFilter(QLineEdit* field, FieldId id);

    // The characters of `text` that the field accepts, in their order.
    static QString AcceptedPart(FieldId id, const QString& text);
    // Text pasted into the field as the field reads it: a decimal point is
    // the decimal comma in a field that takes one.
    static QString PastedText(FieldId id, const QString& text);
    // The character a key produces in a text box, if any.
    static std::optional<QChar> TypedCharacter(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PasteAccepted(QClipboard::Mode mode);
    void ShowContextMenu(const QPoint& globalPos);

    QLineEdit* field_;
    FieldId id_;
};
