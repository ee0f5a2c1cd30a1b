// Clipboard transfer: the selection object's copy and paste on the system
// clipboard (plain text) and the control's Clip.
#include "CellaroPrivate.h"
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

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
    const PastedTable table = WidgetClipFromClipboardTable(text);
    // A one-cell selection grows to the table's size, within the grid; the
    // grid itself never grows.
    if (Grid()->Col() == Grid()->ColSel() && Grid()->Row() == Grid()->RowSel()) {
        Grid()->setColSel(qint32(std::min(Grid()->Col() + table.colsExtra, qint64(Grid()->Cols()) - 1)));
        Grid()->setRowSel(qint32(std::min(Grid()->Row() + table.rowsExtra, qint64(Grid()->Rows()) - 1)));
    }
    Grid()->setClip(table.clip);
    Editor()->setEditorText(Grid()->TextMatrix(Grid()->Row(), Grid()->Col()));
}

QString Cellaro::Clip() const { return d->MSFlexGrid1->Clip(); }
void Cellaro::setClip(const QString& New_Clip) {
    d->MSFlexGrid1->setClip(New_Clip);
    d->RefreshEditorText();
    d->Changed("Clip");
}
