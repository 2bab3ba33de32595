#include "ui/input.h"

#include "format/line_entry.h"
#include "format/utf8.h"
#include "ui/events.h"

namespace veldar {
namespace {

constexpr std::string_view kPauseQuestion = " MAIN MENU ? (M) EXIT ? (E) OR CONTINUE ? (C): ";

// Read keys up to Enter, echoing what is typed; the event keys are only
// recorded. Printable ASCII and well-formed UTF-8 characters are kept as
// typed, each one screen cell; a line holds at most kMaxLineLength of them.
// Bytes that form no character (control bytes, a broken sequence) are dropped.
std::string read_raw_line(Console& con) {
    std::string line;
    std::size_t chars = 0;
    std::string partial;  // the bytes of a UTF-8 character not yet complete
    for (;;) {
        const Key k = con.read_key();
        if (!k.is(Key::Kind::Char)) partial.clear();
        switch (k.kind) {
            case Key::Kind::Enter: con.screen().new_line(); return line;
            case Key::Kind::Backspace:
                if (!line.empty()) {
                    while (line.size() > 1 && utf8_continuation(line.back())) line.pop_back();
                    line.pop_back();
                    --chars;
                    con.screen().backspace();
                }
                break;
            case Key::Kind::F1: con.held_events().help = true; break;
            case Key::Kind::F10: con.held_events().pause = true; break;
            case Key::Kind::Char: {
                const auto c = static_cast<unsigned char>(k.ch);
                if (c < 128) {
                    partial.clear();
                    if (c >= 32 && c < 127 && chars < kMaxLineLength) {
                        line.push_back(k.ch);
                        ++chars;
                        con.print(std::string_view(&k.ch, 1));
                    }
                    break;
                }
                if (!utf8_continuation(k.ch)) partial.clear();  // a new character begins
                partial.push_back(k.ch);
                const std::size_t n = utf8_length(partial);
                if (n == partial.size()) {
                    if (chars < kMaxLineLength) {
                        line += partial;
                        ++chars;
                        con.print(partial);
                    }
                    partial.clear();
                } else if (partial.size() >= 4 || (n == 0 && !utf8_prefix(partial))) {
                    partial.clear();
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

// Ask the pause question until it is answered with a single item. F10 pressed
// meanwhile stays held; it asks the question again once this one is answered.
std::string ask_pause_question(Console& con) {
    for (;;) {
        con.print(kPauseQuestion);
        const std::string raw = read_raw_line(con);
        if (auto item = parse_string_entry(raw)) return *item;
        con.print_line(kRedoFromStart);
    }
}

// Act on the event presses taken so far, at a step boundary. F1 abandons the
// activity for the help pages unless the help pages hold it; F10 asks the
// pause question at the cursor, whose answer M or E abandons the activity and
// whose other answers let it go on.
void act_on_events(Console& con, bool hold_help) {
    HeldEvents& ev = con.held_events();
    for (;;) {
        if (ev.help && !hold_help) {
            ev.help = false;
            throw HelpEvent{};
        }
        if (!ev.pause) return;
        ev.pause = false;
        const std::string answer = ask_pause_question(con);
        // F1 pressed during the question's line takes effect after its Enter,
        // before the answer is looked at.
        if (ev.help && !hold_help) {
            ev.help = false;
            throw HelpEvent{};
        }
        if (answer == "M" || answer == "m") throw MenuEvent{};
        if (answer == "E" || answer == "e") throw ExitEvent{};
    }
}

template <typename Parse, typename Store>
void prompted_entry(Console& con, std::string_view prompt, Prompt style, Parse parse, Store store,
                    bool hold_help = false) {
    for (;;) {
        show_prompt(con, prompt, style);
        const std::string raw = read_raw_line(con);
        auto value = parse(raw);
        if (value) {
            store(*value);
            break;
        }
        con.print_line(kRedoFromStart);
    }
    act_on_events(con, hold_help);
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

void wait_for_enter_holding_help(Console& con, std::string_view prompt) {
    prompted_entry(
        con, prompt, Prompt::Plain, parse_string_entry, [](const std::string&) {}, true);
}

bool take_held_help(Console& con) {
    const bool held = con.held_events().help;
    con.held_events().help = false;
    return held;
}

std::string poll_key(Console& con) {
    for (;;) {
        act_on_events(con, false);
        const Key k = con.read_key();
        if (k.is(Key::Kind::F1)) con.held_events().help = true;
        else if (k.is(Key::Kind::F10)) con.held_events().pause = true;
        else return k.poll_string();
    }
}

}  // namespace veldar
