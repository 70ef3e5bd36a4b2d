#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/command_error.h"

// A refused chart access: a series or point out of range, a write outside the
// data transfer, a value that does not fit a single. It abandons the command
// with the platform error box.
class ChartError : public CommandError {
public:
    using CommandError::CommandError;
};

// The chart's numbered properties.
enum class ChartProperty : int {
    pType = 11,
    DataOpen = 15,
    DataClose = 16,
    PointValue = 17,
    PointXValue = 18,
    AxisBounds = 26,
    Decimals = 31,
    Grid = 35,
    ZoomLevel = 42,
    LineWidth = 43,
    FixedGap = 51,
    RigClkDlg = 54,
    PopupMenuHandle = 55,
    TitleTexts = 63,
    PointLabels = 68,
    CopyBitmap = 83,
    PrintChart = 84,
    ThisSerie = 86,
    ChartType = 87,
    Chart3D = 88,
    PaletteBar = 90,
    ChartDialogs = 108,
};

// ChartType values.
enum class ChartKindCode : int {
    Mixed = 0,  // lines with markers; with three or more series the outer ones are bounds, the inner ones bars
    Line = 1,
    Bar = 2,
    Spline = 3,
    Area = 6,
};

// TitleTexts elements.
enum class ChartTitle : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
constexpr int chartTitleCount = 4;

// ChartDialogs elements: the control's own commands.
enum class ChartDialog : int {
    Options = 12,
    Titles = 35,
    LeftTitle = 39,
    RightTitle = 40,
    TopTitle = 41,
    BottomTitle = 42,
    XLegend = 43,
    YLegend = 44,
    Rotate = 52,
};

// The pType values the openers write.
constexpr std::int32_t chartPTypeValues = 540673;      // regression, amplitude, test graphs
constexpr std::int32_t chartPTypeCorrelation = 573442;  // correlation graphs
constexpr std::int32_t chartPTypePlot = 542721;         // Plot Graph windows

// A font as the chart's dialogs set it; an empty family is the widget's default.
struct ChartFont {
    std::string family;
    int pointSize = 0;  // 0: the default size of that text
    bool bold = false;
    bool italic = false;
    bool operator==(const ChartFont&) const = default;
};

// What shows a model: the widget that draws it, runs its dialogs, prints and
// copies it. The model tells it of every change.
class ChartHost {
public:
    virtual ~ChartHost() = default;
    virtual void chartChanged() = 0;
    virtual void runChartDialog(ChartDialog dialog) = 0;
    virtual void printChart() = 0;
    virtual void copyChartBitmap() = 0;
};

// The chart of one graph window, without any widget.
//
// Fill order: settings and titles; dataOpen(series, points); any mix of
// setThisSerie, setPointValue / pointValue, setPointXValue, setPointLabel;
// dataClose(); then setAxisBound(1, max) and setAxisBound(0, min) where set.
// Values are held as 4-byte singles and read back as such.
class ChartModel {
public:
    // --- Data transfer ------------------------------------------------------
    // Opens a transfer of `series` series by `points` points; the old data
    // goes. Counts are full ints (a series may hold millions of points).
    void dataOpen(int series, int points);
    // The refusal dataOpen gives, for a caller that prepares before opening.
    static void checkTransfer(int series, int points);
    // The numbered form: DataOpen [element] := series + 65536 * points.
    void dataOpenPacked(int element, std::int64_t value);
    // Ends the transfer; the data shows.
    void dataClose();
    bool transferOpen() const { return open_; }
    // True once a transfer has been closed: there is data to draw.
    bool hasData() const { return closed_; }

    int seriesCount() const { return seriesCount_; }
    int pointCount() const { return pointCount_; }

    void setThisSerie(int series);

    // PointValue [p] of the ThisSerie series: written during the transfer,
    // read in and after it.
    void setPointValue(int point, long double value);
    float pointValue(int point) const;
    // The same for any series, for drawing and inspection.
    float value(int series, int point) const;
    const std::vector<float>& seriesValues(int series) const;

    // PointXValue [p]: the X value of point p of the ThisSerie series.
    void setPointXValue(int point, long double value);
    std::optional<float> pointXValue(int point) const;

    // PointLabels [p]: the X-axis text of point p, the same for all series.
    void setPointLabel(int point, std::string label);
    const std::string& pointLabel(int point) const;

    // --- Axis and titles ----------------------------------------------------
    // AxisBounds [0] minimum, [1] maximum. A value that is not finite or does
    // not fit a single leaves that bound automatic.
    void setAxisBound(int element, long double value);
    std::optional<float> axisBound(int element) const;
    void clearAxisBound(int element);

    // TitleTexts [e]: 0 left (the variable label), 1 right, 2 top (heading), 3 bottom.
    void setTitleText(int element, std::string text);
    const std::string& titleText(int element) const;
    void setTitleText(ChartTitle title, std::string text) { setTitleText(static_cast<int>(title), std::move(text)); }
    const std::string& titleText(ChartTitle title) const { return titleText(static_cast<int>(title)); }

