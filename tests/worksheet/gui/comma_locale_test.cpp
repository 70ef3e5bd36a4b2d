/*
 * Checks that opening a sheet and validating its columns treat the dot as the decimal point while
 * the C library uses a comma. A guard object switches the locale for one test and restores it
 * afterwards; where the German locale is missing, the tests skip.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/worksheet_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {
// Looks for de_DE at the very start of LC_ALL, so de_DE.UTF-8 matches; an unset variable counts as
// not German.
bool underGermanEnvironment()
{
    const char* all = std::getenv("LC_ALL");
    return all && std::string(all).rfind("de_DE", 0) == 0;
}

// Switches the C locale to German for one test, or tells it to skip.
class GermanLocale {
public:
    // A null locale only queries the current one. The name is copied because the next setlocale
    // call may overwrite the returned string.
    GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) { active_ = std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    ~GermanLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};
}  // namespace

TEST(CommaLocale, TheSuiteRunsUnderItWhenAskedTo)
{
    if (!underGermanEnvironment())
        GTEST_SKIP() << "LC_ALL is not German";
    // This temporary restores the locale as soon as the condition is evaluated, so the check below
    // sees the one the program itself set.
    if (!GermanLocale().active())
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    // The QApplication took the locale from the environment, as the program does.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST(CommaLocale, AnOpenedSheetKeepsTheDotAsDecimalPoint)
{
    GermanLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    TemporaryWorkingDirectory dir;
    {
        ScopedRecordingBoxes boxes;
        MainFrame frame;
        frame.show();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the dialog opens it.
        std::ofstream(dir.filePath("run.txt").toStdString(), std::ios::binary)
            << "dot\tcomma\tbig\r\n1.5\t1,5\t1e300\r\n-2.25e-3\t2\t1e5000\r\n";
        frame.speedButton("SpeedButton10")->click();
        OpenWorksheetDialog* open = OpenWorksheetDialog::latest();
        open->findChild<QLineEdit*>("Edit1")->setText("run.txt");
        open->findChild<QPushButton*>("Button3")->click();
        WorksheetWindow* sheet = activeWorksheet();
        ASSERT_NE(sheet, nullptr);
        // The values 1.5 and -2.25e-3 pass only if the dot is accepted despite the comma locale.
        EXPECT_TRUE(sheet->checkcolumn(1));
        EXPECT_EQ(sheet->grid().cell(2, 2), "15") << "a comma is dropped, never a decimal point";
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(sheet->checkcolumn(3));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "1e5000 in WorkSheet 1 Column C is not a valid float value");
    }
}
