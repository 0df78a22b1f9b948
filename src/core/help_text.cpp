#include "help_text.h"

#include "messages.h"

namespace kestrune {

std::u16string HELP_TEXT(std::u16string_view exe_name) {
    std::u16string text;
    for (const char16_t* line : messages::HELP_LINES) {
        text += line;
        text += u"\r\n";
    }
    text += messages::HELP_EXAMPLE_BEFORE;
    text += exe_name;
    text += messages::HELP_EXAMPLE_AFTER;
    return text;
}

}  // namespace kestrune
