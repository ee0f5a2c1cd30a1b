/*
 * Answers Qt Designer's questions about one control from the ControlDescription it was given, so
 * one class serves every control. initialize stores the form editor once, and createWidget passes
 * it to the description's factory; before initialize, the factory receives null. domXml builds the
 * snippet for a newly placed control from the class name, default name, size and header.
 */
#include "ControlWidgetInterface.h"

#include <utility>

QString ControlWidgetInterface::GroupName() { return QStringLiteral("Pavora"); }

ControlWidgetInterface::ControlWidgetInterface(ControlDescription description, QObject* parent)
    : QObject(parent), description_(std::move(description)) {}

QString ControlWidgetInterface::name() const { return description_.className; }
QString ControlWidgetInterface::group() const { return GroupName(); }
QString ControlWidgetInterface::toolTip() const { return description_.toolTip; }
QString ControlWidgetInterface::whatsThis() const { return description_.whatsThis; }
QString ControlWidgetInterface::includeFile() const { return description_.includeFile; }
QIcon ControlWidgetInterface::icon() const { return description_.icon; }
bool ControlWidgetInterface::isContainer() const { return false; }

// The description's create must be set: calling an empty std::function throws bad_function_call.
QWidget* ControlWidgetInterface::createWidget(QWidget* parent) { return description_.create(parent, core_); }

bool ControlWidgetInterface::isInitialized() const { return initialized_; }

void ControlWidgetInterface::initialize(QDesignerFormEditorInterface* core) {
    // A second call is ignored, so the first form editor given is the one kept.
    if (initialized_) return;
    core_ = core;
    initialized_ = true;
}

// The snippet Designer places: the control under its default name at its
// newly placed size, and the header uic includes as <Cellaro/Cellaro.h>.
QString ControlWidgetInterface::domXml() const {
    // The two-string arg fills every %1 with the class name and %2 with the default name. Each
    // later arg fills the lowest remaining marker, so %3, %4 and %5 are filled in order.
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\">\n"
               "  <property name=\"geometry\">\n"
               "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
               "  </property>\n"
               " </widget>\n"
               " <customwidgets>\n"
               "  <customwidget>\n"
               "   <class>%1</class>\n"
               "   <header location=\"global\">%5</header>\n"
               "  </customwidget>\n"
               " </customwidgets>\n"
               "</ui>\n")
        .arg(description_.className, description_.defaultName)
        .arg(description_.size.width())
        .arg(description_.size.height())
        .arg(description_.includeFile);
}
