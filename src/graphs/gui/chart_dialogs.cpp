/*
 * Builds the chart's modal dialogs and copies their fields back into the ChartModel.
 * runChartDialog picks a function by the ChartDialog value; that function fills a FormDialog from
 * the chart, runs it and returns without touching the chart unless OK was chosen. The widgets
 * belong to the FormDialog, a local of that function, so their values are read before it goes out
 * of scope. FontFields adds the same group of font rows to the dialogs that edit a font.
 */
#include "graphs/gui/chart_dialogs.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "common/numbers.h"
#include "graphs/gui/chart_painter.h"

namespace {

struct TypeChoice {
    ChartKindCode code;
    const char* name;
};
// The rows may be reordered freely: the code travels as the combo box item's data, not as its
// index.
const TypeChoice typeChoices[] = {
    {ChartKindCode::Mixed, "Lines and Bars"}, {ChartKindCode::Line, "Line"}, {ChartKindCode::Bar, "Bar"},
    {ChartKindCode::Spline, "Spline"},        {ChartKindCode::Area, "Area"},
};

// The index is the grid value itself, so the order matters: bit 1 means horizontal lines, bit 2
// vertical ones, and 3 is both.
const char* const gridChoices[] = {"None", "Horizontal", "Vertical", "Both"};

struct TitleChoice {
    ChartDialog dialog;
    ChartTitle title;
    const char* caption;
};
// In the order of ChartTitle, so a title finds its row by its number.
constexpr TitleChoice titleChoices[chartTitleCount] = {
    {ChartDialog::LeftTitle, ChartTitle::Left, "Left Title"},
    {ChartDialog::RightTitle, ChartTitle::Right, "Right Title"},
    {ChartDialog::TopTitle, ChartTitle::Top, "Top Title"},
    {ChartDialog::BottomTitle, ChartTitle::Bottom, "Bottom Title"},
};

constexpr bool inTitleOrder()
{
    for (int i = 0; i < chartTitleCount; ++i)
        if (titleChoices[i].title != static_cast<ChartTitle>(i))
            return false;
    return true;
}
// Reordering titleChoices or ChartTitle alone stops the build here, instead of letting titleChoice
// return another title's row.
static_assert(inTitleOrder());

const TitleChoice& titleChoice(ChartTitle title)
{
    return titleChoices[static_cast<int>(title)];
}

// A title's field, wide enough for 40 characters (a variable's whole key)
// and for the title it holds.
QLineEdit* titleEdit(const std::string& text)
{
    auto* edit = new QLineEdit(QString::fromStdString(text));
    const QFontMetrics metrics = edit->fontMetrics();
    // With an average character of 7 pixels the minimum is 280 + 12 = 292; a held title 350 pixels
    // wide raises it to 362.
    edit->setMinimumWidth(std::max(40 * metrics.averageCharWidth(), metrics.horizontalAdvance(edit->text())) + 12);
    return edit;
}

// A modal dialog with a form and OK / Cancel.
class FormDialog {
public:
    FormDialog(QWidget* parent, const QString& caption, const QString& name) : dialog(parent)
    {
        dialog.setWindowTitle(caption);
        dialog.setObjectName(name);
        // The form sits above the place where run later appends the buttons.
        auto* layout = new QVBoxLayout(&dialog);
        form = new QFormLayout;
        layout->addLayout(form);
    }

    template <typename W>
    W* add(const QString& label, W* widget, const QString& name)
    {
        // Adding the row to the form makes the dialog the parent of the widget and its label, so
        // nobody deletes them by hand. The pointer comes back with its own type for reading the
        // value later.
        widget->setObjectName(name);
        widget->setAccessibleName(label);
        auto* text = new QLabel(label + ":");
        text->setBuddy(widget);
        form->addRow(text, widget);
        return widget;
    }

    QSpinBox* spin(const QString& label, const QString& name, int lo, int hi, int value)
    {
        auto* box = add(label, new QSpinBox, name);
        // The range has to come first: a new spin box accepts 0 to 99 and would cut a value of 200
        // to 99. A value outside the given range shows as the nearer limit.
        box->setRange(lo, hi);
        box->setValue(std::clamp(value, lo, hi));
        return box;
    }

    // Blocks until the dialog closes and returns true for OK. Call it once, after the last field
    // has been added, since it appends the buttons itself.
    bool run()
    {
        addButtons();
        // The keyboard starts in the first text and typing replaces it, as
        // in the other dialogs; set before the show, not left to the
        // activation, which may come late.
        if (QLayoutItem* first = form->itemAt(0, QFormLayout::FieldRole))
            if (auto* edit = qobject_cast<QLineEdit*>(first->widget())) {
                // Applies only when the first row holds a line edit; a form that starts with a
                // combo or spin box gets no preselected text.
                edit->setFocus();
                edit->selectAll();
            }
        return dialog.exec() == QDialog::Accepted;
    }

