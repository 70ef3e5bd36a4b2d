/*
 * Fills the graph toolbars of the main frame from static tables and builds the Fonts popup of each
 * list of graph windows. A button or menu item is bound to a kind, not to a window: on a click,
 * onActiveChart() looks up the active window of that kind and runs the step on its chart.
 * chartStep() turns a Command into that step once, when the button is made. The Fonts button is
 * the exception, as it opens the popup kept in popups(), whose items then run chart dialogs by the
 * same route.
 */
#include "graphs/gui/graph_toolbars.h"

#include <QAction>
#include <QMenu>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QToolButton>
#include <functional>
#include <map>
#include <optional>

#include "app/gui/main_frame.h"
#include "common/gui/command_guard.h"
#include "common/gui/glyphs.h"
#include "common/gui/shared_printer.h"
#include "graphs/chart_model.h"
#include "graphs/chart_steps.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"

namespace {

// A new command needs a row in commands, a case in chartStep() and a place in rows or
// plotGraphButtons. The tables are searched by value, so the order of the enumerators does not
// matter.
enum class Command {
    Print, Copy, Grid, MoreDecimals, FewerDecimals, ZoomIn, ZoomOut, WiderLine, NarrowerLine,
    Titles, Fonts, Condense, Options, Line, Bar, Area, Spline, View3D, Rotate,
};

struct CommandLook {
    Command command;
    const char* hint;
    Glyph glyph;
};

const CommandLook commands[] = {
    {Command::Print, "Print Graph", Glyph::Print},
    {Command::Copy, "Copy As Bitmap", Glyph::Copy},
    {Command::Grid, "Grid Lines", Glyph::GridLines},
    {Command::MoreDecimals, "Increase Decimal", Glyph::MoreDecimals},
    {Command::FewerDecimals, "Decrease Decimal", Glyph::FewerDecimals},
    {Command::ZoomIn, "Zoom In", Glyph::ZoomIn},
    {Command::ZoomOut, "Zoom Out", Glyph::ZoomOut},
    {Command::WiderLine, "Increase Line Width", Glyph::WiderLine},
    {Command::NarrowerLine, "Decrease Line Width", Glyph::NarrowerLine},
    {Command::Titles, "Titles", Glyph::Titles},
    {Command::Fonts, "Fonts", Glyph::Font},
    {Command::Condense, "Condense", Glyph::Condense},
    {Command::Options, "Options", Glyph::Options},
    {Command::Line, "Line Graph", Glyph::Chart},
    {Command::Bar, "Bar Graph", Glyph::BarChart},
    {Command::Area, "Area Graph", Glyph::AreaChart},
    {Command::Spline, "Spline", Glyph::SplineChart},
    {Command::View3D, "3 D", Glyph::View3D},
    {Command::Rotate, "Rotate", Glyph::Rotate},
};

const CommandLook& lookOf(Command command)
{
    for (const CommandLook& look : commands)
        if (look.command == command)
            return look;
    // A command without a row in the table gets the look of the first one, Print, so a forgotten
    // row shows as a wrong icon and hint.
    return commands[0];
}

// One panel's buttons after New WorkSheet and Open: name and left position
// per command, a null name where the panel has no such button.
struct GraphPanel {
    const char* panel;
    GraphKind kind;
    int lowTop;  // top of the last four buttons
};

// The order is a key: entry i belongs to perPanel[i] of each row below. Panel1, for example, is
// entry 5, so its Print button is SpeedButton105. Moving an entry here means moving that column in
// every row.
const GraphPanel panels[] = {
    {"RGTools", GraphKind::Regression, 5},
    {"ACTools", GraphKind::AutoCorrelation, 5},
    {"CCTools", GraphKind::CrossCorrelation, 5},
    {"PACTools", GraphKind::PartialAutoCorrelation, 4},
    {"ACTestTools", GraphKind::AutoCorrelationTest, 4},
    {"Panel1", GraphKind::PartialAutoCorrelationTest, 5},
    {"AmTools", GraphKind::Amplitude, 5},
};

struct Placed {
    // Null in an empty {} entry, which buildGraphToolbars() skips.
    const char* name;
    int left;
};

struct CommandRow {
    Command command;
    Placed perPanel[7];
};

// Positions are written out because they differ by a pixel or two between panels: Condense sits at
// 481, 480 or 479. The line width commands have no button in columns 1 to 3, the ACTools, CCTools
// and PACTools panels.
const CommandRow rows[] = {
    {Command::Print, {{"SpeedButton17", 95}, {"SpeedButton28", 95}, {"SpeedButton39", 95}, {"SpeedButton46", 95},
                      {"SpeedButton55", 95}, {"SpeedButton105", 95}, {"SpeedButton117", 95}}},
    {Command::Copy, {{"SpeedButton18", 155}, {"SpeedButton29", 155}, {"SpeedButton40", 155}, {"SpeedButton47", 155},
                     {"SpeedButton56", 155}, {"SpeedButton106", 155}, {"SpeedButton118", 155}}},
    {Command::Grid, {{"SpeedButton19", 215}, {"SpeedButton30", 215}, {"SpeedButton41", 215}, {"SpeedButton48", 215},
                     {"SpeedButton57", 215}, {"SpeedButton107", 215}, {"SpeedButton119", 215}}},
    {Command::MoreDecimals,
     {{"SpeedButton20", 240}, {"SpeedButton31", 240}, {"SpeedButton42", 240}, {"SpeedButton49", 240},
      {"SpeedButton58", 240}, {"SpeedButton108", 240}, {"SpeedButton120", 240}}},
    {Command::FewerDecimals,
     {{"SpeedButton21", 265}, {"SpeedButton32", 265}, {"SpeedButton43", 265}, {"SpeedButton50", 265},
      {"SpeedButton59", 265}, {"SpeedButton109", 265}, {"SpeedButton121", 265}}},
    {Command::ZoomIn, {{"SpeedButton22", 290}, {"SpeedButton33", 290}, {"SpeedButton44", 290}, {"SpeedButton51", 290},
                       {"SpeedButton60", 290}, {"SpeedButton110", 290}, {"SpeedButton122", 290}}},
    {Command::ZoomOut, {{"SpeedButton23", 315}, {"SpeedButton34", 315}, {"SpeedButton45", 315}, {"SpeedButton52", 315},
                        {"SpeedButton61", 315}, {"SpeedButton111", 315}, {"SpeedButton123", 315}}},
    {Command::WiderLine, {{"SpeedButton24", 340}, {}, {}, {}, {"SpeedButton62", 340}, {"SpeedButton112", 340},
                          {"SpeedButton124", 340}}},
    {Command::NarrowerLine, {{"SpeedButton25", 365}, {}, {}, {}, {"SpeedButton63", 365}, {"SpeedButton113", 365},
                             {"SpeedButton125", 365}}},
    {Command::Titles, {{"SpeedButton148", 431}, {"SpeedButton144", 431}, {"SpeedButton140", 431},
                       {"SpeedButton136", 431}, {"SpeedButton132", 430}, {"SpeedButton128", 430},
                       {"SpeedButton152", 430}}},
    {Command::Fonts, {{"SpeedButton149", 456}, {"SpeedButton145", 456}, {"SpeedButton141", 456},
                      {"SpeedButton137", 456}, {"SpeedButton133", 454}, {"SpeedButton129", 455},
                      {"SpeedButton153", 455}}},
    {Command::Condense, {{"SpeedButton150", 481}, {"SpeedButton146", 481}, {"SpeedButton142", 481},
                         {"SpeedButton138", 480}, {"SpeedButton134", 479}, {"SpeedButton130", 480},
                         {"SpeedButton154", 480}}},
    {Command::Options, {{"SpeedButton102", 506}, {"SpeedButton101", 506}, {"SpeedButton100", 505},
                        {"SpeedButton99", 505}, {"SpeedButton98", 504}, {"SpeedButton114", 505},
                        {"SpeedButton126", 505}}},
};

// The plot graph panel has its own set, so it stays out of rows: chart types, 3D and rotation are
// added, while decimals and line width are absent.
const std::pair<Placed, Command> plotGraphButtons[] = {
    {{"SpeedButton81", 95}, Command::Print},     {{"SpeedButton82", 155}, Command::Copy},
    {{"SpeedButton83", 215}, Command::Line},     {{"SpeedButton84", 240}, Command::Bar},
    {{"SpeedButton85", 265}, Command::Area},     {{"SpeedButton86", 290}, Command::Spline},
    {{"SpeedButton87", 325}, Command::View3D},   {{"SpeedButton88", 350}, Command::Rotate},
    {{"SpeedButton90", 420}, Command::Grid},     {{"SpeedButton96", 455}, Command::ZoomIn},
    {{"SpeedButton97", 480}, Command::ZoomOut},  {{"SpeedButton92", 560}, Command::Titles},
    {{"SpeedButton93", 585}, Command::Fonts},    {{"SpeedButton94", 610}, Command::Condense},
    {{"SpeedButton95", 635}, Command::Options},
};

// The seven items of every Fonts popup and the dialog each opens.
struct PopupItem {
    const char* caption;
    const char* plotName;  // the item's name in PopupMenu1
    // Empty for the separator, which gets a name but no action.
    std::optional<ChartDialog> dialog;
};

const PopupItem popupItems[] = {
    {"&Right Title", "RightTitle1", ChartDialog::RightTitle},
    {"&Left Title", "LeftTitle1", ChartDialog::LeftTitle},
    {"&Top Title", "TopTitle1", ChartDialog::TopTitle},
    {"&Bottom Title", "BottomTitle1", ChartDialog::BottomTitle},
    {"-", "N1", std::nullopt},
    {"&X Legend", "XLegend1", ChartDialog::XLegend},
    {"&Y Legend", "YLegend1", ChartDialog::YLegend},
};

// The popups of the frame that made them last.
std::map<GraphKind, QPointer<QMenu>>& popups()
{
    // The menus belong to their frame. QPointer turns an entry null when that frame is destroyed,
    // so the map may outlive it without a dangling pointer.
    static std::map<GraphKind, QPointer<QMenu>> all;
    return all;
}

// FindActiveWindow on the kind's list, then the step on that window's chart.
void onActiveChart(GraphKind kind, const std::function<void(ChartModel&)>& step)
{
    // With no active window of this kind, the click does nothing.
    if (GraphWindow* window = findActiveGraphWindow(kind))
        step(window->model());
}

// Returns the work for one button as a function of the chart. Fonts yields an empty function,
// which would throw if called; addButton() returns before asking for it.
std::function<void(ChartModel&)> chartStep(Command command, GraphKind kind, QToolButton* button)
{
    switch (command) {
    case Command::Print:
        return [kind](ChartModel& chart) {
            // The regression panel turns the printer to landscape for the rest of the run.
            if (kind == GraphKind::Regression)
                sharedPrinter().setPageOrientation(QPageLayout::Landscape);
            chart.printChart();
        };
    case Command::Copy: return [](ChartModel& chart) { chart.copyBitmap(); };
    case Command::Grid: return stepGridLines;
    case Command::MoreDecimals: return increaseDecimals;
    case Command::FewerDecimals: return decreaseDecimals;
    case Command::ZoomIn: return zoomIn;
    case Command::ZoomOut: return zoomOut;
    case Command::WiderLine: return increaseLineWidth;
    case Command::NarrowerLine: return decreaseLineWidth;
    case Command::Titles: return [](ChartModel& chart) { chart.runDialog(ChartDialog::Titles); };
    case Command::Options: return [](ChartModel& chart) { chart.runDialog(ChartDialog::Options); };
    case Command::Condense:
        return [button](ChartModel& chart) {
            // condense() may return a new hint, and the button then shows it as the tooltip. The
            // accessible name is changed with it so that both tell the same. The captured button
            // is valid here because it is the sender of the click.
            if (auto hint = condense(chart)) {
                button->setToolTip(QString::fromStdString(*hint));
                button->setAccessibleName(QString::fromStdString(*hint));
            }
        };
    case Command::Line: return [](ChartModel& chart) { chart.setChartType(ChartKindCode::Line); };
    case Command::Bar: return [](ChartModel& chart) { chart.setChartType(ChartKindCode::Bar); };
    case Command::Area: return [](ChartModel& chart) { chart.setChartType(ChartKindCode::Area); };
    case Command::Spline: return [](ChartModel& chart) { chart.setChartType(ChartKindCode::Spline); };
    case Command::View3D: return toggle3D;
    case Command::Rotate: return rotate;
    case Command::Fonts: break;
    }
    return {};
}

void addButton(MainFrame& frame, const char* panel, GraphKind kind, Placed placed, int top, Command command)
{
    const CommandLook& look = lookOf(command);
    // The last argument, the handler, stays empty: the Condense step needs the button pointer,
    // which exists only after this call, so the click is connected further down.
    QToolButton* button = frame.addSpeedButton(panel, placed.name, placed.left, look.hint, glyphIcon(look.glyph), {});
    if (!button)
        return;
    // addSpeedButton() was given just the left position; the top differs between panels and is set
    // here.
    button->move(placed.left, top);
    if (command == Command::Fonts) {
        // Drops the kind's popup below the button, wherever the frame is.
        QObject::connect(button, &QToolButton::clicked, button, [button, kind] {
            // The popup is looked up at the click, not when the button is made, so a popup
            // registered later is the one that opens.
            if (QMenu* popup = fontsPopup(kind))
                popup->popup(button->mapToGlobal(QPoint(10, button->height())));
        });
        return;
    }
    auto step = chartStep(command, kind, button);
    // The lambda holds copies of kind and step, since it runs long after addButton() has returned.
    // The button as context ends the connection with it.
    QObject::connect(button, &QToolButton::clicked, button,
                     [kind, step] { runCommand([&] { onActiveChart(kind, step); }); });
}

void buildPopup(MainFrame& frame, GraphKind kind)
{
    const GraphKindInfo& info = graphKindInfo(kind);
    auto* popup = new QMenu(&frame);
    QString name = QString::fromUtf8(info.fontsPopup.data(), static_cast<int>(info.fontsPopup.size()));
    popup->setObjectName(name);
    int menuNumber = name.mid(QString("PopupMenu").size()).toInt();
    // Item names run on from menu to menu, seven to each: PopupMenu2 starts from 0 and names
    // MenuItem1 to MenuItem7, PopupMenu3 starts from 7 and names MenuItem8 to MenuItem14. The
    // separator uses up a number too, so adding an entry to popupItems shifts the names unless the
    // 7 changes with it. PopupMenu1 ignores the number and takes plotName.
    int itemNumber = (menuNumber - 2) * 7;
    for (const PopupItem& item : popupItems) {
        QAction* action = item.dialog ? popup->addAction(item.caption) : popup->addSeparator();
        ++itemNumber;
        action->setObjectName(menuNumber == 1 ? QString(item.plotName) : QString("MenuItem%1").arg(itemNumber));
        if (item.dialog)
            QObject::connect(action, &QAction::triggered, popup, [kind, dialog = *item.dialog] {
                runCommand([&] { onActiveChart(kind, [dialog](ChartModel& chart) { chart.runDialog(dialog); }); });
            });
    }
    // Replaces the entry of an earlier frame; that frame still owns its old menu.
    popups()[kind] = popup;
}

}  // namespace

