// The account this process runs as, when it runs elevated.
#pragma once

#include <windows.h>

#include <string>

namespace kestrune {

// How ELEVATED_ACCOUNT asks the process's token: GetTokenInformation,
// unless a test puts a stand-in in its place.
using GetTokenInformationFn = decltype(&::GetTokenInformation);

// "DOMAIN\user" of the account this process runs as, when its token is
// elevated: run as administrator, perhaps by a standard user who typed an
// administrator's password, and then as that administrator. An account
// whose name cannot be looked up is given by its SID ("S-1-5-21-..."). Empty
// when the token is not elevated, or cannot be asked.
std::u16string ELEVATED_ACCOUNT(GetTokenInformationFn query = GetTokenInformation);

}  // namespace kestrune
