/*
 * Checks the menu model from three sides. The full menu tree is rendered as indented text and
 * compared in one piece with the expected menu bar. A sample of launcher slots is checked against
 * the commands they run. The sound entry's caption is checked for both states. The tree is
 * compared exactly, so any change to a caption, accelerator, order or nesting level fails the
 * first test.
 */
#include "shell/menu_model.h"

#include <gtest/gtest.h>

namespace staffora {
namespace {

// One line per entry: indentation shows the depth, "-" a separator, "[...]" the window list.
void render(const std::vector<MenuNode>& nodes, int depth, std::string& out) {
    // Walks the tree depth-first and writes each node before its children, two spaces per level.
    // For example, "&Hall of Fame" at depth 1 gets 2 spaces, its child "&Drive Game" gets 4, and
    // that child's "&Bass" gets 6.
    for (const MenuNode& n : nodes) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
        switch (n.kind) {
            case MenuNode::Kind::Separator: out += "-\n"; break;
            case MenuNode::Kind::WindowList: out += "[windows]\n"; break;
            // Every other kind prints its caption as stored, so the "&" accelerator markers show
            // up in the text.
            default: out += n.caption + "\n";
        }
        // Recurses for separators and the window list too; a node with no children adds nothing.
        render(n.children, depth + 1, out);
    }
}

TEST(MenuTree, CaptionsOrderAndSeparatorsOfTheMenuBar) {
    std::string tree;
    render(menu_tree(), 0, tree);
    // Every top-level menu except "E&xit" begins with a depth-1 separator line "-", so those lines
    // are part of the expected text.
    const char* expected =
        "E&xit\n"
        "&Bass\n  -\n  &Chord Dictionary\n  Chord &Read\n  &Key Signatures\n  &Piano Keys\n"
        "  S&cales / Chords\n  &Sight Read\n  Sight Read &Drill\n"
        "&Treble\n  -\n  &Chord Dictionary\n  Chord &Read\n  &Key Signatures\n  &Piano Keys\n"
        "  S&cales / Chords\n  &Sight Read\n  Sight Read &Drill\n"
        "&Ear Training\n  -\n  &Intervals\n  &Note Identification\n    &Bass\n    &Treble\n"
        "  &Rhythm\n  &Scale Identification\n"
        "&Games\n  -\n  Drive &Game Bass\n  Drive &Game Treble\n  &Instructions\n  -\n"
        "  &Note Game Bass\n  &Note Game Treble\n  &Instructions\n  -\n  &Music Symbol Game\n"
        "  I&nstructions\n  -\n  Piano Key &Game\n  &Instructions\n  -\n  &Hall of Fame\n"
        "    &Drive Game\n      &Bass\n      &Treble\n    &Note Game\n      &Bass\n      &Treble\n"
        "    &Piano Game\n  &Reset\n"
        "&Options\n  -\n  &Setup - User Level / Note Type\n  -\n  &Language\n  &Toggle Sound\n"
        "  &User Log\n  -\n  &Play Classics\n"
        "&Print\n  -\n  &Active Menu Option\n  &Empty Staff\n  S&cales / Chords\n"
        "  &Sight Reading Fun\n  -\n  &Printer Setup\n  Print S&tring\n"
        "&Studio-(Multi User)\n  -\n  &Enable User Sign In\n  &Sign In\n  -\n"
        "  &Track User Progress\n  -\n  &Password\n    &Set Password\n    &Items To Password\n"
        "&Window\n  -\n  &Cascade\n  &Tile\n  -\n  Close &All\n  [windows]\n"
        "&Help\n  -\n  &Bass Notes\n  &Treble Notes\n  -\n  Bass &Key Signatures\n    Ma&jor\n"
        "    Mi&nor\n  Treble Key &Signatures\n    Ma&jor\n    Mi&nor\n  -\n  Staffora &Help\n"
        "  &Musical Terms Help\n  -\n  &About ...\n  &Visit Web Site\n";
    EXPECT_EQ(tree, expected);
}

TEST(MenuTree, LauncherButtonsRunTheirMenuCommands) {
    struct Case {
        int slot;
        Command command;
    };
    // Each pair gives a launcher slot and the command it must run, including slot 25, which
    // expects Command::None.
    constexpr Case cases[] = {{0, Command::BassChordDictionary}, {6, Command::BassSightReadDrill},
                              {13, Command::TrebleSightReadDrill}, {14, Command::Exit},
                              {17, Command::PlayRandomClassic},   {19, Command::StopMusic},
                              {25, Command::None},                {26, Command::HelpStaffora},
                              {33, Command::PrinterSetup},        {37, Command::PrintString},
                              {38, Command::HelpTerms},           {39, Command::VisitWebSite},
                              {40, Command::EnableSignIn},        {44, Command::ItemsToPassword}};
    for (const Case& c : cases) {
        // Tags any failure with the slot number, so the failing case in the loop can be
        // identified.
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(launcher_command(c.slot), c.command);
    }
}

TEST(MenuTree, SoundEntryNamesWhatAClickSelects) {
    // With true the caption ends in "OFF" and with false in "ON", the opposite of the argument.
    EXPECT_EQ(toggle_sound_caption(true), "&Toggle Sound - OFF");
    EXPECT_EQ(toggle_sound_caption(false), "&Toggle Sound - ON");
}

}  // namespace
}  // namespace staffora
