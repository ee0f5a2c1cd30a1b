#include "FullCreditCostLabel.h"

#include "FullCreditCostLine.h"
#include "ResultLabel.h"

#include <QLabel>

void ShowFullCreditCost(QLabel& label, std::optional<double> percent, bool abbreviated) {
    ShowResult(label, QString::fromStdString(abbreviated ? FullCreditCostShortLine(percent) : FullCreditCostLine(percent)));
    label.setToolTip(QString::fromStdString(FullCreditCostTooltip(percent)));
}
