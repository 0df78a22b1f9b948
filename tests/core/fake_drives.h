// Drive letters as a table says Windows would answer for them, for the core
// tests of the network form. Counts every question it is asked.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/path_forms.h"
#include "core/text.h"

namespace kestrune {

class FakeDrives final : public DriveLookup {
public:
    struct ANSWERS {
        std::u16string dos_device;  // QueryDosDeviceW's first answer
        std::u16string connection;  // WNetGetConnectionW's remote name
        DRIVE_KIND kind = DRIVE_KIND::NETWORK;  // GetDriveTypeW's
    };
    std::map<char16_t, ANSWERS> drives;
    // The folders marked case-sensitive, named as Windows keeps them;
    // asked without regard to case, as Windows names folders.
    std::vector<std::u16string> case_sensitive_folders;
    int questions = 0;
    int connection_questions = 0;  // among `questions`
    std::vector<std::u16string> folders_asked;  // apart from `questions`

    std::u16string DOS_DEVICE(char16_t letter) override {
        ++questions;
        const auto found = drives.find(letter);
        return found == drives.end() ? std::u16string() : found->second.dos_device;
    }
    // A letter the table does not hold is no drive, as GetDriveTypeW says of it.
    DRIVE_KIND DRIVE_TYPE(char16_t letter) override {
        ++questions;
        const auto found = drives.find(letter);
        return found == drives.end() ? DRIVE_KIND::UNDEFINED : found->second.kind;
    }
    std::u16string CONNECTION(char16_t letter) override {
        ++connection_questions;
        ++questions;
        const auto found = drives.find(letter);
        return found == drives.end() ? std::u16string() : found->second.connection;
    }
    bool CASE_SENSITIVE_FOLDER(std::u16string_view folder) override {
        folders_asked.emplace_back(folder);
        return std::any_of(case_sensitive_folders.begin(), case_sensitive_folders.end(),
                           [&](const std::u16string& marked) { return UPPER_TEXT(marked) == UPPER_TEXT(folder); });
    }
};

// An office PC: X: and Y: are one share under two letters, R: is remembered
// from an earlier sign-in and not connected, C: is the local disk, E: a USB
// stick and F: a second partition at letters once mapped to shares, S: and
// U: are SUBST drives for local folders, T: for a folder on the share, V:
// for a folder on X:, W: for a folder on V:, G: for a folder on E:.
inline FakeDrives OFFICE_DRIVES() {
    using K = DRIVE_KIND;
    FakeDrives fake;
    fake.drives = {
        {u'C', {u"\\Device\\HarddiskVolume3", u"", K::LOCAL}},
        {u'X', {u"\\Device\\LanmanRedirector\\;X:0000000000012345\\filesrv\\share", u"\\\\filesrv\\share"}},
        {u'Y', {u"\\Device\\LanmanRedirector\\;Y:0000000000012345\\filesrv\\share", u"\\\\filesrv\\share\\"}},
        {u'R', {u"", u"\\\\oldsrv\\docs", K::UNDEFINED}},
        {u'E', {u"\\Device\\HarddiskVolume7", u"\\\\oldsrv\\photos", K::LOCAL}},
        {u'F', {u"\\Device\\HarddiskVolume4", u"\\\\oldsrv\\data", K::LOCAL}},
        {u'S', {u"\\??\\C:\\dir", u"", K::LOCAL}},
        {u'U', {u"\\??\\C:\\", u"", K::LOCAL}},
        {u'T', {u"\\??\\UNC\\filesrv\\share\\sub", u"", K::NETWORK}},
        {u'V', {u"\\??\\X:\\deep", u"", K::NETWORK}},
        {u'W', {u"\\??\\V:\\w", u"", K::NETWORK}},
        {u'G', {u"\\??\\E:\\sub", u"\\\\oldsrv\\g", K::LOCAL}},
    };
    return fake;
}

// The office PC with a place where case tells files apart: L: is mapped to
// WSL's share, and C:\src\Proj is a folder marked case-sensitive.
inline FakeDrives CASE_DRIVES() {
    FakeDrives fake = OFFICE_DRIVES();
    fake.drives[u'L'] = {u"", u"\\\\wsl$\\Ubuntu", DRIVE_KIND::NETWORK};
    fake.case_sensitive_folders = {u"C:\\src\\Proj", u"\\\\?\\C:\\src\\Proj"};
    return fake;
}

}  // namespace kestrune
