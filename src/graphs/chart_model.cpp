/*
 * Holds one chart's data, titles and settings, and throws ChartError when an index or value is out
 * of range. Data arrives in a transfer: dataOpen sizes and clears the arrays, point writes go to
 * the series picked by setThisSerie, and dataClose caches the value range and announces the new
 * data to the attached host. Dialogs, printing and bitmap copies are passed on to that host. The
 * numbered access (setNumber, number, setText, text) maps property numbers onto the same typed
 * methods, so their checks hold on both paths.
 */
#include "graphs/chart_model.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/numbers.h"

namespace {

[[noreturn]] void refuse(const std::string& text)
{
    throw ChartError("Chart: " + text);
}

std::string num(long long value)
{
    return std::to_string(value);
}

// AxisBounds has the elements 0 (minimum) and 1 (maximum).
std::size_t boundIndex(int element)
{
    if (element != 0 && element != 1)
        refuse("AxisBounds [" + num(element) + "]");
    return static_cast<std::size_t>(element);
}

}  // namespace

void ChartModel::changed()
{
    // A model without a host takes changes silently; the commands go through requireHost instead
    // and are refused.
    if (host_)
        host_->chartChanged();
}

void ChartModel::requireOpen(const char* what) const
{
    if (!open_)
        refuse(std::string(what) + " written outside the data transfer");
}

void ChartModel::requireSeries(int series) const
{
    if (series < 0 || series >= seriesCount_)
        refuse("series " + num(series) + " out of range (" + num(seriesCount_) + " series)");
}

void ChartModel::requirePoint(int point) const
{
    if (point < 0 || point >= pointCount_)
        refuse("point " + num(point) + " out of range (" + num(pointCount_) + " points)");
}

// Returns its argument so that a setter can check and assign in one expression. The throw comes
// before the assignment, so a refused value leaves the old setting in place.
int ChartModel::checked16(int value, const char* what)
{
    if (value < -32768 || value > 32767)
        refuse(std::string(what) + " " + num(value) + " does not fit 16 bits");
    return value;
}

ChartHost& ChartModel::requireHost() const
{
    if (!host_)
        refuse("the chart has no window");
    return *host_;
}

// --- Data transfer -----------------------------------------------------------

void ChartModel::checkTransfer(int series, int points)
{
    if (series < 0 || points < 0)
        refuse("a transfer of " + num(series) + " series by " + num(points) + " points");
    // The product is taken in 64 bits: 70,000 series by 70,000 points make 4,900,000,000, which
    // would overflow an int.
    if (static_cast<std::int64_t>(series) * points > maxValues)
        refuse("a transfer of " + num(series) + " series by " + num(points) + " points is too large");
}

void ChartModel::dataOpen(int series, int points)
{
    // Checked before anything is touched, so a refused transfer leaves the old data and state as
    // they were.
    checkTransfer(series, points);
    values_.assign(static_cast<std::size_t>(series), std::vector<float>(static_cast<std::size_t>(points), 0.0f));
    // The inner vectors stay empty until setPointXValue first writes to that series.
    xValues_.assign(static_cast<std::size_t>(series), {});
    labels_.assign(static_cast<std::size_t>(points), std::string());
    seriesCount_ = series;
    pointCount_ = points;
    open_ = true;
    // With closed_ false, hasData turns false and valueRange scans the values afresh while they
    // are being written. thisSerie_ is not reset, so a series chosen earlier stays selected.
    closed_ = false;
    changed();
}

void ChartModel::dataOpenPacked(int element, std::int64_t value)
{
    if (element != 1 || value < 0 || value > 0xFFFFFFFFLL)
        refuse("DataOpen [" + num(element) + "] := " + num(value));
    // The low 16 bits are the series, the rest the points: 196,610 is 3 * 65,536 + 2, so 2 series
    // by 3 points. Either count ends at 65,535 in this form, while dataOpen itself takes larger
    // ones.
    dataOpen(static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16));
}

