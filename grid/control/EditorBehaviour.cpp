// The in-cell editor's behaviour: placing it over the current cell with the
// cell's text, colours and font; writing every change into the cell; moving
// between cells with the arrow keys; the digits-only filter; mouse positions
// handed on in the control's coordinates.
#include "CellaroPrivate.h"
#include "GridAccessible.h"

#include <ControlHost/EventArguments.h>
#include <ControlHost/EventRaising.h>
#include <ControlHost/OleColor.h>
#include <ControlHost/Twips.h>

#include <QMetaMethod>

#include <limits>

using ControlHost::PixelsFromTwips;
using ControlHost::TwipsFromPixels;

namespace {

using ControlHost::vbKeyDown;
using ControlHost::vbKeyLeft;
using ControlHost::vbKeyReturn;
using ControlHost::vbKeyRight;
using ControlHost::vbKeyUp;

qint32 CheckedInt32(qint64 value) {
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw VbError(VbError::Overflow, "Переполнение");
    return qint32(value);
}

}  // namespace

void Cellaro::Private::PlaceEditor(EditorFocus focus) {
    if (!TextEditFlag) return;
    FlexGrid& grid = *MSFlexGrid1;

    // The box: 30 twips in from the cell's left and right edges, from the
    // cell's top to 60 twips above its bottom. Reading CellLeft/CellTop
    // scrolls the cell into view.
    const double gridLeft = TwipsFromPixels(grid.x());
    const double cellLeft = grid.CellLeft();
    const double gridTop = TwipsFromPixels(grid.y());
    const double cellTop = grid.CellTop();
    const qint32 width = CheckedInt32(qint64(grid.CellWidth()) - 60);
    const qint32 height = CheckedInt32(qint64(grid.CellHeight()) - 60);
    const double left = gridLeft + cellLeft + 30;
    const double top = gridTop + cellTop;
    Text1->setGeometry(PixelsFromTwips(qint64(left)), PixelsFromTwips(qint64(top)), std::max(PixelsFromTwips(width), 0),
                       std::max(PixelsFromTwips(height), 0));

    // The editor stands for the current cell: a screen reader names it as
    // the table, with the cell's row and column.
    Text1->setAccessibleName(GridAccessibility::TableName(grid));
    Text1->setAccessibleDescription(GridAccessibility::CellDescription(grid, grid.Row(), grid.Col()));

    Text1->show();
    Text1->raise();
    if (focus == EditorFocus::Take) Text1->setFocus(Qt::OtherFocusReason);
    Text1->setEditorText(grid.TextMatrix(grid.Row(), grid.Col()));

    // A cell colour of 0 means "none of its own": the grid's colour then.
    const quint32 cellBack = grid.CellBackColor();
    const quint32 cellFore = grid.CellForeColor();
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, ControlHost::ColorFromOle(cellBack == 0 ? grid.BackColor() : cellBack));
    palette.setColor(QPalette::Text, ControlHost::ColorFromOle(cellFore == 0 ? grid.ForeColor() : cellFore));
    Text1->setPalette(palette);

    QFont font = Text1->font();
    font.setBold(grid.CellFontBold());
    font.setItalic(grid.CellFontItalic());
    font.setFamily(grid.CellFontName());
    if (const float size = grid.CellFontSize(); size > 0) font.setPointSizeF(size);
    font.setStrikeOut(grid.CellFontStrikeThrough());
    font.setUnderline(grid.CellFontUnderline());
    Text1->setFont(font);

    Text1->placeCaret(0);
}

void Cellaro::Private::EditorFollowsCurrentCell() {
    RefreshEditorText();
    if (!Text1->isHidden()) PlaceEditor(Text1->hasFocus() ? EditorFocus::Take : EditorFocus::Leave);
}

bool Cellaro::Private::HideEditor() {
    // The focus is taken from the editor first: hiding a focused widget
    // would hand the focus on along the tab chain at once.
    const bool hadFocus = Text1->hasFocus();
    if (hadFocus) Text1->clearFocus();
    Text1->hide();
    return hadFocus;
}

void Cellaro::Private::EndEdit() {
    if (HideEditor()) MSFlexGrid1->setFocus(Qt::OtherFocusReason);
}

Cellaro::Private::FocusBack Cellaro::Private::HideEditorForMove() {
    return FocusBack(HideEditor() ? MSFlexGrid1 : nullptr);
}

Cellaro::Private::FocusBack::~FocusBack() {
    if (grid_) grid_->setFocus(Qt::OtherFocusReason);
}

void Cellaro::Private::OnEditorChange() {
    FlexGrid& grid = *MSFlexGrid1;
    const qint32 row = grid.Row(), col = grid.Col();
    // A cell that already holds the text (the editor took it from there) is
    // left as it is.
    if (row >= grid.FixedRows() && col >= grid.FixedCols() && grid.TextMatrix(row, col) != Text1->Text())
        grid.setTextMatrix(row, col, Text1->Text());
}

void Cellaro::Private::OnEditorKeyDown(qint16& KeyCode, qint16& Shift) {
    qint16 arrived = KeyCode;
    if (TextEditFlag) {
        FlexGrid& grid = *MSFlexGrid1;
        switch (KeyCode) {
        case vbKeyLeft:
            if (Text1->SelStart() == 0 && grid.Col() > grid.FixedCols()) {
                grid.setCol(grid.Col() - 1);
                KeyCode = 0;
                PlaceEditor();
            }
            break;
        case vbKeyUp:
            KeyCode = 0;
            if (grid.Row() > grid.FixedRows()) grid.setRow(grid.Row() - 1);
            PlaceEditor();
            break;
        case vbKeyRight:
            if (Text1->SelStart() == Text1->Text().size() && grid.Col() < grid.Cols() - 1) {
                grid.setCol(grid.Col() + 1);
                KeyCode = 0;
                PlaceEditor();
            }
            break;
        case vbKeyDown:
            KeyCode = 0;
            if (grid.Row() < grid.Rows() - 1) grid.setRow(grid.Row() + 1);
            PlaceEditor();
            break;
        default:
            break;
        }
    }
    // The host sees the key as it arrived; what it does to it stays with it.
    ControlHost::RaiseEvent(q, "KeyDown", [&] { emit q->KeyDown(arrived, Shift); });
}

void Cellaro::Private::OnEditorKeyPress(qint16& KeyAscii) {
    if (FormatStringMode == vbNumber) {
        // Control characters 0..9 (Backspace among them), Enter, the point, digits.
        const bool passes = (KeyAscii >= 0 && KeyAscii <= 9) || KeyAscii == vbKeyReturn || KeyAscii == '.' ||
                            (KeyAscii >= '0' && KeyAscii <= '9');
        if (!passes) KeyAscii = 0;
    }
    ControlHost::RaiseEvent(q, "KeyPress", [&] { emit q->KeyPress(KeyAscii); });
}

void Cellaro::Private::OnEditorMouse(void (Cellaro::*event)(qint16&, qint16&, float&, float&), qint16& Button,
                                     qint16& Shift, float& X, float& Y) {
    float x = X + float(TwipsFromPixels(Text1->x()));
    float y = Y + float(TwipsFromPixels(Text1->y()));
    const QByteArray name = QMetaMethod::fromSignal(event).name();
    ControlHost::RaiseEvent(q, name.constData(), [&] { (q->*event)(Button, Shift, x, y); });
}
