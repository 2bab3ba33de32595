#pragma once
// Output devices opened by name as write-only text channels: the printers
// "LPT1" and "LPT2" and the screen device "SCRN:".
#include <memory>
#include <string_view>

#include "platform/console.h"
#include "platform/devices.h"

namespace veldar {

// The screen device: text at the cursor like any screen output, scrolling at the bottom.
class ScreenChannel : public OutputDevice {
public:
    explicit ScreenChannel(Console& con) : con_(con) {}
    int column() const override { return con_.screen().col(); }

protected:
    void emit(std::string_view s) override { con_.print(s); }
    void emit_line_end() override { con_.print_line(); }
    bool limited_to_80_columns() const override { return true; }

private:
    Console& con_;
};

// Open "LPT1", "LPT2" or "SCRN:" for output; any other name is the run-time failure.
std::unique_ptr<OutputDevice> open_device(std::string_view name, Console& con);

}  // namespace veldar
