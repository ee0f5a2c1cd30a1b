#pragma once
// QFormBuilder as a program that saves forms holding these controls would
// use it. As it comes, QFormBuilder (Qt 6.4):
// - writes no enumerated property of any widget ("type ... is not supported
//   yet");
// - writes every child widget, so a control's own constituents would be
//   saved and made a second time on loading;
// - writes a widget's properties in the order of a hash, so that a form
//   could apply "Col" before "Cols" or Vistel's Execute before the
//   ExecuteType that replaces it.
// This builder writes an enumerated value as the number the builder knows
// how to name, saves a control without its constituents, and writes a
// control's properties in their declared order, as Qt Designer does.
#include <Cellaro/Cellaro.h>
#include <Vistel/Vistel.h>

#include <QMetaProperty>
#include <QtDesigner/QFormBuilder>

class ControlsFormBuilder : public QFormBuilder {
protected:
    DomWidget* createDom(QWidget* widget, DomWidget* parent, bool recursive) override {
        return QFormBuilder::createDom(widget, parent, recursive && !IsControl(widget));
    }

    QList<DomProperty*> computeProperties(QObject* object) override {
        if (!IsControl(object)) return QFormBuilder::computeProperties(object);
        QList<DomProperty*> properties;
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable()) continue;
            if (DomProperty* saved = createProperty(object, QString::fromLatin1(property.name()), property.read(object)))
                properties.append(saved);
        }
        return properties;
    }

    DomProperty* createProperty(QObject* object, const QString& name, const QVariant& value) override {
        const bool enumerated = value.metaType().flags().testFlag(QMetaType::IsEnumeration);
        return QFormBuilder::createProperty(object, name, enumerated ? QVariant(value.toInt()) : value);
    }

private:
    static bool IsControl(const QObject* object) {
        return qobject_cast<const Cellaro*>(object) || qobject_cast<const Vistel*>(object);
    }
};
