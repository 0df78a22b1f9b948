// A parameterised table's row named for ctest: its index, then its `what`
// with every run of other characters than ASCII letters and digits as one
// "_". gtest_discover_tests reads the list of tests line by line, and a row
// named by its value ("C:\WINDOWS\", "no slash: all", "") can make an entry
// that runs another row or none, and passes. The index keeps two rows apart
// whose descriptions differ only in punctuation ("a long path's ." and "..").
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrune::test {

inline std::string ROW_NAME(std::size_t index, std::string_view what) {
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : what) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name;
}

// The fourth argument of INSTANTIATE_TEST_SUITE_P for rows with a `what`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return ROW_NAME(info.index, info.param.what);
    }
};

}  // namespace kestrune::test
