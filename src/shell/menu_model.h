#pragma once
// The main window's menu bar as data: captions with their "&" mnemonics, separators,
// sub-menus and the command each entry runs.
#include <string>
#include <vector>

namespace staffora {

enum class Command {
    None,
    Exit,
    // Bass and Treble menus; each clef has the same seven entries.
    BassChordDictionary, BassChordRead, BassKeySignatures, BassPianoKeys, BassScalesChords,
    BassSightRead, BassSightReadDrill,
    TrebleChordDictionary, TrebleChordRead, TrebleKeySignatures, TreblePianoKeys,
    TrebleScalesChords, TrebleSightRead, TrebleSightReadDrill,
    // Ear Training
    Intervals, NoteIdBass, NoteIdTreble, Rhythm, ScaleIdentification,
    // Games
    DriveGameBass, DriveGameTreble, DriveInstructions, NoteGameBass, NoteGameTreble,
    NoteInstructions, MusicSymbolGame, SymbolInstructions, PianoKeyGame, PianoInstructions,
    HallDriveBass, HallDriveTreble, HallNoteBass, HallNoteTreble, HallPiano, HallReset,
    // Options
    Setup, Language, ToggleSound, UserLog, PlayClassics,
    // Print
    PrintActive, PrintEmptyStaff, PrintScalesChords, PrintSightReadingFun, PrinterSetup,
    PrintString,
    // Studio
    EnableSignIn, SignIn, TrackProgress, SetPassword, ItemsToPassword,
    // Window
    Cascade, Tile, CloseAll,
    // Help
    HelpBassNotes, HelpTrebleNotes, HelpBassKeyMajor, HelpBassKeyMinor, HelpTrebleKeyMajor,
    HelpTrebleKeyMinor, HelpStaffora, HelpTerms, About, VisitWebSite,
    // Launcher-only actions
    PlayRandomClassic, StopMusic,
};

struct MenuNode {
    enum class Kind { Entry, Separator, SubMenu, WindowList };
    Kind kind = Kind::Entry;
    std::string caption;
    Command command = Command::None;
    std::vector<MenuNode> children;  // for sub-menus
    bool checkable = false;
};

// The top-level entries of the menu bar, left to right. A top-level sub-menu's children begin
// with a separator line; "E&xit" stands alone on the bar. The Window menu ends with the list
// of open child windows (Kind::WindowList).
const std::vector<MenuNode>& menu_tree();

// The command of launcher button `slot` (0..44); Command::None for the empty slot.
Command launcher_command(int slot);

// The caption of the sound entry for the current state: it names what a click selects.
std::string toggle_sound_caption(bool optional_sound_on);

}  // namespace staffora
