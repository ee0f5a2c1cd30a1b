/*
 * A single-line editor that keeps its own copy of the text. While the editor is hidden, code-given
 * texts only replace that copy and mark the line edit stale. syncLine copies text_ into the line
 * edit, with signals blocked, before any caret, selection or key work and when the editor is
 * shown. Changes the line edit reports update the copy and call the change handler. The length
 * limit is a validator rather than QLineEdit's own maxLength, and key and mouse events go to the
 * host through RaiseEvent with arguments the handler may change.
 */
#include "CellEditor.h"

#include <ControlHost/EventArguments.h>
#include <ControlHost/EventRaising.h>

#include <ControlHost/Twips.h>
#include <PavoraCore/VbError.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <limits>

namespace {

// Refuses an edit by the user that makes the text longer than the limit; a
// text that is already longer (given by code) may still be shortened.
class LengthLimit final : public QValidator {
public:
    LengthLimit(CellEditor* editor, qint32 limit) : QValidator(editor), editor_(editor), limit_(limit) {}
    // Example with limit 5: typing into "abcde" gives 6 characters, more than 5 and more than the
    // current 5, so Invalid. A code-given "abcdefg" shortened to 6 is accepted, since 6 is not
    // more than 7.
    State validate(QString& input, int&) const override {
        // The editor's own text is still the one before the edit.
        if (input.size() <= limit_ || input.size() <= editor_->Text().size()) return Acceptable;
        return Invalid;
    }

private:
    const CellEditor* editor_;
    qint32 limit_;
};

float Twips(qreal pixels) { return float(pixels * ControlHost::TwipsPerPixel); }

[[noreturn]] void ThrowInvalid() {
    throw VbError(VbError::InvalidCall, "Недопустимое значение свойства");
}

}  // namespace

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("Text1"));
    // The limit is ours (MaxLength); the line edit itself never cuts a text.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, &CellEditor::OnLineTextChanged);
}

void CellEditor::OnLineTextChanged(const QString& text) {
    // An equal text means text_ already holds it, so Changed runs only for a real difference.
    if (text == text_) return;
    text_ = text;
    Changed();
}

void CellEditor::syncLine() {
    if (!lineStale_) return;
    lineStale_ = false;
    // Blocked signals keep this copy from reaching OnLineTextChanged and Changed, since text_
    // already holds it.
    const QSignalBlocker quiet(this);
    QLineEdit::setText(text_);
    QLineEdit::setCursorPosition(0);
}

void CellEditor::setEditorText(const QString& text) {
    if (!isVisible()) {
        // Nobody sees the line edit: keep the text, lay it out when shown.
        if (text == text_) return;
        text_ = text;
        lineStale_ = true;
        Changed();
        return;
    }
    // The line edit must hold text_ first, so that setText's textChanged comes exactly when the
    // new text differs from it.
    syncLine();
    QLineEdit::setText(text);  // textChanged -> Changed
    QLineEdit::setCursorPosition(0);
}

void CellEditor::placeCaret(qint32 position) {
    syncLine();
    QLineEdit::setCursorPosition(position);  // also drops the selection
}

