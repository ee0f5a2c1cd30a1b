#include "AnnuitySchedule.h"

#include "GuardedStep.h"
#include <PavoraCore/NumberText.h>

namespace {

struct Column {
    const char* title;
    std::int32_t width;
};
constexpr Column Columns[ScheduleTable::ColumnCount] = {
    {"Месяц", 600},          {"Дата платежа", 1200},   {"Платеж", 1300},         {"Годовые проценты", 1600},
    {"Размер кредита", 1500}, {"Комиссии и %", 1400}, {"Остаток кредита", 1400},
};

constexpr int Month = 0, PayDate = 1, Payment = AnnuityPaymentColumn, Interest = 3, Repayment = 4, Fees = 5, Debt = 6;

// One month after the first: interest on the previous debt, the payment, the
// repayment and the new debt; then the cut tests.
void RowStep(ScheduleTable& t, std::int32_t j, double yearlyRate) {
    const std::int32_t p = j - 1;
    // The previous month's debt is read once; nothing below writes row p.
    const std::string previousDebtText = t.cellText(p, Debt);
    const double previousDebt = NumberFromText(previousDebtText);
    t.setCellText(j, Interest, TextFromNumber(previousDebt * (yearlyRate / 100) / 365 * 30));

    const std::string previousPayment = t.cellText(p, Payment);
    if (previousDebt > 0 && LeadingNumber(previousPayment) > LeadingNumber(previousDebtText)) {
        // The last payment: what is left plus this month's interest and fees.
        t.setCellText(j, Payment,
                      TextFromNumber(0 + NumberFromText(t.cellText(j, Interest)) + previousDebt +
                                     NumberFromText(t.cellText(j, Fees))));
    } else if (previousDebt > 0) {
        t.setCellText(j, Payment, previousPayment);
    } else {
        t.setCellText(j, Payment, t.cellText(j, Fees));
    }
    t.setCellText(j, Repayment,
                  TextFromNumber(0 + NumberFromText(t.cellText(j, Payment)) - NumberFromText(t.cellText(j, Interest)) -
                                 NumberFromText(t.cellText(j, Fees))));
    t.setCellText(j, Debt, TextFromNumber(0 + previousDebt - NumberFromText(t.cellText(j, Repayment))));

    // A debt already cleared ends the table before this month. (Testing the
    // previous debt rather than this month's interest keeps a loan at 0 %
    // running until it is repaid; for any positive rate the two agree.)
    if (previousDebt <= 0) {
        t.setRowCount(j);
        t.cellText(j, Repayment);  // the row is gone: this fails and ends the step
    }
    if (LeadingNumber(previousDebtText) == LeadingNumber(t.cellText(j, Repayment))) t.setRowCount(j + 1);
}

}  // namespace

const char* const NegativeScheduleMessage =
    "Кредит невозможен, одно или несколько значений отрицательно, измените срок кредита, размер платежа или "
    "проценты по кредиту.";

