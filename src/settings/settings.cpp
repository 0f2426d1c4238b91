#include "settings/settings.h"

namespace staffora {

Settings default_settings() {
    Settings s;
    // Sight reading and piano keys: bass groups magenta on light green, treble groups
    // blue on light red; the chord windows mark the clef in light red instead of yellow.
    const ColourGroup bass = {13, 10, 9, 15, 15, 14};
    const ColourGroup treble = {1, 12, 2, 15, 15, 14};
    ColourGroup chord_bass = bass;
    ColourGroup chord_treble = treble;
    chord_bass[kClefIndicator] = 12;
    chord_treble[kClefIndicator] = 12;
    s.colours = {bass, treble, bass, treble, chord_bass, chord_treble};
    s.interval_choices.fill(true);
    s.interval_options = {true, false, false};  // Up
    return s;
}

}  // namespace staffora
