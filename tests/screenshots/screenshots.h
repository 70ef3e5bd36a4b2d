#pragma once

#include <QWidget>
#include <functional>
#include <initializer_list>

class AnalysisDialog;
class MainFrame;

// A render arranges a fresh frame and returns the widget to save (the frame
// itself, or a dialog it opened). Register one per picture in any
// tests/screenshots/*.cpp file:
//
//   static const ScreenshotRender openDialog("open_dialog", [](MainFrame& frame) -> QWidget* { ... });
//
// Each is saved as <build>/screenshots/<name>.png.
class ScreenshotRender {
public:
    using Arrange = std::function<QWidget*(MainFrame&)>;
    ScreenshotRender(const char* name, Arrange arrange);
};

// Steps the renders share.
// A new worksheet holding a data file of tests/data.
void openDataFile(const char* name);
// Moves these Available entries of the dialog to Selected, one at a time in order.
AnalysisDialog* chooseEntries(AnalysisDialog* dialog, std::initializer_list<const char*> keys);
