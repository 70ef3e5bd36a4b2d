#pragma once

#include <optional>
#include <string>

#include "common/gui/analysis_dialog.h"
#include "graphs/plot_graph.h"

class QLabel;
class QLineEdit;
class SpinButton;

// "Plot Graph": plots the chosen variables over a range of rows in a new
// "Graph " window, one series per variable. dt and Initial Time are hidden
// and stay at 1. Losing the activation hides the frame's ETools, then closes.
class PlotGraphDialog : public AnalysisDialog {
    Q_OBJECT
public:
    explicit PlotGraphDialog(Workbench& bench, QWidget* parent = nullptr);

protected:
    void runAnalysis() override;

private:
    using Step = std::optional<std::string> (*)(const std::string& text, bool up);
    struct NumberField {
        QLabel* label;
        QLineEdit* edit;
        SpinButton* spin;
    };
    NumberField addNumberField(int index, const QString& caption, const QString& text, Step step, const QPoint& at);
    PlotGraphFields fields() const;

    NumberField fromRow_;
    NumberField toRow_;
    NumberField dt_;
    NumberField initialTime_;
};
