#pragma once
// The two text forms of a block of cells that the clipboard members exchange.
//
// Clipboard table (what a spreadsheet reads and writes): cells split by one
// Tab, rows by CR LF, no separator after the last cell. Texts travel
// unchanged, unquoted: a cell text holding a Tab, CR or LF breaks the table.
// The grid widget's clip: the same with rows split by a single CR.
#include <QString>

class FlexGrid;

// The texts of the widget's selected block as a clipboard table, with the
// trailing spaces of the whole text removed (Tabs stay). A block given from
// its right end copies as empty rows; one given from its lower end has no rows
// and throws VbError 5.
QString ClipboardTableOfBlock(FlexGrid& grid);

struct PastedTable {
    QString clip;           // the rows split by single CRs
    qint64 rowsExtra = 0;   // row breaks: one less than the number of rows
    qint64 colsExtra = 0;   // Tabs of the first row: one less than its cells
};

// Reads a clipboard table into the widget's clip form. A final CR LF is
// dropped; every other CR loses the character after it, whatever it is (the
// LF of the pair). A CR with nothing after it throws VbError 5.
PastedTable WidgetClipFromClipboardTable(QStringView text);
