#pragma once

#include <memory>

class TForm1;

// A fresh main window as the program shows it: stored values back at 0, errors going to
// the application's report, shown and made the active window.
std::unique_ptr<TForm1> ShowForm();
