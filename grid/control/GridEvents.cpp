// The control's handling of the grid widget's events: a right-button press
// that moves the current cell, the editor following the current cell, the
// editor hidden when the view scrolls, the focus handed on to the editor.
#include "CellaroPrivate.h"

#include <ControlHost/EventRaising.h>

#include <QApplication>

bool Cellaro::Private::GridHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == MSFlexGrid1 || MSFlexGrid1->isAncestorOf(focus));
}

// The widget raises MouseDown, Scroll and GotFocus for the user's actions;
// an error in the control's own part of their handling has no caller to go
// to and ends the handling; a host's handler runs through RaiseEvent.
void Cellaro::Private::OnGridMouseDown(qint16& Button, qint16& Shift, float& X, float& Y) {
    try {
        GridMouseDown(Button, Shift, X, Y);
    } catch (const VbError& error) {
        qWarning("Cellaro: a mouse press was not completed: error %d: %s", int(error.number()),
                 error.description().c_str());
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
    ControlHost::RaiseEvent(q, "MouseDown", [&] { emit q->MouseDown(Button, Shift, X, Y); });
}

void Cellaro::Private::OnGridRowColChange() {
    // An error here ends the handling of this event; it does not unwind
    // through the widget, which is in the middle of moving its current cell.
    // A hidden editor takes the text too: a SelText or Text let would
    // otherwise write the old cell's text into the new one.
    try {
        RefreshEditorText();
    } catch (const VbError&) {
        return;
    }
    ControlHost::RaiseEvent(q, "RowColChange", [this] { emit q->RowColChange(); });
    // Follow the current cell with the editor only while the user works in
    // the grid; nothing to do (and nothing to report) otherwise.
    try {
        if (GridHasFocus()) PlaceEditor();
    } catch (const VbError&) {
    }
}

void Cellaro::Private::OnGridScroll() {
    EndEdit();
    ControlHost::RaiseEvent(q, "Scroll", [this] { emit q->ScrollEvent(); });
}

void Cellaro::Private::OnGridGotFocus() {
    if (!Text1->isHidden()) Text1->setFocus(Qt::OtherFocusReason);
}