void ChartModel::dataClose()
{
    if (!open_)
        refuse("DataClose without an open transfer");
    open_ = false;
    // The range is cached before changed() runs, since the host may ask for valueRange from within
    // that call.
    closedRange_ = scanRange();
    closed_ = true;
    changed();
}

void ChartModel::setThisSerie(int series)
{
    // Only the 16-bit limit is checked here, not the series count, so the series can be chosen
    // before dataOpen. The point methods check it against the count on use.
    thisSerie_ = checked16(series, "ThisSerie");
}

float ChartModel::singleToWrite(const char* property, int point, long double value, const char* refusal) const
{
    requireOpen(property);
    requireSeries(thisSerie_);
    requirePoint(point);
    // storeSingle reports a value it cannot store with ArithmeticError; it is turned into a
    // ChartError carrying the caller's text.
    try {
        return storeSingle(value);
    } catch (const ArithmeticError&) {
        refuse(refusal);
    }
}

void ChartModel::setPointValue(int point, long double value)
{
    // singleToWrite has checked thisSerie_ and point, so the indexes below are in range. There is
    // no changed() here: dataClose notifies once for the whole transfer.
    const float stored = singleToWrite("PointValue", point, value, "the value does not fit a single");
    values_[static_cast<std::size_t>(thisSerie_)][static_cast<std::size_t>(point)] = stored;
}

float ChartModel::pointValue(int point) const
{
    return value(thisSerie_, point);
}

float ChartModel::value(int series, int point) const
{
    requireSeries(series);
    requirePoint(point);
    return values_[static_cast<std::size_t>(series)][static_cast<std::size_t>(point)];
}

const std::vector<float>& ChartModel::seriesValues(int series) const
{
    requireSeries(series);
    // The reference points into the model's storage and goes stale at the next dataOpen, which
    // replaces the vectors.
    return values_[static_cast<std::size_t>(series)];
}

void ChartModel::setPointXValue(int point, long double value)
{
    const float stored = singleToWrite("PointXValue", point, value, "the X value does not fit a single");
    auto& xs = xValues_[static_cast<std::size_t>(thisSerie_)];
    // The first X value of a series fills its whole vector with NaN, the mark for a point not set.
    // With 4 points, writing x to point 2 gives NaN, NaN, x, NaN.
    if (xs.empty())
        xs.assign(static_cast<std::size_t>(pointCount_), std::numeric_limits<float>::quiet_NaN());
    xs[static_cast<std::size_t>(point)] = stored;
}

std::optional<float> ChartModel::pointXValue(int point) const
{
    requireSeries(thisSerie_);
    requirePoint(point);
    const auto& xs = xValues_[static_cast<std::size_t>(thisSerie_)];
    if (xs.empty() || std::isnan(xs[static_cast<std::size_t>(point)]))
        return std::nullopt;
    return xs[static_cast<std::size_t>(point)];
}

void ChartModel::setPointLabel(int point, std::string label)
{
    requirePoint(point);
    labels_[static_cast<std::size_t>(point)] = std::move(label);
    // Labels may also be written after the transfer and then notify at once; during it, dataClose
    // does that for the whole batch.
    if (!open_)
        changed();
}

const std::string& ChartModel::pointLabel(int point) const
{
    requirePoint(point);
    return labels_[static_cast<std::size_t>(point)];
}

std::pair<float, float> ChartModel::valueRange() const
{
    // Values change only during a transfer, so a closed one keeps its range.
    return closed_ ? closedRange_ : scanRange();
}

std::pair<float, float> ChartModel::scanRange() const
{
    // The first value seeds both ends, because starting from 0 would pull 0 into the range: -5,
    // -2, -9 gives -9 and -2, not -9 and 0.
    bool any = false;
    float lo = 0.0f, hi = 0.0f;
    for (const auto& series : values_) {
        for (float v : series) {
            if (!any) {
                lo = hi = v;
                any = true;
            } else if (v < lo) {
                lo = v;
            } else if (v > hi) {
                hi = v;
            }
        }
    }
    return {lo, hi};
}

// --- Axis and titles ---------------------------------------------------------

