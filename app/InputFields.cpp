#include "InputFields.h"

namespace {
std::string Std(const QString& text) { return text.toStdString(); }
}  // namespace

InputFields::InputFields(const Settings& settings) : ratio(settings.Slider1) {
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

LoanTerms InputFields::annuityTerms() const {
    LoanTerms t;
    t.SUMMbank = Std(text(FieldId::annSUMMbank));
    t.MES = Std(text(FieldId::annMES));
    t.GetPlat = Std(text(FieldId::annGetPlat));
    t.GODpros = Std(text(FieldId::annGODpros));
    t.MESpros1 = Std(text(FieldId::annMESpros1));
    t.MESpros2 = Std(text(FieldId::annMESpros2));
    t.DOXOD = Std(text(FieldId::annDOXOD));
    t.RazKomisText = Std(text(FieldId::annRazKomis));
    t.FirstKomisText = Std(text(FieldId::annFirstKomis));
    t.OtherKomisText = Std(text(FieldId::annOtherKomis));
    t.komisMode = komisMode;
    t.platMode = platMode;
    t.FirstDate = firstDate;
    t.Koff = ratio;
    return t;
}

LoanTerms InputFields::differentiatedTerms(Date date) const {
    LoanTerms t;
    t.SUMMbank = Std(text(FieldId::deffSUMMbank));
    t.MES = Std(text(FieldId::deffMES));
    t.GODpros = Std(text(FieldId::deffGODpros));
    t.MESpros1 = Std(text(FieldId::deffMESpros1));
    t.MESpros2 = Std(text(FieldId::deffMESpros2));
    t.DOXOD = Std(text(FieldId::deffDOXOD));
    t.komisMode = KomisMode::None;
    t.platMode = PlatMode::Term;
    t.FirstDate = date;
    t.Koff = ratio;
    return t;
}

Settings InputFields::settings() const {
    Settings s;
    s.texts = texts_;
    s.Slider1 = ratio;
    return s;
}
