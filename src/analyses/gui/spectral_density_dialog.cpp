/*
 * Adds no fields to the picker; OK passes the selected keys to runSpectralDensity as its whole
 * input.
 */
#include "analyses/gui/spectral_density_dialog.h"

#include "analyses/spectral_density.h"

SpectralDensityDialog::SpectralDensityDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TSpectral"), bench, parent)
{
}

void SpectralDensityDialog::runAnalysis() { runSpectralDensity(analysisRun(), {selectedKeys()}); }
