#include "FullCreditCostLabel.h"

#include "FullCreditCostLine.h"
#include "MessageText.h"
#include "ResultLabel.h"

#include <QLabel>

void ShowFullCreditCost(QLabel& label, std::optional<double> percent, bool abbreviated,
                        bool oneOffAndYearlyCommissions) {
    ShowResult(label, QString::fromStdString(abbreviated ? FullCreditCostShortLine(percent) : FullCreditCostLine(percent)));
    label.setToolTip(
        WrappedToolTip(QString::fromStdString(FullCreditCostTooltip(percent, oneOffAndYearlyCommissions))));
}
