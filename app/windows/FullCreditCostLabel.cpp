#include "FullCreditCostLabel.h"

#include "FullCreditCostLine.h"

#include <QLabel>

void ShowFullCreditCost(QLabel& label, std::optional<double> percent, bool abbreviated) {
    label.setText(QString::fromStdString(abbreviated ? FullCreditCostShortLine(percent) : FullCreditCostLine(percent)));
    label.setToolTip(QString::fromStdString(FullCreditCostTooltip(percent)));
}
