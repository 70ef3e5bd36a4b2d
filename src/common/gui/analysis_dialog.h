#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "common/gui/design_scale.h"
#include "common/picker_lists.h"
#include "common/spin_step.h"
#include "common/workbench.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SpinButton;

// The base of every analysis dialog: the variable picker of its variant
// (Label1 "Available" over ListBox1, Label2 "Selected" over ListBox2, ">>",
// "<<", OK, Cancel at their standard places), the closing rules, and helpers
// that place the dialog's own fields. A dialog derives, adds its fields in
// its constructor and implements runAnalysis(), which OK runs through the
// command boundary. Each command makes a new instance; a closed dialog is
// only hidden.
class AnalysisDialog : public QDialog {
    Q_OBJECT
public:
    AnalysisDialog(const PickerVariant& variant, Workbench& bench, QWidget* parent = nullptr);

    const PickerVariant& variant() const { return variant_; }
    QListWidget* availableList() const { return available_; }
    QListWidget* selectedList() const { return selected_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The Selected entries in their order.
    std::vector<std::string> selectedKeys() const;
    // The multistep pre-fill of a step's dialog.
    void prefill(const std::vector<std::string>& keys);

    // ">>" and "<<" (the lists' double-clicks do the same).
    void moveToSelected();
    void moveToAvailable();
    // Hides the dialog; it is never deleted while a handler of it runs.
    void closeDialog();
    // Where a control of these design pixels goes: scaled, right of a
    // widened picker list moved along.
    QRect designPlace(const QRect& design) const { return places_.place(design); }

protected:
    // The analysis of OK, reading the dialog's fields into its input struct.
    virtual void runAnalysis() = 0;
    Workbench& bench() const { return bench_; }
    // The bench and this dialog's close, for the analysis.
    AnalysisRun analysisRun();

    // Field helpers; geometry in the form's design pixels, placed scaled
    // (designPlace). The edit's accessible name is the label's caption
    // without "&" and a trailing ":".
    QLineEdit* addEdit(const QString& labelName, const QString& caption, const QString& editName,
                       const QString& text, const QRect& labelRect, const QRect& editRect);
    // A label of its own, no edit's buddy.
    QLabel* addLabel(const QString& name, const QString& caption, const QRect& rect);
    // Steps the edit by the rule; invalid texts show their message.
    SpinButton* addSpinButton(const QString& name, QLineEdit* edit, SpinStep step, const QRect& rect);
    QCheckBox* addCheckBox(const QString& name, const QString& caption, bool checked, const QRect& rect);
    // A captioned group of radio buttons; the group's ids are the item indices.
    QButtonGroup* addRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                                int chosen, const QRect& rect);
    void placeOkCancel(const QPoint& okTopLeft);
    void setClientSize(int width, int height);

    // The field's text as the analyses take it.
    static std::string textOf(const QLineEdit* edit);

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

public slots:
    void reject() override;

private:
    PickerLists lists() const;
    void showLists(const PickerLists& lists);
    void closeOnDeactivation();

    const PickerVariant& variant_;
    Workbench& bench_;
    DesignPlaces places_;
    QListWidget* available_;
    QListWidget* selected_;
    QPushButton* toSelected_;
    QPushButton* toAvailable_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool placed_ = false;
};
