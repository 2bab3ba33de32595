#include "shell/input.h"

#include <optional>

#include "format/line_entry.h"
#include "shell/events.h"

namespace veldar {
namespace {

constexpr std::string_view kPauseQuestion = " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): ";

struct Pending {
    bool f1 = false;
    bool f10 = false;
};

// Read keys up to Enter, echoing what is typed; the event keys are only recorded.
std::string read_raw_line(Console& con, Pending& pending) {
    std::string line;
    for (;;) {
        const Key k = con.read_key();
        switch (k.kind) {
            case Key::Kind::Enter:
                con.screen().new_line();
                return line;
            case Key::Kind::Backspace:
                if (!line.empty()) {
                    line.pop_back();
                    con.screen().backspace();
                }
                break;
            case Key::Kind::F1: pending.f1 = true; break;
            case Key::Kind::F10: pending.f10 = true; break;
            case Key::Kind::Char: {
                const auto c = static_cast<unsigned char>(k.ch);
                if (c >= 32 && c < 127 && line.size() < kMaxLineLength) {
                    line.push_back(k.ch);
                    con.print(std::string_view(&k.ch, 1));
                }
                break;
            }
            default: break;  // Esc, cursor keys and control keys do not edit the line
        }
    }
}

void show_prompt(Console& con, std::string_view prompt, Prompt style) {
    con.print(prompt);
    if (style == Prompt::QuestionMark) con.print("? ");
}

// Ask the pause question until it is answered with a single item.
std::string ask_pause_question(Console& con, Pending& pending) {
    for (;;) {
        con.print(kPauseQuestion);
        const std::string raw = read_raw_line(con, pending);
        if (auto item = parse_string_entry(raw)) return *item;
        con.print_line(kRedoFromStart);
    }
}

// Act on the event keys recorded during a line, after its Enter.
void act_on_events(Console& con, Pending& pending, bool hold_f1, bool* f1_held) {
    for (;;) {
        if (pending.f1) {
            if (!hold_f1) throw HelpEvent{};
            *f1_held = true;
            pending.f1 = false;
        }
        if (!pending.f10) return;
        pending.f10 = false;
        const std::string answer = ask_pause_question(con, pending);
        if (answer == "M" || answer == "m") throw MenuEvent{};
        if (answer == "E" || answer == "e") throw ExitEvent{};
    }
}

template <typename Parse, typename Store>
void prompted_entry(Console& con, std::string_view prompt, Prompt style, Parse parse, Store store, bool hold_f1 = false,
                    bool* f1_held = nullptr) {
    Pending pending;
    for (;;) {
        show_prompt(con, prompt, style);
        const std::string raw = read_raw_line(con, pending);
        auto value = parse(raw);
        if (value) {
            store(*value);
            break;
        }
        con.print_line(kRedoFromStart);
    }
    act_on_events(con, pending, hold_f1, f1_held);
}

}  // namespace

void input_number(Console& con, std::string_view prompt, float& target, Prompt style) {
    prompted_entry(con, prompt, style, parse_number_entry, [&](float v) { target = v; });
}

void input_string(Console& con, std::string_view prompt, std::string& target, Prompt style) {
    prompted_entry(con, prompt, style, parse_string_entry, [&](const std::string& v) { target = v; });
}

void wait_for_enter(Console& con, std::string_view prompt, Prompt style) {
    prompted_entry(con, prompt, style, parse_string_entry, [](const std::string&) {});
}

void wait_for_enter_holding_f1(Console& con, std::string_view prompt, bool& f1_held) {
    prompted_entry(con, prompt, Prompt::Plain, parse_string_entry, [](const std::string&) {}, true, &f1_held);
}

std::string poll_key(Console& con) {
    for (;;) {
        const Key k = con.read_key();
        if (k.is(Key::Kind::F1)) throw HelpEvent{};
        if (k.is(Key::Kind::F10)) {
            Pending pending{false, true};
            act_on_events(con, pending, false, nullptr);
            continue;
        }
        return k.poll_string();
    }
}

}  // namespace veldar
