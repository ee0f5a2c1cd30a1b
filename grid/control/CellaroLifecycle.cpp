// Creating the control (constituents, shared objects, event wiring), laying
// it out, starting it as a freshly placed control, and taking it apart.
#include "CellaroPrivate.h"

#include <ControlHost/EventRaising.h>
#include <ControlHost/FontMapping.h>
#include <ControlHost/Twips.h>

#include <QMetaMethod>
#include <QResizeEvent>

using ControlHost::PixelsFromTwips;

using ControlHost::EventRaiser;

namespace {
// A freshly placed control measures 4800 x 3600 twips.
constexpr int FreshWidthTwips = 4800;
constexpr int FreshHeightTwips = 3600;
}  // namespace

Cellaro::Cellaro(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {
    ControlHost::InstallFontSubstitutions();
    FlexGrid* grid = d->MSFlexGrid1;
    CellEditor* editor = d->Text1;
    Private* p = d.get();
    const auto direct = Qt::DirectConnection;

    // The widget's events. A host's handler runs through ControlHost::RaiseEvent:
    // whatever it throws ends that handler, never the widget's action.
    connect(grid, &FlexGrid::Click, this, EventRaiser(this, &Cellaro::Click), direct);
    connect(grid, &FlexGrid::DblClick, this, EventRaiser(this, &Cellaro::DblClick), direct);
    connect(grid, &FlexGrid::KeyDown, this, EventRaiser(this, &Cellaro::KeyDown), direct);
    connect(grid, &FlexGrid::KeyPress, this, EventRaiser(this, &Cellaro::KeyPress), direct);
    connect(grid, &FlexGrid::KeyUp, this, EventRaiser(this, &Cellaro::KeyUp), direct);
    connect(grid, &FlexGrid::MouseDown, this,
            [p](qint16& Button, qint16& Shift, float& X, float& Y) { p->OnGridMouseDown(Button, Shift, X, Y); }, direct);
    connect(grid, &FlexGrid::MouseMove, this, EventRaiser(this, &Cellaro::MouseMove), direct);
    connect(grid, &FlexGrid::MouseUp, this, EventRaiser(this, &Cellaro::MouseUp), direct);
    connect(grid, &FlexGrid::RowColChange, this, [p] { p->OnGridRowColChange(); }, direct);
    // EnterCell, LeaveCell and SelChange come with every move of the current
    // cell; they are handed on once the host listens (connectNotify), so that
    // a host that does not pays nothing for them.
    connect(grid, &FlexGrid::Compare, this, EventRaiser(this, &Cellaro::Compare), direct);
    connect(grid, &FlexGrid::Scroll, this, [p] { p->OnGridScroll(); }, direct);
    connect(grid, &FlexGrid::GotFocus, this, [p] { p->OnGridGotFocus(); }, direct);

    // The editor's events.
    editor->setChangeHandler([p] { p->OnEditorChange(); });
    connect(editor, &CellEditor::Click, this, EventRaiser(this, &Cellaro::Click), direct);
    connect(editor, &CellEditor::DblClick, this, EventRaiser(this, &Cellaro::DblClick), direct);
    connect(editor, &CellEditor::KeyDown, this, [p](qint16& KeyCode, qint16& Shift) { p->OnEditorKeyDown(KeyCode, Shift); },
            direct);
    connect(editor, &CellEditor::KeyPress, this, [p](qint16& KeyAscii) { p->OnEditorKeyPress(KeyAscii); }, direct);
    connect(editor, &CellEditor::KeyUp, this, EventRaiser(this, &Cellaro::KeyUp), direct);
    connect(editor, &CellEditor::MouseDown, this,
            [p](qint16& Button, qint16& Shift, float& X, float& Y) {
                p->OnEditorMouse(&Cellaro::MouseDown, Button, Shift, X, Y);
            },
            direct);
    connect(editor, &CellEditor::MouseMove, this,
            [p](qint16& Button, qint16& Shift, float& X, float& Y) {
                p->OnEditorMouse(&Cellaro::MouseMove, Button, Shift, X, Y);
            },
            direct);
    connect(editor, &CellEditor::MouseUp, this,
            [p](qint16& Button, qint16& Shift, float& X, float& Y) {
                p->OnEditorMouse(&Cellaro::MouseUp, Button, Shift, X, Y);
            },
            direct);

    // Initialisation: the two shared objects, linked to the widget and the
    // editor; the editor hidden.
    d->SelectionObject.reset(new Selection1(*this));
    d->CellsObject.reset(new Cells1(*this));
    editor->hide();

    setFocusProxy(grid);
    resize(PixelsFromTwips(FreshWidthTwips), PixelsFromTwips(FreshHeightTwips));
}

Cellaro::~Cellaro() {
    // The constituents go first, while the state their handlers use exists;
    // nothing they do on the way out reaches the control any more.
    disconnect(d->MSFlexGrid1, nullptr, this, nullptr);
    disconnect(d->Text1, nullptr, this, nullptr);
    d->Text1->setChangeHandler({});
    delete d->Text1;
    delete d->MSFlexGrid1;
}

void Cellaro::connectNotify(const QMetaMethod& signal) {
    // Once for each event: a lambda cannot be a unique connection.
    const auto handOn = [&](void (FlexGrid::*widgetEvent)(), void (Cellaro::*event)(), bool& connected) {
        if (signal != QMetaMethod::fromSignal(event) || connected) return;
        connected = true;
        connect(d->MSFlexGrid1, widgetEvent, this, EventRaiser(this, event), Qt::DirectConnection);
    };
    handOn(&FlexGrid::EnterCell, &Cellaro::EnterCell, d->EnterCellHandedOn);
    handOn(&FlexGrid::LeaveCell, &Cellaro::LeaveCell, d->LeaveCellHandedOn);
    handOn(&FlexGrid::SelChange, &Cellaro::SelChange, d->SelChangeHandedOn);
    QWidget::connectNotify(signal);
}

void Cellaro::resizeEvent(QResizeEvent* event) {
    // The widget fills the control; the editor stays where it is.
    d->MSFlexGrid1->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

QSize Cellaro::sizeHint() const { return {PixelsFromTwips(FreshWidthTwips), PixelsFromTwips(FreshHeightTwips)}; }

void Cellaro::InitProperties() {
    // Nothing to restore: the fields keep the values they were created with,
    // and the widget its own defaults (2 x 2 cells, one fixed row and column).
}
