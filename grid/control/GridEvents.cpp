// The control's handling of the grid widget's events: a right-button press
// that moves the current cell, the editor following the current cell, the
// editor hidden when the view scrolls, the focus handed on to the editor.
#include "CellaroPrivate.h"

#include <QApplication>

bool Cellaro::Private::GridHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == MSFlexGrid1 || MSFlexGrid1->isAncestorOf(focus));
}

// The widget raises MouseDown, Scroll and GotFocus for the user's actions;
// an error in their handling has no caller to go to and ends the handling.
void Cellaro::Private::OnGridMouseDown(qint16& Button, qint16& Shift, float& X, float& Y) {
    try {
        GridMouseDown(Button, Shift, X, Y);
    } catch (const VbError&) {
    }
}

void Cellaro::Private::GridMouseDown(qint16& Button, qint16& Shift, float& X, float& Y) {
    FlexGrid& grid = *MSFlexGrid1;
    if (MouseRowColChangeMode == vbMouseBothButton && Button == vbRightButton) {
        const qint32 mouseRow = grid.MouseRow(), mouseCol = grid.MouseCol();
        if (mouseRow >= grid.FixedRows() && mouseCol >= grid.FixedCols()) {
            grid.setRow(mouseRow);
            grid.setCol(mouseCol);
        }
    }
    PlaceEditor();
    emit q->MouseDown(Button, Shift, X, Y);
}

void Cellaro::Private::OnGridRowColChange() {
    // An error here ends the handling of this event; it does not unwind
    // through the widget, which is in the middle of moving its current cell.
    try {
        if (!Text1->isHidden()) RefreshEditorText();
        emit q->RowColChange();
    } catch (const VbError&) {
        return;
    }
    // Follow the current cell with the editor only while the user works in
    // the grid; nothing to do (and nothing to report) otherwise.
    try {
        if (GridHasFocus()) PlaceEditor();
    } catch (const VbError&) {
    }
}

void Cellaro::Private::OnGridScroll() {
    HideEditor();
    try {
        emit q->ScrollEvent();
    } catch (const VbError&) {
    }
}

void Cellaro::Private::OnGridGotFocus() {
    if (!Text1->isHidden()) Text1->setFocus(Qt::OtherFocusReason);
}