void ChartModel::setAxisBound(int element, long double value)
{
    auto& bound = bounds_[boundIndex(element)];
    // The test is made before narrowing: 1e39 exceeds the largest float, about 3.4e38, and so
    // makes the bound automatic instead of raising an error.
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        bound = static_cast<float>(value);
    else
        bound.reset();
    changed();
}

std::optional<float> ChartModel::axisBound(int element) const
{
    return bounds_[boundIndex(element)];
}

void ChartModel::clearAxisBound(int element)
{
    bounds_[boundIndex(element)].reset();
    changed();
}

void ChartModel::setTitleText(int element, std::string text)
{
    if (element < 0 || element >= chartTitleCount)
        refuse("TitleTexts [" + num(element) + "]");
    titles_[static_cast<std::size_t>(element)] = std::move(text);
    changed();
}

const std::string& ChartModel::titleText(int element) const
{
    if (element < 0 || element >= chartTitleCount)
        refuse("TitleTexts [" + num(element) + "]");
    return titles_[static_cast<std::size_t>(element)];
}

void ChartModel::setTitleFont(ChartTitle title, ChartFont font)
{
    titleFonts_[static_cast<std::size_t>(title)] = std::move(font);
    changed();
}

const ChartFont& ChartModel::titleFont(ChartTitle title) const
{
    return titleFonts_[static_cast<std::size_t>(title)];
}

void ChartModel::setXLegendFont(ChartFont font)
{
    xLegendFont_ = std::move(font);
    changed();
}

void ChartModel::setYLegendFont(ChartFont font)
{
    yLegendFont_ = std::move(font);
    changed();
}

// --- Settings ----------------------------------------------------------------

void ChartModel::setDecimals(int decimals)
{
    decimals_ = checked16(decimals, "Decimals");
    changed();
}

void ChartModel::setGrid(int grid)
{
    if (grid < 0 || grid > 255)
        refuse("Grid " + num(grid) + " is not a byte");
    grid_ = grid;
    changed();
}

void ChartModel::setZoomLevel(int zoom)
{
    zoom_ = checked16(zoom, "ZoomLevel");
    changed();
}

void ChartModel::setLineWidth(int width)
{
    lineWidth_ = checked16(width, "LineWidth");
    changed();
}

void ChartModel::setFixedGap(int gap)
{
    fixedGap_ = checked16(gap, "FixedGap");
    changed();
}

void ChartModel::setChartType(ChartKindCode type)
{
    chartType_ = type;
    changed();
}

void ChartModel::setChartType(int type)
{
    // The values are listed one by one because 4 and 5 lie between valid types but are none
    // themselves. The cast picks the enum overload, which stores and notifies.
    switch (type) {
    case 0: case 1: case 2: case 3: case 6:
        setChartType(static_cast<ChartKindCode>(type));
        return;
    default:
        refuse("ChartType " + num(type) + " is no chart type");
    }
}

void ChartModel::setChart3D(bool on)
{
    chart3D_ = on;
    changed();
}

void ChartModel::setRotation(int angleX, int angleY)
{
    // Both angles are checked before either is stored, so a refusal leaves no half-changed
    // rotation.
    if (angleX < 0 || angleX > 90 || angleY < 0 || angleY > 90)
        refuse("rotation " + num(angleX) + ", " + num(angleY) + " outside 0 to 90 degrees");
    angleX_ = angleX;
    angleY_ = angleY;
    changed();
}

void ChartModel::setPaletteBar(bool on)
{
    paletteBar_ = on;
    changed();
}

void ChartModel::setRigClkDlg(int value)
{
    if (value < 0 || value > 255)
        refuse("RigClkDlg " + num(value) + " is not a byte");
    // Stored without a call to changed(), as in setPopupMenuHandle, so the host hears of neither.
    rigClkDlg_ = value;
}

void ChartModel::setPopupMenuHandle(int element, std::intptr_t handle)
{
    if (element != 3)
        refuse("PopupMenuHandle [" + num(element) + "]");
    popupMenu_ = handle;
}

