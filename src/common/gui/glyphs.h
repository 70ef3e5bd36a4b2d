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
    GridLines,
    MoreDecimals,
    FewerDecimals,
    WiderLine,
    NarrowerLine,
    Titles,
    Condense,
    Options,
    BarChart,
    AreaChart,
    SplineChart,
    View3D,
    Rotate,
};

QIcon glyphIcon(Glyph glyph);
