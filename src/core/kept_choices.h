// The choices the user makes once in the window menu and the program keeps:
// the forms a copied path takes, the notice after a copy from the shell,
// and the language. The start reads them once into one record; the window
// menu toggles one at a time, and each is stored under a name of its own.
#pragma once

#include <string_view>

#include "path_forms.h"
#include "texts.h"

namespace kestrune {

struct KEPT_CHOICES {
    PATH_FORMS forms;
    bool notice = true;
    LANGUAGE language = LANGUAGE::JAPANESE;
};

enum class CHOICE { NETWORK_FORM, MAIL_FORM, NOTICE, ENGLISH };
inline constexpr CHOICE EVERY_CHOICE[] = {CHOICE::NETWORK_FORM, CHOICE::MAIL_FORM, CHOICE::NOTICE, CHOICE::ENGLISH};

bool CHOSEN(const KEPT_CHOICES& choices, CHOICE choice);
KEPT_CHOICES WITH_CHOICE(KEPT_CHOICES choices, CHOICE choice, bool chosen);

// The name a choice is stored under, beside the position and the text.
std::u16string_view CHOICE_KEY(CHOICE choice);

// What is stored for a choice: "1" when it is chosen, "0" when not.
std::u16string_view CHOICE_TEXT(bool chosen);

// What a stored text means. "1" turns a form or English on; "0", anything
// else and nothing at all leave it off, so a store from before the choice
// existed works as it always did. The notice is on unless turned off ("0"),
// so such a store shows it. A KEPT_CHOICES{} is what nothing stored means.
bool CHOSEN_BY_TEXT(CHOICE choice, std::u16string_view stored);

}  // namespace kestrune