    // Fonts of the four titles and of the X and Y legends (axis texts).
    void setTitleFont(ChartTitle title, ChartFont font);
    const ChartFont& titleFont(ChartTitle title) const;
    void setXLegendFont(ChartFont font);
    const ChartFont& xLegendFont() const { return xLegendFont_; }
    void setYLegendFont(ChartFont font);
    const ChartFont& yLegendFont() const { return yLegendFont_; }

    // --- Settings (16-bit values are refused outside -32768..32767) --------
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setGrid(int grid);  // a byte
    int grid() const { return grid_; }
    void setZoomLevel(int zoom);
    int zoomLevel() const { return zoom_; }
    void setLineWidth(int width);
    int lineWidth() const { return lineWidth_; }
    void setFixedGap(int gap);
    int fixedGap() const { return fixedGap_; }
    void setChartType(ChartKindCode type);
    void setChartType(int type);  // refused for a value that is no chart type
    ChartKindCode chartType() const { return chartType_; }
    void setChart3D(bool on);
    bool chart3D() const { return chart3D_; }
    // Rotation of the 3-D view, in degrees: x tilts (0..90), y turns (0..90).
    void setRotation(int angleX, int angleY);
    int angleX() const { return angleX_; }
    int angleY() const { return angleY_; }
    void setPaletteBar(bool on);
    bool paletteBar() const { return paletteBar_; }
    void setPType(std::int32_t type) { pType_ = type; }
    std::int32_t pType() const { return pType_; }
    void setRigClkDlg(int value);
    // PopupMenuHandle [3]: nonzero while a popup menu is registered.
    void setPopupMenuHandle(int element, std::intptr_t handle);
    std::intptr_t popupMenuHandle() const { return popupMenu_; }

    // Per-series colour as 0xRRGGBB; unset series use the default palette.
    void setSeriesColor(int series, std::uint32_t rgb);
    std::optional<std::uint32_t> seriesColor(int series) const;

    // Design settings of the forms.
    struct Gaps {
        int left = 50, right = 50, top = 40, bottom = 40;
    };
    void setGaps(Gaps gaps);
    const Gaps& gaps() const { return gaps_; }

    // --- Commands ----------------------------------------------------------
    // ChartDialogs [c] := 0, PrintChart := 0, CopyBitmap := 0: run by the host.
    void runDialog(int dialog);
    void runDialog(ChartDialog dialog) { runDialog(static_cast<int>(dialog)); }
    void printChart();
    void copyBitmap();

    // --- Numbered access ----------------------------------------------------
    // Property [element] := value for the numeric properties; texts go
    // through setText. Reads return what a read of the property gives.
    void setNumber(ChartProperty property, int element, long double value);
    long double number(ChartProperty property, int element) const;
    void setText(ChartProperty property, int element, std::string text);
    const std::string& text(ChartProperty property, int element) const;

    // The widget showing this model, or nullptr. Not owned.
    void setHost(ChartHost* host) { host_ = host; }
    ChartHost* host() const { return host_; }

    // Smallest and largest value of all series (0, 0 without data).
    std::pair<float, float> valueRange() const;

    // How many values the model holds at most (series times points).
    static constexpr std::int64_t maxValues = 100'000'000;

private:
    void changed();
    std::pair<float, float> scanRange() const;
    void requireOpen(const char* what) const;
    void requireSeries(int series) const;
    void requirePoint(int point) const;
    // A write of point `point` of the ThisSerie series during the transfer:
    // the value as a single, or refused with `refusal` when it does not fit.
    float singleToWrite(const char* property, int point, long double value, const char* refusal) const;
    static int checked16(int value, const char* what);
    ChartHost& requireHost() const;

    ChartHost* host_ = nullptr;

    bool open_ = false;
    bool closed_ = false;
    int seriesCount_ = 0;
    int pointCount_ = 0;
    int thisSerie_ = 0;
    std::vector<std::vector<float>> values_;
    std::vector<std::vector<float>> xValues_;  // NaN where not set; empty until the first write
    std::vector<std::string> labels_;
    std::pair<float, float> closedRange_{0.0f, 0.0f};  // valueRange once the transfer is closed

    std::array<std::optional<float>, 2> bounds_;
    std::array<std::string, chartTitleCount> titles_;
    std::array<ChartFont, chartTitleCount> titleFonts_;
    ChartFont xLegendFont_;
    ChartFont yLegendFont_;

    int decimals_ = 2;
    int grid_ = 0;
    int zoom_ = 0;
    int lineWidth_ = 1;
    int fixedGap_ = 0;
    ChartKindCode chartType_ = ChartKindCode::Line;
    bool chart3D_ = false;
    int angleX_ = 30;
    int angleY_ = 30;
    bool paletteBar_ = false;
    std::int32_t pType_ = 0;
    int rigClkDlg_ = 2;
    std::intptr_t popupMenu_ = 0;
    std::vector<std::optional<std::uint32_t>> colors_;
    Gaps gaps_;
};