void BuildAnnuitySchedule(ScheduleTable& t, const LoanTerms& terms, const std::string& annTwoPlat) {
    constexpr std::int32_t Last = ScheduleTable::MaxMonths;
    t.setRowCount(Last + 1);
    for (std::int32_t c = 0; c < ScheduleTable::ColumnCount; ++c) {
        t.setCellAlignment(0, c, ScheduleTable::CentreTop);
        t.setColumnWidth(c, Columns[c].width);
        t.setCellText(0, c, Columns[c].title);
    }
    const EffectiveCommissions k = TakeEffectiveCommissions(terms);

    double fm = 0;
    Guarded([&] {
        fm = NumberFromText(terms.SUMMbank) / 100 * (0 + NumberFromText(terms.MESpros1) + NumberFromText(terms.MESpros2));
    });

    // The first month.
    Guarded([&] { t.setCellText(1, Month, "1"); });
    Guarded([&] { t.setCellText(1, PayDate, TextFromDate(terms.FirstDate)); });
    Guarded([&] { t.setCellText(1, Payment, annTwoPlat); });
    Guarded([&] {
        t.setCellText(1, Interest,
                      TextFromNumber(NumberFromText(terms.SUMMbank) * (NumberFromText(terms.GODpros) / 100) / 365 * 30));
    });
    Guarded([&] { t.setCellText(1, Fees, TextFromNumber(k.FirstKomis + (k.RazKomis + fm))); });
    Guarded([&] {
        t.setCellText(1, Repayment,
                      TextFromNumber(NumberFromText(t.cellText(1, Payment)) - NumberFromText(t.cellText(1, Interest)) -
                                     NumberFromText(t.cellText(1, Fees))));
    });
    Guarded([&] {
        t.setCellText(1, Debt, TextFromNumber(LeadingNumber(terms.SUMMbank) - NumberFromText(t.cellText(1, Repayment))));
    });

    for (std::int32_t m = 1; m <= Last; ++m)
        Guarded([&] { t.setCellText(m + 1, Month, TextFromNumber(NumberFromText(t.cellText(m, Month)) + 1)); });
    for (std::int32_t m = 1; m <= Last; ++m)
        Guarded([&] { t.setCellText(m + 1, PayDate, TextFromDate(AddDays(terms.FirstDate, 30 * m))); });

    // Monthly fees in every month after the first, then the later yearly
    // commissions in months 13, 25, 37, ...
    Guarded([&] { t.setCellText(2, Fees, TextFromNumber(fm)); });
    for (std::int32_t m = 1; m <= Last; ++m) Guarded([&] { t.setCellText(m + 2, Fees, t.cellText(2, Fees)); });
    for (std::int32_t y = 0; y <= 49; ++y) {
        const std::int32_t row = 13 + 12 * y;
        Guarded([&] { t.setCellText(row, Fees, TextFromNumber(NumberFromText(t.cellText(row, Fees)) + k.OtherKomis)); });
    }

    double yearlyRate = 0;
    Guarded([&] { yearlyRate = NumberFromText(terms.GODpros); });
    for (std::int32_t j = 2; j <= Last; ++j) Guarded([&] { RowStep(t, j, yearlyRate); });

    for (std::int32_t j = 1; j <= Last; ++j) {
        Guarded([&] {
            for (std::int32_t c = Payment; c <= Debt; ++c)
                t.setCellText(j, c, TextFromNumber(Round2(NumberFromText(t.cellText(j, c)))));
        });
    }
}

AnnuityTotals ComputeAnnuityTotals(ScheduleTable& t, const std::string& DOXOD, std::int32_t Koff) {
    AnnuityTotals r;
    const std::int32_t rows = t.rowCount();
    for (std::int32_t row = 1; row <= rows; ++row) Guarded([&] { r.totalPaid += NumberFromText(t.cellText(row, Payment)); });
    for (std::int32_t row = 1; row <= rows; ++row)
        Guarded([&] {
            const double both = NumberFromText(t.cellText(row, Interest)) + NumberFromText(t.cellText(row, Fees));
            r.totalInterest += both;
        });
    r.Label2 = "Кредит на " + std::to_string(rows - 1) + " мес.";
    Guarded([&] { r.Label3 = "Вся сумма выплат банку " + TextFromNumber(Round2(r.totalPaid)); });
    Guarded([&] { r.Text4 = TextFromNumber(r.totalPaid); });
    Guarded([&] { r.Label4 = "Все выплаченные проценты и комиссии " + TextFromNumber(Round2(r.totalInterest)); });
    Guarded([&] {
        if (LeadingNumber(t.cellText(1, Repayment)) < 0) {
            r.negativeGuard = true;
            r.Label1 = NegativeScheduleMessage;
        }
    });
    Guarded([&] { r.Text1 = TextFromNumber(LeadingNumber(DOXOD)); });
    Guarded([&] { r.Text2 = TextFromNumber(LeadingNumber(t.cellText(1, Payment)) * 100 / Koff); });
    r.verdict = LeadingNumber(r.Text2) <= LeadingNumber(r.Text1) ? Verdict::Give : Verdict::Refuse;
    r.annINFO = VerdictText(r.verdict);
    Guarded([&] { r.annXrenVam = TextFromNumber(Round2(NumberFromText(r.Text2))); });
    return r;
}
