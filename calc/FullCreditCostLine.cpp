#include "FullCreditCostLine.h"

#include <PavoraCore/NumberText.h>

namespace {

std::string Figure(std::optional<double> percent) {
    return percent ? FixedText(*percent, 3) + " % годовых" : "не определена";
}

}  // namespace

std::string FullCreditCostLine(std::optional<double> percent) {
    return "Полная стоимость кредита (ПСК): " + Figure(percent);
}

std::string FullCreditCostShortLine(std::optional<double> percent) { return "ПСК: " + Figure(percent); }

std::string FullCreditCostTooltip(std::optional<double> percent, bool oneOffAndYearlyCommissions) {
    // A differentiated loan has monthly fees only: no commissions it does not have are named.
    std::string tooltip =
        std::string("Полная стоимость кредита (ПСК) — годовая ставка по закону о потребительском кредите, в которой "
                    "учтены все платежи графика: проценты, ") +
        (oneOffAndYearlyCommissions ? "ежемесячные, разовые и ежегодные комиссии" : "ежемесячные комиссии") +
        "; кредит выдан за 30 дней до первого платежа.";
    if (!percent) tooltip += " Здесь она не определена: выплаты по графику меньше суммы кредита.";
    return tooltip;
}
