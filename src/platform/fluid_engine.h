#pragma once
// FluidSynth, owned in one place: its settings object and one synthesizer, each released by its
// own deleter. It opens no audio output by itself, so it can be made on a machine without sound.
#include <memory>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace staffora {

class FluidEngine {
public:
    FluidEngine();
    ~FluidEngine();
    FluidEngine(const FluidEngine&) = delete;
    FluidEngine& operator=(const FluidEngine&) = delete;

    // True when FluidSynth made its settings and synthesizer.
    bool ok() const { return synth_ != nullptr; }
    // The synthesizer, for the players built on it; nullptr when !ok().
    _fluid_synth_t* synth() const { return synth_.get(); }
    // The FluidSynth library's version, "major.minor.micro".
    static std::string library_version();

private:
    struct SettingsDeleter {
        void operator()(_fluid_hashtable_t* settings) const;
    };
    struct SynthDeleter {
        void operator()(_fluid_synth_t* synth) const;
    };
    std::unique_ptr<_fluid_hashtable_t, SettingsDeleter> settings_;
    std::unique_ptr<_fluid_synth_t, SynthDeleter> synth_;
};

}  // namespace staffora