void ChartModel::setSeriesColor(int series, std::uint32_t rgb)
{
    // The limit is fixed and not seriesCount_, so colours can be set before the data and outlast a
    // new transfer. It also bounds how far colors_ can grow.
    if (series < 0 || series > 32767)
        refuse("series " + num(series) + " out of range");
    // Skipped entries stay unset: a first call with series 3 makes four entries, of which 0 to 2
    // still read as nullopt.
    if (colors_.size() <= static_cast<std::size_t>(series))
        colors_.resize(static_cast<std::size_t>(series) + 1);
    colors_[static_cast<std::size_t>(series)] = rgb & 0xFFFFFFu;
    changed();
}

std::optional<std::uint32_t> ChartModel::seriesColor(int series) const
{
    if (series < 0 || static_cast<std::size_t>(series) >= colors_.size())
        return std::nullopt;
    return colors_[static_cast<std::size_t>(series)];
}

void ChartModel::setGaps(Gaps gaps)
{
    gaps_ = gaps;
    changed();
}

// --- Commands ----------------------------------------------------------------

void ChartModel::runDialog(int dialog)
{
    // The enum has a fixed underlying type, so casting any int to it is defined. A number without
    // a case falls through to the refusal below, before a host is even looked for.
    switch (static_cast<ChartDialog>(dialog)) {
    case ChartDialog::Options:
    case ChartDialog::Titles:
    case ChartDialog::LeftTitle:
    case ChartDialog::RightTitle:
    case ChartDialog::TopTitle:
    case ChartDialog::BottomTitle:
    case ChartDialog::XLegend:
    case ChartDialog::YLegend:
    case ChartDialog::Rotate:
        requireHost().runChartDialog(static_cast<ChartDialog>(dialog));
        return;
    }
    refuse("ChartDialogs [" + num(dialog) + "]");
}

void ChartModel::printChart()
{
    requireHost().printChart();
}

void ChartModel::copyBitmap()
{
    requireHost().copyChartBitmap();
}

// --- Numbered access ---------------------------------------------------------

namespace {

int wholeNumber(long double value, const char* what)
{
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 4294967295.0L)
        refuse(std::string(what) + " needs a whole number");
    // A floating value beyond int's range must not be converted to int directly, hence the step
    // through long long. The second cast wraps: 4,294,967,295 passes the check above and becomes
    // -1.
    return static_cast<int>(static_cast<long long>(value));
}

void requireZero(long double value, const char* what)
{
    if (value != 0)
        refuse(std::string(what) + " takes 0");
}

void requireElement(int element, int expected, const char* what)
{
    if (element != expected)
        refuse(std::string(what) + " has no element " + num(element));
}

// The properties written as a whole number through their own setter.
struct WholeNumberSetter {
    ChartProperty property;
    const char* name;
    void (ChartModel::*set)(int);
};

// The member pointer type takes an int, which selects the int overload of setChartType. setNumber
// searches this table before its switch, so a case there for a property listed here would never be
// reached.
const WholeNumberSetter wholeNumberSetters[] = {
    {ChartProperty::pType, "pType", &ChartModel::setPType},
    {ChartProperty::Decimals, "Decimals", &ChartModel::setDecimals},
    {ChartProperty::Grid, "Grid", &ChartModel::setGrid},
    {ChartProperty::ZoomLevel, "ZoomLevel", &ChartModel::setZoomLevel},
    {ChartProperty::LineWidth, "LineWidth", &ChartModel::setLineWidth},
    {ChartProperty::FixedGap, "FixedGap", &ChartModel::setFixedGap},
    {ChartProperty::RigClkDlg, "RigClkDlg", &ChartModel::setRigClkDlg},
    {ChartProperty::ThisSerie, "ThisSerie", &ChartModel::setThisSerie},
    {ChartProperty::ChartType, "ChartType", &ChartModel::setChartType},
};

}  // namespace

