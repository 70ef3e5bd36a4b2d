#pragma once

#include <QWidget>

// The "About" box: product name, a subtitle and the authors, and OK,
// which closes this box alone.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
