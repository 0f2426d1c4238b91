/*
 * Describes the menu bar as a tree of MenuNode values, built once on the first call to menu_tree
 * and returned by reference after that. Small helpers make entries, separators and sub-menus, and
 * drop-downs for the bar that always begin with a separator line. The Bass and Treble menus share
 * one list of seven captions that differ only in their commands. launcher_command maps the 45
 * launcher slots to commands through a fixed table, and toggle_sound_caption builds the text of
 * the sound entry.
 */
#include "shell/menu_model.h"

#include <array>

namespace staffora {

namespace {

using K = MenuNode::Kind;
using C = Command;

MenuNode entry(std::string caption, Command command, bool checkable = false) {
    // The braces fill MenuNode in declaration order: kind, caption, command, children, checkable.
    return {K::Entry, std::move(caption), command, {}, checkable};
}
MenuNode separator() { return {K::Separator, {}, C::None, {}, false}; }
MenuNode sub(std::string caption, std::vector<MenuNode> children) {
    return {K::SubMenu, std::move(caption), C::None, std::move(children), false};
}
// A drop-down of the menu bar: it opens with a separator line.
MenuNode drop(std::string caption, std::vector<MenuNode> children) {
    // The inserted separator stays visible only because build_menu turns off separator collapsing.
    children.insert(children.begin(), separator());
    return sub(std::move(caption), std::move(children));
}

std::vector<MenuNode> clef_entries(bool bass) {
    // The captions and mnemonics are the same for both clefs; only the command differs, so
    // clef_entries(true) starts with BassChordDictionary and clef_entries(false) with
    // TrebleChordDictionary.
    const auto pick = [bass](Command b, Command t) { return bass ? b : t; };
    return {entry("&Chord Dictionary", pick(C::BassChordDictionary, C::TrebleChordDictionary)),
            entry("Chord &Read", pick(C::BassChordRead, C::TrebleChordRead)),
            entry("&Key Signatures", pick(C::BassKeySignatures, C::TrebleKeySignatures)),
            entry("&Piano Keys", pick(C::BassPianoKeys, C::TreblePianoKeys)),
            entry("S&cales / Chords", pick(C::BassScalesChords, C::TrebleScalesChords)),
            entry("&Sight Read", pick(C::BassSightRead, C::TrebleSightRead)),
            entry("Sight Read &Drill", pick(C::BassSightReadDrill, C::TrebleSightReadDrill))};
}

std::vector<MenuNode> build_tree() {
    std::vector<MenuNode> bar;
    bar.push_back(entry("E&xit", C::Exit));
    bar.push_back(drop("&Bass", clef_entries(true)));
    bar.push_back(drop("&Treble", clef_entries(false)));
    bar.push_back(drop("&Ear Training",
                       {entry("&Intervals", C::Intervals),
                        sub("&Note Identification",
                            {entry("&Bass", C::NoteIdBass), entry("&Treble", C::NoteIdTreble)}),
                        entry("&Rhythm", C::Rhythm),
                        entry("&Scale Identification", C::ScaleIdentification)}));
    bar.push_back(drop(
        "&Games",
        {entry("Drive &Game Bass", C::DriveGameBass), entry("Drive &Game Treble", C::DriveGameTreble),
         entry("&Instructions", C::DriveInstructions), separator(),
         entry("&Note Game Bass", C::NoteGameBass), entry("&Note Game Treble", C::NoteGameTreble),
         entry("&Instructions", C::NoteInstructions), separator(),
         entry("&Music Symbol Game", C::MusicSymbolGame),
         entry("I&nstructions", C::SymbolInstructions), separator(),
         entry("Piano Key &Game", C::PianoKeyGame), entry("&Instructions", C::PianoInstructions),
         separator(),
         sub("&Hall of Fame",
             {sub("&Drive Game", {entry("&Bass", C::HallDriveBass), entry("&Treble", C::HallDriveTreble)}),
              sub("&Note Game", {entry("&Bass", C::HallNoteBass), entry("&Treble", C::HallNoteTreble)}),
              entry("&Piano Game", C::HallPiano)}),
         entry("&Reset", C::HallReset)}));
    bar.push_back(drop("&Options", {entry("&Setup - User Level / Note Type", C::Setup), separator(),
                                    entry("&Language", C::Language),
                                    entry("&Toggle Sound", C::ToggleSound),
                                    entry("&User Log", C::UserLog), separator(),
                                    entry("&Play Classics", C::PlayClassics)}));
    bar.push_back(drop("&Print", {entry("&Active Menu Option", C::PrintActive),
                                  entry("&Empty Staff", C::PrintEmptyStaff),
                                  entry("S&cales / Chords", C::PrintScalesChords),
                                  entry("&Sight Reading Fun", C::PrintSightReadingFun), separator(),
                                  entry("&Printer Setup", C::PrinterSetup),
                                  entry("Print S&tring", C::PrintString)}));
    bar.push_back(drop("&Studio-(Multi User)",
                       {entry("&Enable User Sign In", C::EnableSignIn, true),
                        entry("&Sign In", C::SignIn), separator(),
                        entry("&Track User Progress", C::TrackProgress), separator(),
                        sub("&Password", {entry("&Set Password", C::SetPassword),
                                          entry("&Items To Password", C::ItemsToPassword)})}));
    bar.push_back(drop("&Window", {entry("&Cascade", C::Cascade), entry("&Tile", C::Tile),
                                   separator(), entry("Close &All", C::CloseAll),
                                   {K::WindowList, {}, C::None, {}, false}}));
    bar.push_back(drop(
        "&Help",
        {entry("&Bass Notes", C::HelpBassNotes), entry("&Treble Notes", C::HelpTrebleNotes),
         separator(),
         sub("Bass &Key Signatures",
             {entry("Ma&jor", C::HelpBassKeyMajor), entry("Mi&nor", C::HelpBassKeyMinor)}),
         sub("Treble Key &Signatures",
             {entry("Ma&jor", C::HelpTrebleKeyMajor), entry("Mi&nor", C::HelpTrebleKeyMinor)}),
         separator(), entry("Staffora &Help", C::HelpStaffora),
         entry("&Musical Terms Help", C::HelpTerms), separator(), entry("&About ...", C::About),
         entry("&Visit Web Site", C::VisitWebSite)}));
    return bar;
}

}  // namespace

const std::vector<MenuNode>& menu_tree() {
    // A function-local static is built on the first call only, and the returned reference stays
    // valid for the rest of the program.
    static const std::vector<MenuNode> tree = build_tree();
    return tree;
}

Command launcher_command(int slot) {
    // Slots 0 to 6 are Bass and 7 to 13 Treble, in the order of clef_entries; slot 25 is the empty
    // slot, and slots 40 to 44 are the studio column.
    static constexpr std::array<Command, 45> kCommands = {
        C::BassChordDictionary, C::BassChordRead, C::BassKeySignatures, C::BassPianoKeys,
        C::BassScalesChords, C::BassSightRead, C::BassSightReadDrill,
        C::TrebleChordDictionary, C::TrebleChordRead, C::TrebleKeySignatures, C::TreblePianoKeys,
        C::TrebleScalesChords, C::TrebleSightRead, C::TrebleSightReadDrill,
        C::Exit, C::Language, C::UserLog, C::PlayRandomClassic, C::Setup, C::StopMusic,
        C::Intervals, C::NoteIdBass, C::NoteIdTreble, C::Rhythm, C::ScaleIdentification,
        C::None, C::HelpStaffora,
        C::DriveGameBass, C::DriveGameTreble, C::NoteGameBass, C::NoteGameTreble,
        C::PianoKeyGame, C::MusicSymbolGame, C::PrinterSetup, C::PrintScalesChords,
        C::PrintSightReadingFun, C::PrintEmptyStaff, C::PrintString, C::HelpTerms,
        C::VisitWebSite,
        C::EnableSignIn, C::SignIn, C::TrackProgress, C::SetPassword, C::ItemsToPassword};
    // Any slot outside 0 to 44 gives None, just as the empty slot does; for example slot 14 gives
    // Exit and slot 17 gives PlayRandomClassic.
    return slot >= 0 && slot < 45 ? kCommands[static_cast<std::size_t>(slot)] : C::None;
}

std::string toggle_sound_caption(bool optional_sound_on) {
    // Taking 13 characters keeps the whole of "&Toggle Sound", so with sound on the caption is
    // "&Toggle Sound - OFF", which names what a click selects.
    return std::string("&Toggle Sound").substr(0, 13) + " - " + (optional_sound_on ? "OFF" : "ON");
}

}  // namespace staffora