qint32 CellEditor::SelStart() {
    syncLine();
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void CellEditor::setSelStart(qint32 start) {
    if (start < 0) ThrowInvalid();
    syncLine();
    // A start past the end stops there: 10 on "abc" puts the caret at 3.
    QLineEdit::setCursorPosition(int(std::min<qint64>(start, text().size())));
}

qint32 CellEditor::SelLength() {
    syncLine();
    return hasSelectedText() ? selectionLength() : 0;
}

void CellEditor::setSelLength(qint32 length) {
    if (length < 0) ThrowInvalid();
    syncLine();
    // The selection is anchored at the selection's start, or else at the caret. On "hello" with
    // the caret at 2, length 10 selects the 3 remaining characters.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(start, int(std::min<qint64>(length, text().size() - start)));
}

QString CellEditor::SelText() {
    syncLine();
    return selectedText();
}

void CellEditor::setSelText(const QString& text) {
    syncLine();
    // Code's text, not the user's: the length limit does not apply.
    const QValidator* limit = validator();
    setValidator(nullptr);
    insert(text);  // replaces the selection; textChanged -> Changed
    // The same validator object is put back; nothing is deleted.
    setValidator(limit);
}

void CellEditor::setMaxLength(qint32 length) {
    if (length < 0) ThrowInvalid();
    maxLength_ = length;
    // The old limit is deleted here; 0 leaves no validator, so typing is unlimited.
    delete validator();
    if (length > 0) setValidator(new LengthLimit(this, length));
}

void CellEditor::typeCharacter(qint16 keyAscii) {
    // 8 is Backspace; other values from 0 to 31 type nothing. Negative values are UTF-16 units
    // above 0x7FFF, which fit KeyAscii only as a negative qint16, and char16_t turns them back.
    if (keyAscii == 8)
        backspace();
    else if (keyAscii >= 32 || keyAscii < 0)
        insert(QString(QChar(char16_t(keyAscii))));
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    qint16 KeyCode = ControlHost::KeyCodeFromQt(event->key());
    qint16 Shift = ControlHost::ShiftFromQt(event->modifiers());
    const qint16 arrived = KeyCode;
    ControlHost::RaiseEvent(this, "KeyDown", [&] { emit KeyDown(KeyCode, Shift); });
    // A handler swallows a key by setting KeyCode to 0; a key that already arrived as 0 is not
    // treated as taken.
    if (arrived != 0 && KeyCode == 0) {  // taken from the text box
        event->accept();
        return;
    }
    // A character, not a key: Delete (whose text is DEL) raises no KeyPress
    // and so is never refused by a character filter.
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0) != QChar(0x7F)) {
        qint16 KeyAscii = qint16(typed.at(0).unicode());
        const qint16 was = KeyAscii;
        ControlHost::RaiseEvent(this, "KeyPress", [&] { emit KeyPress(KeyAscii); });
        if (KeyAscii == 0) {
            event->accept();
            return;
        }
        // The handler replaced the character, so the replacement is typed here, where the base
        // class would type the original.
        if (KeyAscii != was) {
            typeCharacter(KeyAscii);
            event->accept();
            return;
        }
    }
    // The base class edits the line edit's own text, which must be current first.
    syncLine();
    QLineEdit::keyPressEvent(event);
}

void CellEditor::keyReleaseEvent(QKeyEvent* event) {
    qint16 KeyCode = ControlHost::KeyCodeFromQt(event->key());
    qint16 Shift = ControlHost::ShiftFromQt(event->modifiers());
    ControlHost::RaiseEvent(this, "KeyUp", [&] { emit KeyUp(KeyCode, Shift); });
    QLineEdit::keyReleaseEvent(event);
}

void CellEditor::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    qint16 Button = ControlHost::ButtonsFromQt(event->button());
    qint16 Shift = ControlHost::ShiftFromQt(event->modifiers());
    float X = Twips(event->position().x()), Y = Twips(event->position().y());
    ControlHost::RaiseEvent(this, "MouseDown", [&] { emit MouseDown(Button, Shift, X, Y); });
}

void CellEditor::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    qint16 Button = ControlHost::ButtonsFromQt(event->buttons());
    qint16 Shift = ControlHost::ShiftFromQt(event->modifiers());
    float X = Twips(event->position().x()), Y = Twips(event->position().y());
    ControlHost::RaiseEvent(this, "MouseMove", [&] { emit MouseMove(Button, Shift, X, Y); });
}

void CellEditor::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    qint16 Button = ControlHost::ButtonsFromQt(event->button());
    qint16 Shift = ControlHost::ShiftFromQt(event->modifiers());
    float X = Twips(event->position().x()), Y = Twips(event->position().y());
    ControlHost::RaiseEvent(this, "MouseUp", [&] { emit MouseUp(Button, Shift, X, Y); });
    // A Click needs the left press and the left release both in the editor, with the release
    // inside its rectangle.
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    if (click) ControlHost::RaiseEvent(this, "Click", [&] { emit Click(); });
}

void CellEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    ControlHost::RaiseEvent(this, "DblClick", [&] { emit DblClick(); });
}

void CellEditor::showEvent(QShowEvent* event) {
    syncLine();
    QLineEdit::showEvent(event);
}
