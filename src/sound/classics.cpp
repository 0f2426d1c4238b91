/*
 * Holds the fixed table of 45 shipped classical pieces and a title-sorted view of it. Each list is
 * built once, on its first use, and kept in a function-local static. The sorted view reads titles
 * through classic_entry, so both lists give the same numbering. Each sorted entry keeps its table
 * index plus one, so callers can map a song-list row back to classic_entry(position - 1).
 */
#include "sound/classics.h"

#include <algorithm>

namespace staffora {

namespace {

// Entries 34 to 40 are left empty in the initializer and filled by the loop below, so the braced
// list still has exactly kClassicCount entries.
std::array<ClassicEntry, kClassicCount> build_table() {
    std::array<ClassicEntry, kClassicCount> t{{
        {"march", "Schubert", "March Militaire"},
        {"lullaby", "Brahms", "Lullaby"},
        {"furelise", "Beethoven", "Fur Elise"},
        {"surprise", "Haydn", "Surprise Symphony"},
        {"moonlte1", "Beethoven", "Moonlight (1) Sonata"},
        {"bluedanu", "Strauss", "Blue Danube Waltz"},
        {"jesu", "Bach", "Jesu, Joy of Man's Desiring"},
        {"odetojoy", "Beethoven", "Ode to Joy"},
        {"clair", "Debussy", "Clair de Lune"},
        {"canon_d", "Pachelbel", "Canon in D"},
        {"nocturne", "Chopin", "Nocturne"},
        {"fantasie", "Chopin", "Fantasie Impromptu"},
        {"finlandi", "Sibelius", "Finlandia"},
        {"meditate", "Massenet", "Meditation"},
        {"polonais", "Chopin", "Polonaise"},
        {"poem", "Fibich", "Poem"},
        {"liebestr", "Liszt", "Liebestraum"},
        {"wil_tell", "Rossini", "William Tell"},
        {"largo", "Handel", "Largo"},
        {"melody_f", "Rubinstein", "Melody in F"},
        {"mil_pol", "Chopin", "Military Polonaise"},
        {"pathetic", "Beethoven", "Pathetique Sonata"},
        {"Sonatina", "Beethoven", "Sonatina In G"},
        {"Sonatin2", "Beethoven", "Sonatina In G (2)"},
        {"patheti2", "Beethoven", "Pathetique Sonata (2)"},
        {"minuet_g", "Bach", "Minuet In G"},
        {"moonlte2", "Beethoven", "Moonlight (2)"},
        {"moonlte3", "Beethoven", "Moonlight (3)"},
        {"presto", "Burgmuller", "The Hunt - Presto"},
        {"sonata_c", "Mozart", "Sonata In C"},
        {"entertn", "Joplin", "The Entertainer"},
        {"mlrag", "Joplin", "Maple Leaf Rag"},
        {"saber", "Staffora", "Sabre Dance"},
        {"flwrwltz", "Tchaikovsky", "Waltz of the Flowers"},
        {}, {}, {}, {}, {}, {}, {},
        {"rondo_c", "Beethoven", "Rondo in C"},
        {"barber", "Rossini", "Barber of Seville"},
        {"impromt", "Schubert", "Impromptu in Gb"},
        {"wooden", "Jessel", "Parade - Wooden Soldier"},
    }};
    // Builds seven bagatelle entries numbered 1 to 7: n = 34 gives "bagatl1" and "Seven Bagatelles
    // 1", and n = 40 gives "bagatl7".
    for (int n = 34; n <= 40; ++n) {
        const std::string k = std::to_string(n - 33);
        t[n] = {"bagatl" + k, "Beethoven", "Seven Bagatelles " + k};
    }
    return t;
}

}  // namespace

// Built on the first call only. at() throws std::out_of_range for any n outside 0..44 instead of
// reading past the table.
const ClassicEntry& classic_entry(int n) {
    static const auto table = build_table();
    return table.at(static_cast<std::size_t>(n));
}

// The static is sorted once, and every later call returns the same array.
const std::array<SortedClassic, kClassicCount>& sorted_classics() {
    static const auto sorted = [] {
        std::array<SortedClassic, kClassicCount> list;
        // table_position is one-based, so classic 0 ("March Militaire") is stored with position 1.
        for (int n = 0; n < kClassicCount; ++n) list[n] = {classic_entry(n).title, n + 1};
        // Plain byte order; a stable sort keeps equal titles in table order.
        std::stable_sort(list.begin(), list.end(),
                         [](const SortedClassic& a, const SortedClassic& b) { return a.title < b.title; });
        return list;
    }();
    return sorted;
}

}  // namespace staffora
