// The grid control in Designer.
#include "ControlDescriptions.h"
#include "ControlIcons.h"
#include "DesignTimeControl.h"

#include <Cellaro/Cellaro.h>

// The class name is taken from the control's meta-object, so it matches the name the control
// reports at run time.
ControlDescription CellaroDescription() {
    ControlDescription grid;
    grid.className = QString::fromLatin1(Cellaro::staticMetaObject.className());
    grid.includeFile = QStringLiteral("Cellaro/Cellaro.h");
    grid.defaultName = QStringLiteral("cellaro");
    grid.toolTip = QStringLiteral("Cellaro: таблица с редактированием ячеек");
    grid.whatsThis = QStringLiteral(
        "Таблица с фиксированными строками и столбцами, редактированием текста прямо в ячейке, "
        "копированием через буфер обмена, вычислением выражений и обменом с базой данных.");
    grid.icon = CellaroIcon();
    grid.size = DesignTimeControl<Cellaro>().sizeHint();  // the control's own newly placed size
    // Designer and the form loaders receive a DesignTimeControl, so a property value the control
    // refuses is reported instead of being thrown into Qt. The form editor argument is not used.
    grid.create = [](QWidget* parent, QDesignerFormEditorInterface*) -> QWidget* {
        return new DesignTimeControl<Cellaro>(parent);
    };
    return grid;
}
