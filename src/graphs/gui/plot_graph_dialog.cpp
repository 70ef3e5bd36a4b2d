/*
 * Builds a picker dialog with four number fields, each an edit with a spin button, and turns OK
 * into a filled chart window. An arrow click passes the field's text through that field's step
 * function, while OK sends all four texts and the selected keys to the planner.
 */
#include "graphs/gui/plot_graph_dialog.h"

#include <QLabel>
#include <QLineEdit>

#include "common/gui/command_guard.h"
#include "common/gui/spin_button.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"

PlotGraphDialog::PlotGraphDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TGraphD"), bench, parent),
      fromRow_(addNumberField(1, "From Row", "1", &stepPlotFromRow, {25, 160})),
      toRow_(addNumberField(2, "To Row", "100", &stepPlotToRow, {25, 205})),
      dt_(addNumberField(3, "dt:", "1", &stepPlotDt, {110, 160})),
      initialTime_(addNumberField(4, "Initial Time:", "1", &stepPlotInitialTime, {110, 205}))
{
    fromRow_.edit->setFocusPolicy(Qt::ClickFocus);
    // Hidden fields are still read by fields(), so their starting texts reach the plan: with both
    // at 1, the points lie at times 1, 2, 3 and so on.
    for (const NumberField& hidden : {dt_, initialTime_}) {
        hidden.edit->setFocusPolicy(Qt::ClickFocus);
        hidden.label->hide();
        hidden.edit->hide();
        hidden.spin->hide();
    }
    placeOkCancel({250, 165});
    setClientSize(391, 262);
}

// Label<index + 2>, Edit<index> and SpinButton<index>, as the form names them.
PlotGraphDialog::NumberField PlotGraphDialog::addNumberField(int index, const QString& caption, const QString& text,
                                                             Step step, const QPoint& at)
{
    // Index 1 gives Label3, Edit1 and SpinButton1. The label's name is kept because the label is
    // fetched by it at the end.
    const QString labelName = QString("Label%1").arg(index + 2);
    QLineEdit* edit = addEdit(labelName, caption, QString("Edit%1").arg(index), text, {at.x(), at.y(), 80, 16},
                              {at.x(), at.y() + 18, 57, 22});
    auto* spin = new SpinButton(QString("SpinButton%1").arg(index), edit->accessibleName(), this);
    spin->setGeometry(designPlace({at.x() + 58, at.y() + 18, 16, 22}));
    // Captures by value, since the clicks arrive after this function has returned. A step without
    // a result leaves the text alone.
    const auto stepEdit = [edit, step](bool up) {
        runCommand([&] {
            if (const auto next = step(textOf(edit), up))
                edit->setText(QString::fromStdString(*next));
        });
    };
    connect(spin, &SpinButton::upClicked, this, [stepEdit] { stepEdit(true); });
    connect(spin, &SpinButton::downClicked, this, [stepEdit] { stepEdit(false); });
    return {findChild<QLabel*>(labelName), edit, spin};
}

PlotGraphFields PlotGraphDialog::fields() const
{
    return {textOf(fromRow_.edit), textOf(toRow_.edit), textOf(dt_.edit), textOf(initialTime_.edit)};
}

// Everything is converted before the window is made; the window then takes
// the activation, and the dialog closes last.
void PlotGraphDialog::runAnalysis()
{
    // Without a plan the dialog stays open, so the entries can be corrected.
    const std::optional<PlotGraphPlan> plan = planPlotGraph({fields(), selectedKeys()}, bench());
    if (!plan)
        return;
    GraphWindow* window = createGRGraph();
    // The popup starts with 1 and 1; it needs the plan's values to agree with the chart's labels.
    inspectionPopup(*window).setTimeAxis(plan->initialTime, plan->dt);
    fillPlotChart(*plan, graphChart(*window));
    showGraphWindow(*window);
    closeDialog();
}
