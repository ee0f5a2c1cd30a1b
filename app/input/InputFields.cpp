#include "InputFields.h"

namespace {
std::string Std(const QString& text) { return text.toStdString(); }
}  // namespace

InputFields::InputFields(const Settings& settings) : incomeRatioPercent(settings.incomeRatioPercent) {
    for (int i = 0; i < FieldCount; ++i) {
        startValues_[std::size_t(i)] = settings.texts[std::size_t(i)];
        setText(FieldId(i), settings.texts[std::size_t(i)]);
    }
}

void InputFields::setText(FieldId field, const QString& text) {
    texts_[std::size_t(field)] = ChangedText(field, text, startValue(field), this->text(field));
}

void InputFields::leave(FieldId field) {
    setText(field, FocusLostText(field, text(field)));
}

// The texts of one frame's fields, each into the loan term it gives.
LoanTerms InputFields::frameTerms(LoanKind loan) const {
    LoanTerms t;
    for (const InputField& field : InputFieldTable())
        if (field.loan == loan) t.*field.term = Std(text(field.id));
    t.incomeRatioPercent = incomeRatioPercent;
    return t;
}

LoanTerms InputFields::annuityTerms() const {
    LoanTerms t = frameTerms(LoanKind::Annuity);
    t.commissionMode = commissionMode;
    t.paymentMode = paymentMode;
    t.firstPaymentDate = firstPaymentDate;
    return t;
}

LoanTerms InputFields::differentiatedTerms(Date date) const {
    LoanTerms t = frameTerms(LoanKind::Differentiated);
    t.commissionMode = CommissionMode::None;
    t.paymentMode = PaymentMode::Term;
    t.firstPaymentDate = date;
    return t;
}

Settings InputFields::settings() const {
    Settings s;
    s.texts = texts_;
    s.incomeRatioPercent = incomeRatioPercent;
    return s;
}
