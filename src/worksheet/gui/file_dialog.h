#pragma once

#include <QDialog>
#include <QString>

#include "common/gui/design_scale.h"
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the Open WorkSheet and Save As dialogs share: the name field, our own
// file list, directory list, drive and filter controls, OK and Cancel. Both
// are modeless; they close (are hidden) when they stop being the active
// window, except while one of their own handlers runs (and shows a box).
class FileDialog : public QDialog {
    Q_OBJECT
public:
    static const char* const filterText;

    QString directory() const { return directory_; }
    // Shows the directory and makes it the current one; false when it cannot be entered.
    bool setDirectory(const QString& path);
    // The name resolved against the directory shown, when it is chosen.
    std::string resolve(const QString& name) const;

protected:
    FileDialog(const QString& objectName, const QString& caption, QSize client);
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape and the close box act as Cancel.
    void reject() override;

    // Runs a handler through the command boundary; the dialog stays while it runs.
    void runHandler(const std::function<void()>& handler);
    // Closes on OK or Cancel; hideDialog alone when another window took the activation.
    void closeDialog();
    void hideDialog();
    virtual void ok() = 0;
    virtual void fileDoubleClicked() {}

    QLineEdit* edit() const { return edit_; }
    // The mask of the chosen filter ("*.txt", "*.*").
    QString mask() const;

private:
    void buildControls(QSize client);
    void fillDirectories();
    void fillFiles();

    QLineEdit* edit_;
    QListWidget* files_;
    QLabel* directoryLabel_;
    QListWidget* directories_;
    QComboBox* drives_;
    QComboBox* filters_;
    QPushButton* ok_;
    QPushButton* cancel_;
    DesignPlaces places_;
    QString directory_;
    bool handlerRunning_ = false;
};
