#pragma once
// The classical pieces that ship with the program, and their title order for the song list.
#include <array>
#include <string>

namespace staffora {

inline constexpr int kClassicCount = 45;

struct ClassicEntry {
    std::string base_name;  // plays from base_name + ".mid" in the program folder
    std::string composer;   // surname
    std::string title;
};

// Classic number n, 0..44.
const ClassicEntry& classic_entry(int n);

struct SortedClassic {
    std::string title;
    int table_position = 0;  // 1..45: classic number + 1
};

// The titles in ascending character-code order (upper case before lower case); equal titles
// keep their table order.
const std::array<SortedClassic, kClassicCount>& sorted_classics();

}  // namespace staffora
