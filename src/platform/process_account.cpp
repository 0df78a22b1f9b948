#include "platform/process_account.h"

#include <sddl.h>

#include <vector>

#include "platform/wide.h"

namespace kestrune {

namespace {

class ProcessToken {
public:
    ProcessToken() {
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token_)) token_ = nullptr;
    }
    ~ProcessToken() {
        if (token_) CloseHandle(token_);
    }
    ProcessToken(const ProcessToken&) = delete;
    ProcessToken& operator=(const ProcessToken&) = delete;
    HANDLE VALUE() const { return token_; }

private:
    HANDLE token_ = nullptr;
};

std::u16string ACCOUNT_NAME(PSID sid) {
    DWORD name_size = 0, domain_size = 0;
    SID_NAME_USE use;
    LookupAccountSidW(nullptr, sid, nullptr, &name_size, nullptr, &domain_size, &use);
    std::wstring name(name_size, L'\0'), domain(domain_size, L'\0');
    if (name_size > 0 && LookupAccountSidW(nullptr, sid, name.data(), &name_size, domain.data(), &domain_size, &use)) {
        // On success the sizes no longer count the terminating nulls.
        name.resize(name_size);
        domain.resize(domain_size);
        return U16(domain.empty() ? name : domain + L"\\" + name);
    }
    // No name to be had (a domain account with no domain controller in
    // reach): the SID names the account all the same.
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid, &text)) return {};
    const std::u16string sid_text = U16(text);
    LocalFree(text);
    return sid_text;
}

}  // namespace

std::u16string ELEVATED_ACCOUNT(GetTokenInformationFn query) {
    const ProcessToken token;
    if (!token.VALUE()) return {};
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!query(token.VALUE(), TokenElevation, &elevation, sizeof elevation, &size) || !elevation.TokenIsElevated) {
        return {};
    }
    size = 0;
    query(token.VALUE(), TokenUser, nullptr, 0, &size);
    if (size < sizeof(TOKEN_USER)) return {};
    // The allocator gives memory aligned for any fundamental type: TOKEN_USER's pointers fit.
    std::vector<unsigned char> user(size);
    if (!query(token.VALUE(), TokenUser, user.data(), size, &size)) return {};
    return ACCOUNT_NAME(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
}

}  // namespace kestrune
