#include "kept_choices.h"

namespace kestrune {

bool CHOSEN(const KEPT_CHOICES& choices, CHOICE choice) {
    switch (choice) {
        case CHOICE::NETWORK_FORM: return choices.forms.network;
        case CHOICE::MAIL_FORM: return choices.forms.mail;
        case CHOICE::NOTICE: return choices.notice;
        case CHOICE::ENGLISH: return choices.language == LANGUAGE::ENGLISH;
    }
    return false;
}

KEPT_CHOICES WITH_CHOICE(KEPT_CHOICES choices, CHOICE choice, bool chosen) {
    switch (choice) {
        case CHOICE::NETWORK_FORM: choices.forms.network = chosen; break;
        case CHOICE::MAIL_FORM: choices.forms.mail = chosen; break;
        case CHOICE::NOTICE: choices.notice = chosen; break;
        case CHOICE::ENGLISH: choices.language = chosen ? LANGUAGE::ENGLISH : LANGUAGE::JAPANESE; break;
    }
    return choices;
}

std::u16string_view CHOICE_KEY(CHOICE choice) {
    switch (choice) {
        case CHOICE::NETWORK_FORM: return u"UNC";
        case CHOICE::MAIL_FORM: return u"MAIL";
        case CHOICE::NOTICE: return u"NOTICE";
        case CHOICE::ENGLISH: return u"ENGLISH";
    }
    return {};
}

std::u16string_view CHOICE_TEXT(bool chosen) { return chosen ? u"1" : u"0"; }

bool CHOSEN_BY_TEXT(CHOICE choice, std::u16string_view stored) {
    return choice == CHOICE::NOTICE ? stored != u"0" : stored == u"1";
}

}  // namespace kestrune
