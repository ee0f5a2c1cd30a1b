#pragma once
// The instance state of the grid control and the handlers of its two
// constituents, shared by the files that implement Cellaro. Not installed.
#include <Cellaro/Cellaro.h>

#include "CellEditor.h"
#include "Evaluator.h"
#include "FlexGrid.h"

#include <ControlHost/EventRaising.h>
#include <ControlHost/OwnEnabledAndFont.h>

#include <memory>
#include <vector>

struct Cellaro::Private {
    explicit Private(Cellaro* owner);

    Cellaro* q;
    FlexGrid* MSFlexGrid1;
    CellEditor* Text1;
    // Enabled and Font, whichever member sets them (after the widget, whose
    // font it keeps in step).
    ControlHost::OwnEnabledAndFont OwnSettings;

    // Fields in the order the control declares them.
    bool TextEditFlag = false;
    std::unique_ptr<Selection1> SelectionObject;
    std::unique_ptr<Cells1> CellsObject;
    qint32 SavedRow = 0;
    qint32 SavedCol = 0;
    bool ScrollFlag = false;
    Evaluator ExpressionEvaluator;  // the evaluator's working fields and stack
    FormatStringConst FormatStringMode = vbString;
    std::vector<qint32> DataColSizes;     // entry i: grid column FixedCols + i
    std::vector<QString> DataColNames;
    MouseButtonConst MouseRowColChangeMode = vbMouseLeftButton;

    // The widget's cell events are handed on from the first host connection on.
    bool EnterCellHandedOn = false;
    bool LeaveCellHandedOn = false;
    bool SelChangeHandedOn = false;

    // ---- Start (CellaroLifecycle.cpp) ----
    void Initialize();

    // ---- Core (Cellaro.cpp) ----
    // A host's handler of the notification may run from inside a Qt event (a
    // change made through QWidget), so it runs as every event does.
    void Changed(const char* name) {
        ControlHost::RaiseEvent(q, "PropertyChanged", [&] { emit q->PropertyChanged(QString::fromLatin1(name)); });
    }
    // Queries CellLeft/CellTop, which makes the widget scroll the current
    // cell into view.
    void BringCellIntoView(bool top, bool left);
    // The editor takes the current cell's text.
    void RefreshEditorText();
    // After a member that changed cell texts or moved rows or columns under
    // the current cell: the editor takes the current cell's text (else the
    // next key would write the old text into the cell) and, when shown, is
    // placed over that cell again, whose box, colours and font may have
    // changed; the keyboard focus stays where it was.
    void EditorFollowsCurrentCell();
    // Entry index - FixedCols of the data-column arrays; VbError 9 outside.
    std::size_t DataColumnEntry(const QVariant& index) const;
    // The same for a data column that the grid has: VbError 9 also for a
    // column at or beyond Cols.
    std::size_t GridDataColumnEntry(qint32 Column) const;

    // ---- Data-column arrays (DataColumns.cpp) ----
    void ResizeColumns(qint32 New_Cols);
    void ResetDataColumns();

    // ---- Handlers of the widget's events (GridEvents.cpp) ----
    void OnGridMouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void GridMouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void OnGridRowColChange();
    void OnGridScroll();
    void OnGridGotFocus();
    bool GridHasFocus() const;

    // ---- The in-cell editor (EditorBehaviour.cpp) ----
    // Shows the editor over the current cell with its text, colours and
    // font (TextEdit on only); Take also gives it the keyboard focus.
    enum class EditorFocus { Take, Leave };
    void PlaceEditor(EditorFocus focus = EditorFocus::Take);
    // Hides the editor; returns whether it had the keyboard focus, which then
    // belongs to nobody until the caller gives it to the grid (a hidden
    // editor must not leave the window without a focus).
    bool HideEditor();
    // Hides the editor, and the grid takes the keyboard focus if the editor
    // had it: the end of an edit that is not a move of the current cell.
    void EndEdit();
    // Gives the grid the focus when it goes out of scope, if it has a grid.
    class FocusBack {
    public:
        explicit FocusBack(QWidget* grid) : grid_(grid) {}
        FocusBack(const FocusBack&) = delete;
        FocusBack& operator=(const FocusBack&) = delete;
        ~FocusBack();

    private:
        QWidget* grid_;
    };
    // For the Row and Col lets: hides the editor, and gives the focus it had
    // to the grid only after the move, which therefore places no editor.
    [[nodiscard]] FocusBack HideEditorForMove();
    void OnEditorChange();
    void OnEditorKeyDown(qint16& KeyCode, qint16& Shift);
    void OnEditorKeyPress(qint16& KeyAscii);
    void OnEditorMouse(void (Cellaro::*event)(qint16&, qint16&, float&, float&), qint16& Button, qint16& Shift,
                       float& X, float& Y);
};

// The cell and selection objects reach the widget and the editor through
// the control that owns them.
inline auto* Cells1::Grid() const { return Owner.d->MSFlexGrid1; }
inline auto* Cells1::Editor() const { return Owner.d->Text1; }
inline auto* Selection1::Grid() const { return Owner.d->MSFlexGrid1; }
inline auto* Selection1::Editor() const { return Owner.d->Text1; }

// "Поле " followed by the data-column index: the default name of a data column.
QString DefaultDataColumnName(std::size_t index);
