#include "Form2.h"

#include "DifferentiatedSchedule.h"
#include "FirstPaymentDatePicker.h"
#include "FormGeometry.h"
#include "FullCreditCostLabel.h"
#include "GridScheduleTable.h"
#include "GuardedStep.h"
#include "QtDate.h"
#include "ScheduleExport.h"
#include "ScheduleFlows.h"
#include "SchedulePrintout.h"

#include <Cellaro/Cellaro.h>
#include <PavoraCore/NumberText.h>

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

Form2::Form2(MainWindowLink& main, QWidget* parent) : ScheduleWindow(main, parent, 9300, HeightTwips) {
    setObjectName(QStringLiteral("Form2"));
    CreateGrid(QStringLiteral("Cellaro1"), QStringLiteral("VScroll1"), 9015, 15);
    Label1 = CreateLabel(QStringLiteral("Label1"), 240, 6240, 3015, 495, Qt::AlignHCenter | Qt::AlignTop);
    // One line in the bottom row, beside the chart button, level with its
    // caption.
    LabelPSK = CreateLabel(QStringLiteral("LabelPSK"), 240, 6960, 7560, 255);

    DTPicker1 = new FirstPaymentDatePicker(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setGeometry(RectFromTwips(3480, 6330, 2055, 285));
    Label1->setBuddy(DTPicker1);

    PRINTGRAF = CreateButton(QStringLiteral("PRINTGRAF"), QStringLiteral("Распечатать"), QStringLiteral("Печать"),
                             5760, 6240, 1215, 495);
    Command1 = CreatePictureButton(QStringLiteral("Command1"), QStringLiteral("Сохранить"),
                                   QStringLiteral("Сохранить в текстовый файл на рабочем столе"), 7080, 6240, 975, 495);
    Command2 = CreateButton(QStringLiteral("Command2"), QStringLiteral("Закрыть"),
                            QStringLiteral("Закрыть график платежей"), 8160, 6240, 975, 495);
    CreateChartButton(QStringLiteral("ChartButton"), 7920, 6840, 1215, 495);

    // Load. The schedule is built in memory and given to the grid in one
    // pass (see GridScheduleTable::Fill).
    const Date today = Today();
    DTPicker1->setDate(QDateFromDate(today));
    terms_ = main_.inputs().differentiatedTerms(today);
    PlainTable built;
    built.setCellText(1, 1, TextFromDate(today));
    Guarded([&] { SetScrollRange(int(std::nearbyint(NumberFromText(terms_.termMonths)))); });
    Command1->setEnabled(true);
    main_.setDeffGRAFPLATEnabled(false);
    const DifferentiatedResults results = main_.differentiatedResults();
    monthlyFee_ = results.monthlyFee;
    Guarded([&] {
        BuildDifferentiatedSchedule(built, terms_, results.monthlyFee, results.totalPaid);
        DateDifferentiatedSchedule(built, terms_);
        RoundDifferentiatedSchedule(built, terms_);
    });
    GridScheduleTable table(grid());
    table.Fill(built);
    ShowFullCreditCost();
    // A window the desktop shows without activating it still has its texts.
    Form_Activate();

    ControlsCreated();

    connect(DTPicker1, &QDateEdit::dateChanged, this, &Form2::DTPicker1_Change);
    connect(Command1, &QToolButton::clicked, this, [this] {
        Command1->setEnabled(false);
        SaveDifferentiatedSchedule();
    });
    connect(PRINTGRAF, &QPushButton::clicked, this, &Form2::PrintDifferentiatedSchedule);
    connect(Command2, &QPushButton::clicked, this, &Form2::CloseByButton);
}

void Form2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    ScheduleWindow::changeEvent(event);
}

void Form2::Form_Activate() {
    setWindowTitle(QStringLiteral("График платежей. (Дифферинцированные платежи)"));
    Label1->setText(QStringLiteral("Выберите дату первого платежа. Оплата производится каждые 30 дней."));
}

// Only the dates change; the amounts stay as built.
void Form2::DTPicker1_Change() {
    GridScheduleTable table(grid());
    Guarded([&] {
        table.setCellText(1, 1, TextFromDate(DateFromQDate(DTPicker1->date())));
        DateDifferentiatedSchedule(table, terms_);
    });
    // The payments stay 30 days apart from the payout whatever the first
    // date, so the figure stays; it is recomputed all the same, from the
    // schedule as it now stands.
    ShowFullCreditCost();
    ScheduleRebuilt();
}

void Form2::ShowFullCreditCost() {
    GridScheduleView shown(grid());
    std::optional<double> percent;
    Guarded([&] { percent = FullCreditCostPercent(DifferentiatedScheduleFlows(shown, NumberFromText(terms_.amount))); });
    ::ShowFullCreditCost(*LabelPSK, percent);
}

std::vector<ScheduleMonth> Form2::ShownScheduleMonths() {
    GridScheduleView shown(grid());
    return DifferentiatedScheduleMonths(shown, monthlyFee_);
}

void Form2::SaveDifferentiatedSchedule() {
    GridScheduleTable table(grid());
    const QStringList lines =
        DifferentiatedExportLines(main_.inputs().differentiatedTerms(main_.inputs().firstPaymentDate), main_.differentiatedResults(), table);
    SaveToDesktop(*Command1, DifferentiatedExportFileName, lines);
}

void Form2::PrintDifferentiatedSchedule() {
    GridScheduleTable table(grid());
    const LoanTerms terms = main_.inputs().differentiatedTerms(main_.inputs().firstPaymentDate);
    const DifferentiatedResults results = main_.differentiatedResults();
    monthlyFee_ = results.monthlyFee;
    PrintOnDefaultPrinter(DifferentiatedPrintFileName, [&](Printer& printer) {
        ::PrintDifferentiatedSchedule(printer, terms, results, table);
    });
}

void Form2::RestoreMainWindow() { main_.restoreDifferentiatedClearedState(); }
