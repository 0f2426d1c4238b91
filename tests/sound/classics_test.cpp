/*
 * Checks the table of classic pieces. Titles must sort by character code, and the sorted list must
 * lead back to table entries. Every entry must carry a file base name, a composer and a title.
 */
#include "sound/classics.h"

#include <gtest/gtest.h>

namespace staffora {
namespace {

TEST(Classics, SortedTitlesUseCharacterCodeOrder) {
    const auto& sorted = sorted_classics();
    // Ties on the first letter are settled letter by letter: "Fantasie" < "Finlandia" < "Fur"
    // because a < i < u.
    const char* first[] = {"Barber of Seville", "Blue Danube Waltz", "Canon in D", "Clair de Lune",
                           "Fantasie Impromptu", "Finlandia", "Fur Elise", "Impromptu in Gb"};
    for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(sorted[i].title, first[i]);
    EXPECT_EQ(sorted.back().title, "William Tell");
    // "Barber of Seville" is classic 42, played from barber.mid.
    EXPECT_EQ(sorted[0].table_position - 1, 42);
    EXPECT_EQ(classic_entry(42).base_name, "barber");
}

TEST(Classics, EveryPieceHasAFileComposerAndTitle) {
    for (int n = 0; n < kClassicCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(classic_entry(n).base_name.empty());
        EXPECT_FALSE(classic_entry(n).composer.empty());
        EXPECT_FALSE(classic_entry(n).title.empty());
    }
    EXPECT_EQ(classic_entry(34).base_name, "bagatl1");
    EXPECT_EQ(classic_entry(40).title, "Seven Bagatelles 7");
}

}  // namespace
}  // namespace staffora