void ChartModel::setNumber(ChartProperty property, int element, long double value)
{
    // The element is ignored for these properties. wholeNumber rejects fractions, then the setter
    // applies its own range: Grid 300 passes the first check and is refused by setGrid.
    for (const WholeNumberSetter& setter : wholeNumberSetters)
        if (setter.property == property) {
            (this->*setter.set)(wholeNumber(value, setter.name));
            return;
        }
    switch (property) {
    case ChartProperty::DataOpen:
        // wholeNumber would not do here, since it narrows to int: 1 series by 40,000 points is
        // 2,621,440,001, above int's maximum of 2,147,483,647, and would reach dataOpenPacked as a
        // negative number.
        if (!std::isfinite(value) || value != std::trunc(value))
            refuse("DataOpen needs a whole number");
        dataOpenPacked(element, static_cast<std::int64_t>(value));
        return;
    case ChartProperty::DataClose:
        requireElement(element, 1, "DataClose");
        requireZero(value, "DataClose");
        dataClose();
        return;
    case ChartProperty::PointValue:
        setPointValue(element, value);
        return;
    case ChartProperty::PointXValue:
        setPointXValue(element, value);
        return;
    case ChartProperty::AxisBounds:
        setAxisBound(element, value);
        return;
    case ChartProperty::PopupMenuHandle:
        setPopupMenuHandle(element, wholeNumber(value, "PopupMenuHandle"));
        return;
    case ChartProperty::CopyBitmap:
        requireZero(value, "CopyBitmap");
        copyBitmap();
        return;
    case ChartProperty::PrintChart:
        requireZero(value, "PrintChart");
        printChart();
        return;
    case ChartProperty::Chart3D:
        setChart3D(value != 0);
        return;
    case ChartProperty::PaletteBar:
        setPaletteBar(value != 0);
        return;
    case ChartProperty::ChartDialogs:
        requireZero(value, "ChartDialogs");
        runDialog(element);
        return;
    default:
        break;
    }
    refuse("property " + std::to_string(static_cast<int>(property)) + " takes no number");
}

long double ChartModel::number(ChartProperty property, int element) const
{
    switch (property) {
    case ChartProperty::pType: return pType_;
    case ChartProperty::PointValue: return pointValue(element);
    // A point without an X value reads as 0 here; only pointXValue tells it from a stored 0.
    case ChartProperty::PointXValue: return pointXValue(element).value_or(0.0f);
    case ChartProperty::AxisBounds: {
        auto bound = axisBound(element);
        if (bound)
            return *bound;
        // An automatic bound reads as the data's own.
        auto [lo, hi] = valueRange();
        // axisBound has already refused elements other than 0 and 1, so anything but 0 means the
        // maximum.
        return element == 0 ? lo : hi;
    }
    case ChartProperty::Decimals: return decimals_;
    case ChartProperty::Grid: return grid_;
    case ChartProperty::ZoomLevel: return zoom_;
    case ChartProperty::LineWidth: return lineWidth_;
    case ChartProperty::FixedGap: return fixedGap_;
    case ChartProperty::RigClkDlg: return rigClkDlg_;
    case ChartProperty::PopupMenuHandle:
        requireElement(element, 3, "PopupMenuHandle");
        return static_cast<long double>(popupMenu_);
    case ChartProperty::ThisSerie: return thisSerie_;
    case ChartProperty::ChartType: return static_cast<int>(chartType_);
    case ChartProperty::Chart3D: return chart3D_ ? 1 : 0;
    case ChartProperty::PaletteBar: return paletteBar_ ? 1 : 0;
    default: break;
    }
    // The transfer and command properties and the two text properties end up here.
    refuse("property " + std::to_string(static_cast<int>(property)) + " cannot be read as a number");
}

void ChartModel::setText(ChartProperty property, int element, std::string text)
{
    if (property == ChartProperty::TitleTexts)
        setTitleText(element, std::move(text));
    else if (property == ChartProperty::PointLabels)
        setPointLabel(element, std::move(text));
    else
        refuse("property " + std::to_string(static_cast<int>(property)) + " takes no text");
}

const std::string& ChartModel::text(ChartProperty property, int element) const
{
    if (property == ChartProperty::TitleTexts)
        return titleText(element);
    if (property == ChartProperty::PointLabels)
        return pointLabel(element);
    refuse("property " + std::to_string(static_cast<int>(property)) + " holds no text");
}
