#include "platform/fluid_engine.h"

#include <fluidsynth.h>

namespace staffora {

void FluidEngine::SettingsDeleter::operator()(fluid_settings_t* settings) const {
    delete_fluid_settings(settings);
}

void FluidEngine::SynthDeleter::operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }

FluidEngine::FluidEngine() : settings_(new_fluid_settings()) {
    if (!settings_) return;
    // Only the instruments a piece uses are loaded from the SoundFont.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
}

FluidEngine::~FluidEngine() {
    synth_.reset();  // the synthesizer goes before the settings it was made from
    settings_.reset();
}

std::string FluidEngine::library_version() { return fluid_version_str(); }

}  // namespace staffora
