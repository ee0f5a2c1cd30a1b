#pragma once
// The prepayments of one schedule window («Досрочно…»): a small table of
// month, amount, kind and "every month", rows added, changed and removed by
// the user. A month or an amount that the loan cannot take is refused in its
// cell: the cell keeps its value (an editor open stays open on Enter and
// Tab) and the reason shows under the table. «Применить» hands the rows to
// the window, which rebuilds its schedule with them; the dialog stays open
// for more changes until «Закрыть». It is worked by the keyboard as the
// other windows are: Enter presses the focused button, Tab leaves the table,
// the current cell shows; closing it (Esc, «Закрыть», the frame) with rows
// not yet applied asks whether to apply them.

#include "PrepaymentInput.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class PrepaymentForm final : public QDialog {
    Q_OBJECT

public:
    enum Column { MonthColumn, AmountColumn, KindColumn, MonthlyColumn };

    using Apply = std::function<void(const std::vector<Prepayment>&)>;

    // Shows `prepayments` (the window's own) within `limits`; `apply` takes
    // the rows on «Применить».
    PrepaymentForm(QWidget* window, const std::vector<Prepayment>& prepayments, const PrepaymentLimits& limits,
                   Apply apply);
    ~PrepaymentForm() override;

    // The rows as prepayments, or nothing with the reason shown when a row
    // has no amount yet.
    std::optional<std::vector<Prepayment>> Rows();

    // The rows that have an amount, as they stand, applied or not.
    std::vector<Prepayment> CompleteRows() const;

    // A cell value the loan cannot take: shown with its row, and kept from
    // the cell; «Применить» waits until it is corrected or given up.
    void Refuse(int row, const QString& reason);
    // A value taken, an edit given up, a row added or removed: the refusal
    // shown is over.
    void Accept();

    const PrepaymentLimits& limits() const { return limits_; }

    // Esc: as «Закрыть».
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The table differs from what the window has (a row added, changed or
    // removed since the last «Применить»).
    bool Unapplied();
    // Whether the dialog may close: asks when rows are not applied, and
    // applies them when the user says so.
    bool MayClose();
    // The row's prepayment as its cells hold it (an amount not given is 0).
    Prepayment RowAt(int row) const;
    void AddRow(const Prepayment& prepayment, bool withAmount);
    void AddNewRow();
    void RemoveRow();
    // False when a row holds no amount or a refused value stands.
    bool ApplyRows();

    PrepaymentLimits limits_;
    Apply apply_;
    std::vector<Prepayment> applied_;  // what the window has
    bool closing_ = false;  // the user agreed to close: no second question
    bool refused_ = false;  // a refused value stands
    QTableWidget* PrepaymentTable = nullptr;
    QLabel* ReasonLabel = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};
