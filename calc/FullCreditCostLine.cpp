#include "FullCreditCostLine.h"

#include <PavoraCore/NumberText.h>

const char* const FullCreditCostExplanation =
    "Годовая ставка по закону о потребительском кредите, в которой учтены все платежи графика: проценты, "
    "ежемесячные, разовые и ежегодные комиссии, если кредит выдан за 30 дней до первого платежа.";

std::string FullCreditCostLine(std::optional<double> percent) {
    const std::string start = "Полная стоимость кредита (ПСК): ";
    if (!percent) return start + "не определена: выплаты по графику меньше суммы кредита";
    return start + FixedText(*percent, 3) + " % годовых";
}
