#include "PrepaymentForm.h"
#include "TextContrast.h"

#include "EnterPressesButtons.h"

#include <PavoraCore/NumberText.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString AmountText(double amount) { return QString::fromStdString(TextFromNumber(amount)); }

// The editors of the table's cells: a line for the month and the amount,
// read with the prepayment readings, and a list of the two kinds.
class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(PrepaymentForm& form) : QStyledItemDelegate(&form), form_(form) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() == PrepaymentForm::KindColumn) {
            auto* kinds = new QComboBox(parent);
            kinds->addItem(PrepaymentKindText(PrepaymentKind::ShortenTerm), int(PrepaymentKind::ShortenTerm));
            kinds->addItem(PrepaymentKindText(PrepaymentKind::LowerPayment), int(PrepaymentKind::LowerPayment));
            return kinds;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setProperty("row", index.row());
        editor->setProperty("column", index.column());
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
            kinds->setCurrentIndex(kinds->findData(index.data(Qt::UserRole)));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* kinds = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, kinds->currentData(), Qt::UserRole);
            model->setData(index, kinds->currentText(), Qt::DisplayRole);
            return;
        }
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return;
        QString reason;
        if (index.column() == PrepaymentForm::MonthColumn) {
            if (const auto month = ReadPrepaymentMonth(line->text(), form_.limits().lastMonth, reason)) {
                model->setData(index, *month, Qt::UserRole);
                model->setData(index, QString::number(*month), Qt::DisplayRole);
                form_.Accept();
                return;
            }
        } else if (const auto amount = ReadPrepaymentAmount(line->text(), form_.limits().loanAmount, reason)) {
            model->setData(index, *amount, Qt::UserRole);
            model->setData(index, AmountText(*amount), Qt::DisplayRole);
            form_.Accept();
            return;
        }
        // The cell keeps its value.
        form_.Refuse(index.row(), reason);
    }

    // Enter and Tab on a value the loan cannot take leave the editor open
    // with the reason shown, so that the user corrects what was typed.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                QString reason;
                const bool month = line->property("column").toInt() == PrepaymentForm::MonthColumn;
                const bool read = month ? ReadPrepaymentMonth(line->text(), form_.limits().lastMonth, reason).has_value()
                                        : ReadPrepaymentAmount(line->text(), form_.limits().loanAmount, reason).has_value();
                if (!read) {
                    form_.Refuse(line->property("row").toInt(), reason);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    PrepaymentForm& form_;
};

}  // namespace