    QDialog dialog;
    QFormLayout* form = nullptr;

private:
    // Made after the fields, so they come first in the tab order and the
    // first field has the keyboard when the dialog opens.
    void addButtons()
    {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
        buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        dialog.layout()->addWidget(buttons);
    }
};

// Font fields; writes back only what the user changed.
class FontFields {
public:
    FontFields(FormDialog& form, const ChartFont& font) : initial_(font)
    {
        family_ = form.add("Font", new QFontComboBox, "FontBox");
        if (!font.family.empty())
            family_->setCurrentFont(QFont(QString::fromStdString(font.family)));
        familyText_ = family_->currentFont().family();
        size_ = form.spin("Size", "SizeBox", 0, 96, font.pointSize);
        // The special text replaces the lowest value, so size 0 reads "Default"; chartQFont then
        // uses the default pixel size its caller passes.
        size_->setSpecialValueText("Default");
        bold_ = form.add("Bold", new QCheckBox, "BoldBox");
        bold_->setChecked(font.bold);
        italic_ = form.add("Italic", new QCheckBox, "ItalicBox");
        italic_->setChecked(font.italic);
    }

    ChartFont result() const
    {
        // Starts from the font as it was, so an untouched family keeps its stored name, even an
        // empty one. Size, bold and italic can be copied straight back, because their fields show
        // the stored settings.
        ChartFont font = initial_;
        if (family_->currentFont().family() != familyText_)
            font.family = family_->currentFont().family().toStdString();
        font.pointSize = size_->value();
        font.bold = bold_->isChecked();
        font.italic = italic_->isChecked();
        return font;
    }

private:
    ChartFont initial_;
    QString familyText_;
    QFontComboBox* family_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
};

void optionsDialog(QWidget* parent, ChartModel& chart)
{
    FormDialog form(parent, "Chart Options", "ChartOptions");
    auto* type = form.add("Type", new QComboBox, "TypeBox");
    for (const TypeChoice& choice : typeChoices) {
        type->addItem(choice.name, static_cast<int>(choice.code));
        // The item just added is the last one, hence count() - 1.
        if (choice.code == chart.chartType())
            type->setCurrentIndex(type->count() - 1);
    }
    auto* threeD = form.add("3-D View", new QCheckBox, "View3DBox");
    threeD->setChecked(chart.chart3D());
    auto* grid = form.add("Grid Lines", new QComboBox, "GridBox");
    for (const char* name : gridChoices)
        grid->addItem(name);
    // Two bits hold the choice; the rest of the grid value is masked off here and put back on OK.
    grid->setCurrentIndex(chart.grid() & 3);
    auto* decimals = form.spin("Decimals", "DecimalsBox", -32768, 32767, chart.decimals());
    auto* width = form.spin("Line Width", "LineWidthBox", -32768, 32767, chart.lineWidth());
    auto* gap = form.spin("Gap", "GapBox", -32768, 32767, chart.fixedGap());
    // The value axis is rescaled here; an empty field leaves that end automatic.
    auto boundEdit = [&](const char* label, const char* name, int element) {
        // A missing bound gives an empty field, which OK turns into a missing bound again. Element
        // 0 is the lower end of the axis and 1 the upper.
        const std::optional<float> bound = chart.axisBound(element);
        return form.add(label, new QLineEdit(bound ? QString::fromStdString(formatGeneral(*bound)) : QString()), name);
    };
    QLineEdit* minimum = boundEdit("Minimum", "MinimumEdit", 0);
    QLineEdit* maximum = boundEdit("Maximum", "MaximumEdit", 1);
    // A chart without series still gets the valid range 0 to 0.
    auto* series = form.spin("Series", "SeriesBox", 0, std::max(0, chart.seriesCount() - 1), 0);
    auto* colour = form.add("Colour", new QPushButton("Colour..."), "ColourButton");
    // Picked colours wait here by series number, so several series can be recoloured in one go and
    // Cancel drops them all.
    std::map<int, QColor> colours;
    // The lambda refers to locals of this function, which holds because the dialog is modal and
    // closes before they go.
    QObject::connect(colour, &QPushButton::clicked, &form.dialog, [&] {
        int s = series->value();
        // A colour picked earlier in this dialog goes before the chart's own.
        QColor start = colours.count(s) ? colours[s] : seriesColour(chart, s);
        QColor chosen = QColorDialog::getColor(start, &form.dialog, "Series Colour");
        // Cancelling the colour dialog returns an invalid colour, which leaves the series as it
        // was.
        if (chosen.isValid())
            colours[s] = chosen;
    });
    if (!form.run())
        return;
    chart.setChartType(type->currentData().toInt());
    chart.setChart3D(threeD->isChecked());
    // Higher bits survive: a grid value of 6 shows "Vertical", and choosing "Both" stores 4 | 3 =
    // 7.
    chart.setGrid((chart.grid() & ~3) | grid->currentIndex());
    chart.setDecimals(decimals->value());
    chart.setLineWidth(width->value());
    chart.setFixedGap(gap->value());
    for (auto [edit, element] : {std::pair{minimum, 0}, std::pair{maximum, 1}}) {
        // An empty field makes the end automatic, a plain number fixes it, and other text leaves
        // the bound unchanged.
        const std::string text = edit->text().trimmed().toStdString();
        if (text.empty())
            chart.clearAxisBound(element);
        else if (isPlainNumber(text))
            chart.setAxisBound(element, plainValue(text));
    }
    for (const auto& [s, c] : colours)
        chart.setSeriesColor(s, c.rgb() & 0xFFFFFF);
}

void titlesDialog(QWidget* parent, ChartModel& chart)
{
    FormDialog form(parent, "Titles", "ChartTitles");
    std::vector<std::pair<ChartTitle, QLineEdit*>> edits;
    // This is the order of the rows on screen, which differs from the order of ChartTitle; each
    // edit is therefore stored with its title.
    for (ChartTitle title : {ChartTitle::Top, ChartTitle::Left, ChartTitle::Right, ChartTitle::Bottom}) {
        const char* caption = titleChoice(title).caption;
        // The object name is the caption without its blank: "Left Title" gives "LeftTitleEdit".
        auto* edit = form.add(caption, titleEdit(chart.titleText(title)),
                              QString(caption).remove(' ') + "Edit");
        edits.emplace_back(title, edit);
    }
    if (!form.run())
        return;
    for (auto& [title, edit] : edits)
        chart.setTitleText(title, edit->text().toStdString());
}

void titleDialog(QWidget* parent, ChartModel& chart, const TitleChoice& choice)
{
    FormDialog form(parent, choice.caption, QString(choice.caption).remove(' ') + "Dialog");
    auto* text = form.add("Text", titleEdit(chart.titleText(choice.title)), "TextEdit");
    // Added after the text field, so that run finds the text first and selects it.
    FontFields font(form, chart.titleFont(choice.title));
    if (!form.run())
        return;
    chart.setTitleText(choice.title, text->text().toStdString());
    chart.setTitleFont(choice.title, font.result());
}

void legendDialog(QWidget* parent, ChartModel& chart, bool xLegend)
{
    QString caption = xLegend ? "X Legend" : "Y Legend";
    FormDialog form(parent, caption, QString(caption).remove(' ') + "Dialog");
    FontFields font(form, xLegend ? chart.xLegendFont() : chart.yLegendFont());
    if (!form.run())
        return;
    if (xLegend)
        chart.setXLegendFont(font.result());
    else
        chart.setYLegendFont(font.result());
}

void rotateDialog(QWidget* parent, ChartModel& chart)
{
    FormDialog form(parent, "Rotate", "RotateDialog");
    // Elevation is the chart's X angle and turn its Y angle; setRotation takes them in that order.
    auto* elevation = form.spin("Elevation", "ElevationBox", 0, 90, chart.angleX());
    auto* turn = form.spin("Turn", "TurnBox", 0, 90, chart.angleY());
    if (!form.run())
        return;
    chart.setRotation(elevation->value(), turn->value());
}

}  // namespace

void runChartDialog(QWidget* parent, ChartModel& chart, ChartDialog dialog)
{
    switch (dialog) {
    case ChartDialog::Options: optionsDialog(parent, chart); return;
    case ChartDialog::Titles: titlesDialog(parent, chart); return;
    case ChartDialog::XLegend: legendDialog(parent, chart, true); return;
    case ChartDialog::YLegend: legendDialog(parent, chart, false); return;
    case ChartDialog::Rotate: rotateDialog(parent, chart); return;
    case ChartDialog::LeftTitle:
    case ChartDialog::RightTitle:
    case ChartDialog::TopTitle:
    case ChartDialog::BottomTitle:
        // The dialog values in the table are distinct, so one row matches and one dialog opens.
        for (const TitleChoice& choice : titleChoices)
            if (choice.dialog == dialog)
                titleDialog(parent, chart, choice);
        return;
    }
}
