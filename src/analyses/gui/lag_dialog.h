#pragma once

#include "analyses/lag_fields.h"
#include "common/gui/analysis_dialog.h"

class QLineEdit;

// A picker dialog with the From Lag and To Lag fields (Label3 and Edit1 with
// SpinButton1, Label4 and Edit2 with SpinButton2) under its lists: the
// autocorrelation, the autocorrelation test, the cross-correlation and the
// two partial autocorrelations.
class LagDialog : public AnalysisDialog {
    Q_OBJECT
public:
    // Whether From Lag takes part in the tab order.
    enum class FromLagTab { Skipped, Included };

    LagDialog(const PickerVariant& variant, LagSign sign, FromLagTab fromTab, Workbench& bench,
              QWidget* parent = nullptr, LagDown down = LagDown::RealValue);

    QLineEdit* fromLagEdit() const { return fromLag_; }
    QLineEdit* toLagEdit() const { return toLag_; }

protected:
    std::string fromLagText() const { return textOf(fromLag_); }
    std::string toLagText() const { return textOf(toLag_); }

private:
    QLineEdit* fromLag_;
    QLineEdit* toLag_;
};
