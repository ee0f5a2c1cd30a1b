// The link label control in Designer.
#include "ControlDescriptions.h"
#include "ControlIcons.h"
#include "DesignTimeControl.h"

#include <ControlHost/Twips.h>
#include <Vistel/Vistel.h>

#include <QPointer>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace {

// A newly placed link label shows its name on the form as its caption.
// Designer names a new control only after creating it, so this runs once the
// placement is done, and it sets the caption through the form's cursor, so
// that the caption counts as set and is saved with the form. A control read
// from a saved form (the form is still unchanged) or pasted with a caption of
// its own keeps the caption it has.
void CaptionFromName(Vistel* control, QDesignerFormEditorInterface* core) {
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(control);
    if (!form || !form->isDirty() || control->objectName().isEmpty()) return;
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), control);
    const int caption = sheet ? sheet->indexOf(QStringLiteral("Caption")) : -1;
    if (caption < 0 || sheet->isChanged(caption)) return;
    form->cursor()->setWidgetProperty(control, QStringLiteral("Caption"), control->objectName());
}

// About the width of a short web address in the form font, one line high.
constexpr int FreshWidthTwips = 1815;
constexpr int FreshHeightTwips = 255;

}  // namespace

ControlDescription VistelDescription() {
    ControlDescription link;
    link.className = QString::fromLatin1(Vistel::staticMetaObject.className());
    link.includeFile = QStringLiteral("Vistel/Vistel.h");
    link.defaultName = QStringLiteral("vistel");
    link.toolTip = QStringLiteral("Vistel: надпись-гиперссылка");
    link.whatsThis = QStringLiteral(
        "Надпись, которая ведёт себя как гиперссылка: под указателем мыши меняет цвета и подчёркивание, "
        "по щелчку открывает веб-адрес, письмо, закрывает форму или только сообщает о щелчке.");
    link.icon = VistelIcon();
    link.size = QSize(ControlHost::PixelsFromTwips(FreshWidthTwips), ControlHost::PixelsFromTwips(FreshHeightTwips));
    link.create = [](QWidget* parent, QDesignerFormEditorInterface* core) -> QWidget* {
        auto* control = new DesignTimeControl<Vistel>(parent);
        if (core) {
            QPointer<QDesignerFormEditorInterface> editor(core);
            QTimer::singleShot(0, control, [control, editor] {
                if (editor) CaptionFromName(control, editor);
            });
        }
        return control;
    };
    return link;
}
