#pragma once
// The prepayments of one schedule window («Досрочно…»): a small table of
// month, amount, kind and "every month", rows added, changed and removed by
// the user. A month or an amount that the loan cannot take is refused in its
// cell: the cell keeps its value (an editor open stays open on Enter and
// Tab) and the reason shows under the table. «Применить» hands the rows to
// the window, which rebuilds its schedule with them; the dialog stays open
// for more changes until «Закрыть».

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

    // The rows as prepayments, or nothing with the reason shown when a row
    // has no amount yet.
    std::optional<std::vector<Prepayment>> Rows();

    // A cell value the loan cannot take: shown with its row, and kept from
    // the cell; «Применить» waits until it is corrected or given up.
    void Refuse(int row, const QString& reason);
    // A value taken, an edit given up, a row added or removed: the refusal
    // shown is over.
    void Accept();

    const PrepaymentLimits& limits() const { return limits_; }

private:
    void AddRow(const Prepayment& prepayment, bool withAmount);
    void AddNewRow();
    void RemoveRow();
    void ApplyRows();

    PrepaymentLimits limits_;
    Apply apply_;
    bool refused_ = false;  // a refused value stands
    QTableWidget* PrepaymentTable = nullptr;
    QLabel* ReasonLabel = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* CloseButton = nullptr;
};
