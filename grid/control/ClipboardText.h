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
    QString clip;           // the rows read, split by single CRs
    qint64 rowsExtra = 0;   // row breaks among the rows read: one less than their number
    qint64 colsExtra = 0;   // Tabs of the first row read: one less than its cells read
};

// Reads a clipboard table into the widget's clip form. A final CR LF is
// dropped; every other CR loses the character after it, whatever it is (the
// LF of the pair). A CR with nothing after it throws VbError 5. Only the
// first `maxRows` rows and of each only the first `maxCols` cells are read
// (both at least 1): a paste never looks at text beyond the block or the
// grid's edge, however long the clipboard text is.
PastedTable WidgetClipFromClipboardTable(QStringView text, qint64 maxRows, qint64 maxCols);
