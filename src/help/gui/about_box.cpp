/*
 * Builds a fixed-size window from a framed text panel and an OK button, with positions given in
 * design units and scaled. Each time it is shown, it centres itself on the primary screen and puts
 * the focus on OK.
 */
#include "help/gui/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/gui/design_scale.h"

namespace {

struct LabelText {
    const char* objectName;
    const char* text;
    int top;
};

// Subtitle and author labels; the authors are named as a group.
const LabelText panelLabels[] = {
    {"Subtitle", "A model validation workbench", 40},
    {"Author1", "Written by", 72},
    {"Author2", "the Quorvel developers", 92},
    {"Author3", "for system-dynamics modellers", 112},
};

// The parent owns the label, so callers need not delete it. Plain text format keeps Qt from
// reading the text as markup.
QLabel* makeLabel(QWidget* parent, const char* name, const char* text, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(scaledRect({8, top, 249, 18}));
    return label;
}

}  // namespace

// The window flag keeps the box a top-level window even when it has a parent.
AboutBox::AboutBox(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("AboutBox");
    setWindowTitle("About");
    setFixedSize(scaledSize({276, 179}));

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    // A lowered outer and a raised inner bevel.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);
    panel->setGeometry(scaledRect({6, 7, 265, 138}));

    auto* product = makeLabel(panel, "ProductName", "Quorvel ", 10);
    QFont productFont("MS Sans Serif");
    productFont.setPixelSize(16);
    product->setFont(productFont);
    product->setStyleSheet("color: black");
    // Replaces the helper's 18-unit height with 24 to make room for the larger font.
    product->setGeometry(scaledRect({8, 10, 249, 24}));
    for (const auto& label : panelLabels)
        makeLabel(panel, label.objectName, label.text, label.top);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    ok->setObjectName("OKButton");
    QFont bold = ok->font();
    bold.setBold(true);
    bold.setPointSize(8);
    ok->setFont(bold);
    ok->setGeometry(scaledRect({101, 146, 77, 27}));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    setFocusProxy(ok);
}

void AboutBox::showEvent(QShowEvent* event)
{
    // Subtracting the box's own centre turns the screen's centre into a top-left corner: a 276 by
    // 179 box in a 1920 by 1040 area at the origin moves to (822, 430). Without a screen it stays
    // put.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
    // The lookup depends on the object name given in the constructor; renaming the button there
    // would make this pointer null.
    findChild<QPushButton*>("OKButton")->setFocus();
}
