#pragma once

#include <QIcon>
#include <QString>

// The pictures of the panels' speed buttons, drawn at 20 by 20 pixels.
enum class Glyph {
    NewWorksheet,
    Open,
    Save,
    Print,
    Cut,
    Copy,
    Paste,
    AddRows,
    DeleteRows,
    AddColumn,
    DeleteColumn,
    DateTime,
    ZoomIn,
    ZoomOut,
    Font,
    Chart,
};

QIcon glyphIcon(Glyph glyph);
// A glyph of up to three letters, for buttons no picture fits.
QIcon textGlyph(const QString& letters);
