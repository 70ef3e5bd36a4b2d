#pragma once

#include <QWidget>
#include <functional>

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
