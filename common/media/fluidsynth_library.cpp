#include "fluidsynth_library.h"

#include "media_log.h"

#include <QLibrary>

namespace media {

namespace {

template <typename Function>
bool Resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        qCWarning(lcMedia, "FluidSynth lacks %s", name);
    return function != nullptr;
}

std::optional<FluidSynthLibrary> Load()
{
    // Never unloaded: the library keeps threads and globals of its own.
    static QLibrary library(QStringLiteral("fluidsynth"), 3);
    if (!library.load()) {
        qCWarning(lcMedia, "no MIDI synthesiser: %ls", qUtf16Printable(library.errorString()));
        return std::nullopt;
    }
    FluidSynthLibrary f{};
    const bool complete = Resolve(library, "new_fluid_settings", f.newSettings)
        && Resolve(library, "delete_fluid_settings", f.deleteSettings)
        && Resolve(library, "fluid_settings_setnum", f.settingsSetNumber)
        && Resolve(library, "fluid_settings_setint", f.settingsSetInteger)
        && Resolve(library, "fluid_settings_setstr", f.settingsSetString)
        && Resolve(library, "new_fluid_synth", f.newSynth)
        && Resolve(library, "delete_fluid_synth", f.deleteSynth)
        && Resolve(library, "fluid_synth_sfload", f.loadSoundFont)
        && Resolve(library, "fluid_synth_write_s16", f.writeS16)
        && Resolve(library, "new_fluid_player", f.newPlayer)
        && Resolve(library, "delete_fluid_player", f.deletePlayer)
        && Resolve(library, "fluid_player_add_mem", f.playerAddMemory)
        && Resolve(library, "fluid_player_play", f.playerPlay)
        && Resolve(library, "fluid_player_get_status", f.playerStatus)
        && Resolve(library, "fluid_set_log_function", f.setLogFunction);
    if (!complete)
        return std::nullopt;

    // Its messages go to the ringer's log rather than straight to stderr.
    for (int level = 0; level < FluidSynthLibrary::kLogLevels; ++level) {
        f.setLogFunction(
            level,
            [](int messageLevel, const char* message, void*) {
                if (messageLevel <= 2)
                    qCWarning(lcMedia, "FluidSynth: %s", message);
                else
                    qCDebug(lcMedia, "FluidSynth: %s", message);
            },
            nullptr);
    }
    return f;
}

} // namespace

const std::optional<FluidSynthLibrary>& LoadFluidSynth()
{
    static const std::optional<FluidSynthLibrary> library = Load();
    return library;
}

} // namespace media
