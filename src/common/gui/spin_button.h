#pragma once

#include <QWidget>

class QToolButton;

// Two small arrow buttons stacked, the up one above: steps the edit beside it.
// The arrows carry the accessible names "<caption> up" and "<caption> down".
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton* up_;
    QToolButton* down_;
};
