/*
 * Builds the two lag fields, whose spin buttons share one sign rule and one Down rule; the derived
 * dialogs read the texts and start the run.
 */
#include "analyses/gui/lag_dialog.h"

#include <QLineEdit>

LagDialog::LagDialog(const PickerVariant& variant, LagSign sign, FromLagTab fromTab, Workbench& bench,
                     QWidget* parent, LagDown down)
    : AnalysisDialog(variant, bench, parent)
{
    // From Lag starts at the smallest lag the field takes.
    const QString firstLag = sign == LagSign::Positive ? "1" : "0";
    fromLag_ = addEdit("Label3", "From Lag", "Edit1", firstLag, {25, 165, 60, 16}, {25, 183, 60, 22});
    addSpinButton("SpinButton1", fromLag_, lagSpinStep("From Lag", sign, down), {86, 183, 16, 22});
    toLag_ = addEdit("Label4", "To Lag", "Edit2", "30", {250, 165, 60, 16}, {250, 183, 60, 22});
    addSpinButton("SpinButton2", toLag_, lagSpinStep("To Lag", sign, down), {311, 183, 16, 22});
    // Tab passes the field by, yet a mouse click can still focus it for editing.
    if (fromTab == FromLagTab::Skipped)
        fromLag_->setFocusPolicy(Qt::ClickFocus);
    setClientSize(470, 225);
}