PrepaymentForm::PrepaymentForm(QWidget* window, const std::vector<Prepayment>& prepayments,
                               const PrepaymentLimits& limits, Apply apply)
    : QDialog(window), limits_(limits), apply_(std::move(apply)), applied_(prepayments) {
    setObjectName(QStringLiteral("PrepaymentForm"));
    setWindowTitle(QStringLiteral("Досрочное погашение"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* hint = new QLabel(
        QStringLiteral("Месяцы с 1 по %1, суммы до %2 руб. «Уменьшить срок»: платеж прежний, кредит короче. "
                       "«Уменьшить платеж»: срок прежний, платеж ниже. «Каждый месяц»: та же сумма в каждом "
                       "следующем месяце.")
            .arg(limits_.lastMonth)
            .arg(AmountText(limits_.loanAmount)),
        this);
    hint->setObjectName(QStringLiteral("HintLabel"));
    hint->setWordWrap(true);

    PrepaymentTable = new QTableWidget(0, 4, this);
    PrepaymentTable->setObjectName(QStringLiteral("PrepaymentTable"));
    PrepaymentTable->setHorizontalHeaderLabels(
        {QStringLiteral("Месяц"), QStringLiteral("Сумма, руб."), QStringLiteral("Вид"), QStringLiteral("Каждый месяц")});
    auto* delegate = new CellDelegate(*this);
    PrepaymentTable->setItemDelegate(delegate);
    // An edit given up (Escape) takes its refusal with it.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::RevertModelCache) Accept();
            });
    // The current cell is the one selected, so that it shows; Tab goes on
    // to the buttons (an open editor keeps its own Tab, to the next cell).
    PrepaymentTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    PrepaymentTable->setTabKeyNavigation(false);
    PrepaymentTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PrepaymentTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
    PrepaymentTable->verticalHeader()->hide();
    PrepaymentTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    PrepaymentTable->setAccessibleName(QStringLiteral("Досрочные платежи"));

    ReasonLabel = new QLabel(this);
    ReasonLabel->setObjectName(QStringLiteral("ReasonLabel"));
    ReasonLabel->setWordWrap(true);
    QPalette red = ReasonLabel->palette();
    red.setColor(QPalette::WindowText, ReadableOn(QColor(192, 0, 0), red.color(QPalette::Window)));
    ReasonLabel->setPalette(red);

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    AddButton = button("AddButton", QStringLiteral("&Добавить"));
    RemoveButton = button("RemoveButton", QStringLiteral("&Удалить"));
    ApplyButton = button("ApplyButton", QStringLiteral("&Применить"));
    CloseButton = button("CloseButton", QStringLiteral("&Закрыть"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(RemoveButton);
    buttons->addStretch();
    buttons->addWidget(ApplyButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(PrepaymentTable);
    layout->addWidget(ReasonLabel);
    layout->addLayout(buttons);
    resize(520, 320);

    for (const Prepayment& p : prepayments) AddRow(p, true);

    connect(AddButton, &QPushButton::clicked, this, &PrepaymentForm::AddNewRow);
    connect(RemoveButton, &QPushButton::clicked, this, &PrepaymentForm::RemoveRow);
    connect(ApplyButton, &QPushButton::clicked, this, &PrepaymentForm::ApplyRows);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    PressButtonsWithEnter(this);
}

// The table goes first, while the form is still whole: an editor open in
// it is committed as it closes, through the delegate, which asks the form
// for its limits and shows a refusal in its line.
PrepaymentForm::~PrepaymentForm() { delete PrepaymentTable; }

bool PrepaymentForm::Unapplied() {
    const int rows = PrepaymentTable->rowCount();
    if (rows != int(applied_.size())) return true;
    for (int row = 0; row < rows; ++row) {
        const Prepayment& a = applied_[std::size_t(row)];
        const QVariant amount = PrepaymentTable->item(row, AmountColumn)->data(Qt::UserRole);
        if (!amount.isValid() || amount.toDouble() != a.amount ||
            PrepaymentTable->item(row, MonthColumn)->data(Qt::UserRole).toInt() != a.month ||
            PrepaymentTable->item(row, KindColumn)->data(Qt::UserRole).toInt() != int(a.kind) ||
            (PrepaymentTable->item(row, MonthlyColumn)->checkState() == Qt::Checked) != a.monthly)
            return true;
    }
    return false;
}

bool PrepaymentForm::MayClose() {
    if (closing_) return true;
    // An edit under way counts as typed: moving the current cell commits it.
    const QModelIndex current = PrepaymentTable->currentIndex();
    PrepaymentTable->setCurrentIndex(QModelIndex());
    PrepaymentTable->setCurrentIndex(current);
    if (!Unapplied()) return true;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QStringLiteral("Досрочные платежи в таблице не применены к графику. Применить их?"),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("UnappliedQuestion"));
    QPushButton* apply = box.addButton(QStringLiteral("Применить"), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(QStringLiteral("Не применять"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(apply);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == apply) return ApplyRows();
    return box.clickedButton() == drop;
}

void PrepaymentForm::reject() {
    if (!MayClose()) return;
    closing_ = true;
    QDialog::reject();
}

void PrepaymentForm::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

void PrepaymentForm::AddRow(const Prepayment& p, bool withAmount) {
    const int row = PrepaymentTable->rowCount();
    PrepaymentTable->insertRow(row);
    auto* month = new QTableWidgetItem(QString::number(p.month));
    month->setData(Qt::UserRole, p.month);
    auto* amount = new QTableWidgetItem(withAmount ? AmountText(p.amount) : QString());
    if (withAmount) amount->setData(Qt::UserRole, p.amount);
    auto* kind = new QTableWidgetItem(PrepaymentKindText(p.kind));
    kind->setData(Qt::UserRole, int(p.kind));
    auto* monthly = new QTableWidgetItem;
    monthly->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    monthly->setCheckState(p.monthly ? Qt::Checked : Qt::Unchecked);
    PrepaymentTable->setItem(row, MonthColumn, month);
    PrepaymentTable->setItem(row, AmountColumn, amount);
    PrepaymentTable->setItem(row, KindColumn, kind);
    PrepaymentTable->setItem(row, MonthlyColumn, monthly);
}

// A new row takes the month after the last row's and waits for its amount.
void PrepaymentForm::AddNewRow() {
    Prepayment p;
    if (const int rows = PrepaymentTable->rowCount(); rows > 0)
        p.month = std::min(PrepaymentTable->item(rows - 1, MonthColumn)->data(Qt::UserRole).toInt() + 1, limits_.lastMonth);
    AddRow(p, false);
    const int row = PrepaymentTable->rowCount() - 1;
    Accept();
    PrepaymentTable->setCurrentCell(row, AmountColumn);
    PrepaymentTable->editItem(PrepaymentTable->item(row, AmountColumn));
}

void PrepaymentForm::RemoveRow() {
    const int row = PrepaymentTable->currentRow();
    if (row < 0) return;
    PrepaymentTable->removeRow(row);
    Accept();
}

void PrepaymentForm::Accept() {
    refused_ = false;
    ReasonLabel->clear();
}

void PrepaymentForm::Refuse(int row, const QString& reason) {
    refused_ = true;
    ReasonLabel->setText(QStringLiteral("Строка %1: %2").arg(row + 1).arg(reason) +
                         (reason.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")));
}

std::optional<std::vector<Prepayment>> PrepaymentForm::Rows() {
    std::vector<Prepayment> rows;
    for (int row = 0; row < PrepaymentTable->rowCount(); ++row) {
        const QVariant amount = PrepaymentTable->item(row, AmountColumn)->data(Qt::UserRole);
        if (!amount.isValid()) {
            Refuse(row, QStringLiteral("укажите сумму в рублях, например 10000 или 10000,50"));
            return std::nullopt;
        }
        rows.push_back(RowAt(row));
    }
    return rows;
}

Prepayment PrepaymentForm::RowAt(int row) const {
    Prepayment p;
    p.month = PrepaymentTable->item(row, MonthColumn)->data(Qt::UserRole).toInt();
    p.amount = PrepaymentTable->item(row, AmountColumn)->data(Qt::UserRole).toDouble();
    p.kind = PrepaymentKind(PrepaymentTable->item(row, KindColumn)->data(Qt::UserRole).toInt());
    p.monthly = PrepaymentTable->item(row, MonthlyColumn)->checkState() == Qt::Checked;
    return p;
}

std::vector<Prepayment> PrepaymentForm::CompleteRows() const {
    std::vector<Prepayment> rows;
    for (int row = 0; row < PrepaymentTable->rowCount(); ++row) {
        const QVariant amount = PrepaymentTable->item(row, AmountColumn)->data(Qt::UserRole);
        if (!amount.isValid()) continue;
        rows.push_back(RowAt(row));
    }
    return rows;
}

bool PrepaymentForm::ApplyRows() {
    // An edit under way is committed first (moving the current cell commits
    // an open editor; a click on the button has done so already, as the
    // editor lost the focus). While a value stands refused nothing is
    // applied: the cell still holds its old value, not what the user typed.
    const QModelIndex current = PrepaymentTable->currentIndex();
    PrepaymentTable->setCurrentIndex(QModelIndex());
    PrepaymentTable->setCurrentIndex(current);
    if (refused_) return false;
    const std::optional<std::vector<Prepayment>> rows = Rows();
    if (!rows) return false;
    Accept();
    applied_ = *rows;
    apply_(*rows);
    return true;
}
