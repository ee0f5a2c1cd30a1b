#include "PrepaymentSavings.h"

#include "GuardedStep.h"

#include <PavoraCore/NumberText.h>

PrepaymentSavings ComparePrepaidSchedule(ScheduleTable& without, double interestWithout, ScheduleTable& with,
                                         double interestWith, const PrepaymentEffect& effect,
                                         std::int32_t paymentColumn) {
    PrepaymentSavings s;
    // Each total is rounded as the window shows it, so that the saving is
    // the difference of the two figures the user can compare.
    s.interestSaved = Round2(Round2(interestWithout) - Round2(interestWith));
    s.monthsSaved = without.rowCount() - with.rowCount();
    if (effect.loweredMonth > 0) {
        s.newPayment = effect.loweredPayment;
        Guarded([&] {
            s.paymentLowerBy =
                Round2(NumberFromText(without.cellText(effect.loweredMonth + 1, paymentColumn)) - effect.loweredPayment);
        });
    }
    return s;
}

std::string SavingsLine(const PrepaymentSavings& s) {
    std::string line = "Экономия на процентах: " + MoneyText(s.interestSaved) + " руб.";
    if (s.monthsSaved > 0) line += ", срок короче на " + std::to_string(s.monthsSaved) + " мес.";
    if (s.paymentLowerBy && *s.paymentLowerBy > 0) line += ", платеж ниже на " + MoneyText(*s.paymentLowerBy) + " руб.";
    return line;
}
