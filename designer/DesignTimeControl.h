#pragma once
// A control as Designer and the form loaders make it: the control itself,
// with its property writes kept from throwing into Qt's code.
//
// Designer's property sheet, QUiLoader and QFormBuilder write properties
// through Qt's meta-object calls. A value the control refuses (a Col beyond
// Cols, a GridLineWidth of 0 typed in the property sheet, a hand-edited .ui
// file) makes its setter throw VbError; unwinding through Designer or the
// form loader would end the program. Here such a write is reported with
// qWarning and the property keeps the value the control left it with.
// The class adds no meta-object of its own, so it is still "Cellaro" or
// "Vistel" to Designer, to qobject_cast and in the saved form.
#include <PavoraCore/VbError.h>

#include <QMetaObject>
#include <QMetaProperty>
#include <QtGlobal>
#include <exception>

template <class Control>
class DesignTimeControl final : public Control {
public:
    using Control::Control;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        try {
            return Control::qt_metacall(call, id, arguments);
        } catch (const std::exception& error) {
            Report(call, id, error);
        }
        return -1;
    }

private:
    void Report(QMetaObject::Call call, int id, const std::exception& error) const {
        const QMetaObject* meta = this->metaObject();
        const bool isProperty = call != QMetaObject::InvokeMetaMethod && id >= 0 && id < meta->propertyCount();
        const QByteArray member = isProperty ? QByteArray(meta->property(id).name()) : meta->method(id).name();
        const auto* vbError = dynamic_cast<const VbError*>(&error);
        const QString reason = vbError ? QStringLiteral("error %1, %2").arg(vbError->number())
                                             .arg(QString::fromStdString(vbError->description()))
                                       : QString::fromLocal8Bit(error.what());
        qWarning("%s.%s: %s", meta->className(), member.constData(), qUtf8Printable(reason));
    }
};
