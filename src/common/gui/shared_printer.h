#pragma once

class QPrinter;

// The program's one printer object. Its settings, the orientation above all,
// hold for the rest of the run and for every window that prints.
QPrinter& sharedPrinter();

// True when printing can go anywhere: a system printer is installed or the
// printer writes to a file. Otherwise the error box says so and false is
// returned.
bool requirePrinter();
