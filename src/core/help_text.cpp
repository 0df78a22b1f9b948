#include "help_text.h"

#include "texts.h"

namespace kestrune {

std::u16string HELP_TEXT(std::u16string_view exe_name) { return FORMATTED(TEXT_ID::HELP, {exe_name}); }

}  // namespace kestrune
