/*
 * Turns four check boxes into the flags that tell runMoments which moments to report.
 */
#include "analyses/gui/moments_dialog.h"

#include <QCheckBox>

#include "analyses/moments.h"

namespace {
struct MomentBox {
    const char* name;
    const char* caption;
    bool checked;
};
// Row order is moment order: index 0 is the first moment, here and in MomentsInput.
const MomentBox kBoxes[4] = {
    {"CheckBox1", "&1st Moment", true},
    {"CheckBox2", "&2nd Moment", true},
    {"CheckBox3", "&3rd Moment", false},
    {"CheckBox4", "&4th Moment", false},
};
}  // namespace

MomentsDialog::MomentsDialog(Workbench& bench, QWidget* parent)
    : AnalysisDialog(pickerVariant("TForm5"), bench, parent)
{
    // Boxes stand 24 apart, with tops at 160, 184, 208 and 232.
    for (int i = 0; i < 4; ++i)
        boxes_[i] = addCheckBox(kBoxes[i].name, kBoxes[i].caption, kBoxes[i].checked, {25, 160 + 24 * i, 116, 20});
    placeOkCancel({250, 165});
    setClientSize(391, 262);
}

void MomentsDialog::runAnalysis()
{
    MomentsInput input;
    input.selected = selectedKeys();
    for (int i = 0; i < 4; ++i)
        input.moments[i] = boxes_[i]->isChecked();
    runMoments(analysisRun(), input);
}
