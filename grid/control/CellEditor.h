#pragma once
// CellEditor: the grid control's in-cell editor, the text box Text1.
//
// A single-line text box that reports its events the way the control handles
// them: a change handler after every change of its text (typed or assigned), key codes
// and shift state as the classic key events give them, KeyAscii for every
// character before it is typed (a handler may set it to 0 to swallow it or
// change it), mouse positions in twips within the text box.
//
// The text lives here as well as in the line edit: a hidden editor takes the
// texts that code gives it (the control refreshes it on every cell write)
// without laying them out, and brings the line edit up to date when it is
// shown or its caret is used. Code-given texts are never cut by MaxLength,
// which limits only what the user types or pastes.
#include <QLineEdit>

#include <functional>

class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit CellEditor(QWidget* parent);

    // The whole text, also while the editor is hidden.
    const QString& Text() const { return text_; }
    // Assigns the text (Change when it differs) and puts the caret at 0.
    void setEditorText(const QString& text);

    // Caret position, selection length and selected text. Negative values
    // throw VbError 5; values past the text's end stop at its end.
    qint32 SelStart();
    void setSelStart(qint32 start);
    qint32 SelLength();
    void setSelLength(qint32 length);
    QString SelText();
    void setSelText(const QString& text);

    // 0: no limit. Negative throws VbError 5.
    qint32 MaxLength() const { return maxLength_; }
    void setMaxLength(qint32 length);

    // The caret at `position` with nothing selected.
    void placeCaret(qint32 position);

    // Called after every change of the text (typed or assigned): the control's
    // write-through. A plain call rather than a signal, as it runs for every
    // cell that code writes.
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // X and Y in twips from the editor's top-left corner.
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnLineTextChanged(const QString& text);
    // Brings the line edit's own text up to date, without a Change.
    void syncLine();
    void typeCharacter(qint16 keyAscii);

    void Changed() {
        if (onChange_) onChange_();
    }

    QString text_;
    std::function<void()> onChange_;
    bool lineStale_ = false;
    qint32 maxLength_ = 0;
    bool leftPressed_ = false;
};
