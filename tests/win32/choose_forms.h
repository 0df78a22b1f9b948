// Gives a live main window the forms a test needs, the way the user does:
// each form that differs is chosen in the window menu (MainWindow::CHOOSE),
// which stores it and derives the text box again.
#pragma once

#include "core/kept_choices.h"
#include "main_window/main_window.h"

namespace kestrune::test {

inline void CHOOSE_FORMS(MainWindow& mf, const PATH_FORMS& forms) {
    if (mf.CHOICES().forms.network != forms.network) mf.CHOOSE(CHOICE::NETWORK_FORM);
    if (mf.CHOICES().forms.mail != forms.mail) mf.CHOOSE(CHOICE::MAIL_FORM);
}

}  // namespace kestrune::test
