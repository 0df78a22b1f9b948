// Drive letters as a table says Windows would answer for them, for the core
// tests of the network form. Counts every question it is asked.
#pragma once

#include <map>
#include <string>

#include "core/path_forms.h"

namespace kestrune {

class FakeDrives final : public DriveLookup {
public:
    struct ANSWERS {
        std::u16string dos_device;  // QueryDosDeviceW's first answer
        std::u16string connection;  // WNetGetConnectionW's remote name
    };
    std::map<char16_t, ANSWERS> drives;
    int questions = 0;

    std::u16string DOS_DEVICE(char16_t letter) override {
        ++questions;
        const auto found = drives.find(letter);
        return found == drives.end() ? std::u16string() : found->second.dos_device;
    }
    std::u16string CONNECTION(char16_t letter) override {
        ++questions;
        const auto found = drives.find(letter);
        return found == drives.end() ? std::u16string() : found->second.connection;
    }
};

// An office PC: X: and Y: are one share under two letters, R: is remembered
// from an earlier sign-in, C: is the local disk, S: and U: are SUBST drives
// for local folders, T: for a folder on the share, V: for a folder on X:,
// W: for a folder on V:.
inline FakeDrives OFFICE_DRIVES() {
    FakeDrives fake;
    fake.drives = {
        {u'C', {u"\\Device\\HarddiskVolume3", u""}},
        {u'X', {u"\\Device\\LanmanRedirector\\;X:0000000000012345\\filesrv\\share", u"\\\\filesrv\\share"}},
        {u'Y', {u"\\Device\\LanmanRedirector\\;Y:0000000000012345\\filesrv\\share", u"\\\\filesrv\\share\\"}},
        {u'R', {u"", u"\\\\oldsrv\\docs"}},
        {u'S', {u"\\??\\C:\\dir", u""}},
        {u'U', {u"\\??\\C:\\", u""}},
        {u'T', {u"\\??\\UNC\\filesrv\\share\\sub", u""}},
        {u'V', {u"\\??\\X:\\deep", u""}},
        {u'W', {u"\\??\\V:\\w", u""}},
    };
    return fake;
}

}  // namespace kestrune
