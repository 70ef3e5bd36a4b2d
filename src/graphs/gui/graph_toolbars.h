#pragma once

class MainFrame;
class QMenu;
enum class GraphKind;

// Puts the graph panels' chart buttons on the frame (the frame has put New
// WorkSheet and Open there) and makes the eight Fonts popup menus. Each
// button acts on the active window of its panel's kind.
void buildGraphToolbars(MainFrame& frame);

// The frame's Fonts popup of a graph kind.
QMenu* fontsPopup(GraphKind kind);
