#include "LinkFailureMessage.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace {

// Window-modal and not waiting, so that the click that led to it returns.
void ShowFailure(QWidget* window, const QString& target) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Pavora v6"),
                                QStringLiteral("Не удалось открыть адрес\n%1\nНа компьютере не найдена программа, "
                                               "которая его открывает (браузер или почтовая программа).")
                                    .arg(target),
                                QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("LinkMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace

LinkFailureMessage::LinkFailureMessage(QWidget* window) {
    const QPointer<QWidget> shown(window);
    // The launch before is copied into the new one: SetLauncher hands it
    // back only once the new one is in place.
    auto open = std::make_shared<VistelPlatform::Launcher>();
    previous_ = VistelPlatform::SetLauncher([shown, open](const QString& target) {
        const bool opened = *open ? (*open)(target) : VistelPlatform::OpenOnDesktop(target);
        if (!opened && shown) ShowFailure(shown, target);
        return opened;
    });
    *open = previous_;
}

LinkFailureMessage::~LinkFailureMessage() { VistelPlatform::SetLauncher(std::move(previous_)); }
