// Clipboard transfer: the selection object's copy and paste on the system
// clipboard (plain text) and the control's Clip.
#include "CellaroPrivate.h"
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>

void Selection1::CopyToClipboard() {
    // Built first: a block without rows fails before the clipboard is touched.
    const QString table = ClipboardTableOfBlock(*Grid());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(table);
}

void Selection1::PasteFromClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;  // also a clipboard without text
    FlexGrid& grid = *Grid();
    // A one-cell selection grows to the table's size, within the grid; the
    // grid itself never grows. So the text is read no further than the grid's
    // edge, or than the block when one is selected.
    const bool oneCell = grid.Col() == grid.ColSel() && grid.Row() == grid.RowSel();
    const qint64 maxRows = oneCell ? grid.Rows() - grid.Row() : std::abs(grid.RowSel() - grid.Row()) + 1;
    const qint64 maxCols = oneCell ? grid.Cols() - grid.Col() : std::abs(grid.ColSel() - grid.Col()) + 1;
    const PastedTable table = WidgetClipFromClipboardTable(text, maxRows, maxCols);
    if (oneCell) {
        grid.setColSel(qint32(grid.Col() + table.colsExtra));
        grid.setRowSel(qint32(grid.Row() + table.rowsExtra));
    }
    grid.setClip(table.clip);
    Editor()->setEditorText(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()));
}

QString Cellaro::Clip() const { return d->MSFlexGrid1->Clip(); }
void Cellaro::setClip(const QString& New_Clip) {
    d->MSFlexGrid1->setClip(New_Clip);
    d->RefreshEditorText();
    d->Changed("Clip");
}