void buildGraphToolbars(MainFrame& frame)
{
    for (GraphKind kind : graphListKinds)
        buildPopup(frame, kind);
    // The 7 is the length of panels and of perPanel, and the three have to change together.
    for (int column = 0; column < 7; ++column) {
        const GraphPanel& panel = panels[column];
        for (const CommandRow& row : rows) {
            const Placed& placed = row.perPanel[column];
            if (!placed.name)
                continue;
            // These four sit at the panel's own height: on PACTools, Titles is at top 4 while
            // Print is at 5.
            bool low = row.command == Command::Titles || row.command == Command::Fonts ||
                       row.command == Command::Condense || row.command == Command::Options;
            addButton(frame, panel.panel, panel.kind, placed, low ? panel.lowTop : 5, row.command);
        }
    }
    for (const auto& [placed, command] : plotGraphButtons)
        addButton(frame, "GRTools", GraphKind::PlotGraph, placed, 5, command);
}

QMenu* fontsPopup(GraphKind kind)
{
    // Popups are stored by list kind, so a spectral density graph gets the autocorrelation popup.
    // find() avoids adding an empty entry for an unknown kind. The result is null before the
    // popups are built and again after their frame is gone, so callers have to test it.
    auto found = popups().find(graphKindInfo(kind).listKind);
    return found == popups().end() ? nullptr : found->second;
}
