#pragma once

#include <string>
#include <vector>

#include "analyses/analysis_base.h"

// What the spectral density dialog holds when OK is pressed.
struct SpectralDensityInput {
    std::vector<std::string> selected;  // one key
};

// The spectral density's OK. Returns false when the column check, an empty
// Selected list or a variable without variance stopped it (nothing appended,
// no chart; the dialog stays open). Otherwise reports the density at the
// periods M down to 2 (M = n / 2) and the two dominant periods, draws the
// density against the period, closes the dialog, brings the Results Sheet
// and then the chart to the front and returns true.
bool runSpectralDensity(const AnalysisRun& run, const SpectralDensityInput& input);

// One place of the peak scan: a local maximum of the density (its period
// and value texts), the "0" slot a fall opens, or nothing.
struct DensitySlot {
    enum class Kind { Unfilled, Zero, Peak };
    Kind kind = Kind::Unfilled;
    std::string period = "0";
    std::string value = "0";
};

// The slots of the peak scan over the density texts fTexts[0 ..] at the
// periods periodTexts[0 ..].
std::vector<DensitySlot> peakSlots(const std::vector<std::string>& periodTexts,
                                   const std::vector<std::string>& fTexts);

// The first and second dominant periods: a peak ranks by its value above a
// "0" slot, which ranks above an unfilled place; on equal rank the earlier
// slot keeps its place.
std::pair<DensitySlot, DensitySlot> dominantPeriods(const std::vector<DensitySlot>& slots);
