#pragma once
// The main window's inputs as plain state: the texts of the input fields with
// their rules, the percent fields' start values, the payment and commission
// modes, the first-payment date and the income ratio. The batch mode drives
// it exactly as a user drives the window; LoanTerms are taken from it.

#include "FieldRules.h"
#include "LoanTerms.h"
#include "Settings.h"

class InputFields {
public:
    // The start-up sequence: the settings become the fields' texts (the change
    // rules run on each), the percent fields keep them as start values; term
    // mode, no commission, today's date.
    explicit InputFields(const Settings& settings);

    const QString& text(FieldId field) const { return texts_[std::size_t(field)]; }
    const QString& startValue(FieldId field) const { return startValues_[std::size_t(field)]; }

    // The user replaces the field's text: the change rules run.
    void setText(FieldId field, const QString& text);
    // The user leaves the field: the focus-loss rules run.
    void leave(FieldId field);

    PaymentMode paymentMode = PaymentMode::Term;
    CommissionMode commissionMode = CommissionMode::None;
    Date firstPaymentDate = Today();
    int incomeRatioPercent = 40;

    LoanTerms annuityTerms() const;
    LoanTerms differentiatedTerms(Date firstDate) const;

    // The texts to store at exit.
    Settings settings() const;

private:
    LoanTerms frameTerms(LoanKind loan) const;

    std::array<QString, FieldCount> texts_;
    std::array<QString, FieldCount> startValues_;
};
