#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace media {

// The few functions of the FluidSynth synthesiser that render a MIDI file, resolved
// from its runtime library when a MIDI ringtone first plays. Only the runtime package
// is installed (its development package would bring some sixty more), so the C
// declarations are made here; they are those of the library's stable API, soname 3.
struct FluidSynthLibrary {
    struct Settings;
    struct Synth;
    struct Player;
    using LogFunction = void (*)(int level, const char* message, void* data);

    Settings* (*newSettings)();
    void (*deleteSettings)(Settings*);
    int (*settingsSetNumber)(Settings*, const char* name, double value);
    int (*settingsSetInteger)(Settings*, const char* name, int value);
    int (*settingsSetString)(Settings*, const char* name, const char* value);
    Synth* (*newSynth)(Settings*);
    void (*deleteSynth)(Synth*);
    int (*loadSoundFont)(Synth*, const char* path, int resetPresets);
    int (*writeS16)(Synth*, int frames, void* left, int leftOffset, int leftStep, void* right,
                    int rightOffset, int rightStep);
    Player* (*newPlayer)(Synth*);
    void (*deletePlayer)(Player*);
    int (*playerAddMemory)(Player*, const void* bytes, std::size_t length);
    int (*playerPlay)(Player*);
    int (*playerStatus)(Player*);
    LogFunction (*setLogFunction)(int level, LogFunction function, void* data);

    static constexpr int kFailed = -1;
    static constexpr int kPlayerPlaying = 1;
    static constexpr int kPlayerStopping = 2;
    static constexpr int kLogLevels = 5; // panic, error, warning, info, debug
};

// The library, loaded once; nothing when it is not installed or lacks a function.
const std::optional<FluidSynthLibrary>& LoadFluidSynth();

} // namespace media
