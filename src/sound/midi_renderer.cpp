#include "sound/midi_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <string>

namespace torlin::sound {

namespace {

// Debian's alternative first, then the General MIDI fonts its packages install.
constexpr std::array<const char*, 4> SoundFontPlaces = {
    "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf3/default-GM.sf3"};

// FluidSynth's own gain (0.2) leaves the song far below the sound effects.
constexpr double SongGain = 0.6;

// Small steps, so that the end of the song is found within a few milliseconds.
constexpr std::size_t BlockFrames = 512;

void quietenFluidSynth() {
    // Its warnings and notes would go to the terminal; a song that cannot play is simply silent.
    static const bool quiet = [] {
        for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)quiet;
}

bool isMidiFile(std::string_view song) { return song.size() >= 14 && song.substr(0, 4) == "MThd"; }

}  // namespace

std::optional<std::filesystem::path> systemSoundFont() {
    for (const char* place : SoundFontPlaces) {
        std::error_code error;
        if (std::filesystem::is_regular_file(place, error)) return std::filesystem::path(place);
    }
    return std::nullopt;
}

struct MidiRenderer::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Synth() {
        deletePlayer();
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }
    void deletePlayer() {
        if (player == nullptr) return;
        fluid_player_stop(player);
        delete_fluid_player(player);
        player = nullptr;
    }
};

std::unique_ptr<MidiRenderer> MidiRenderer::create(const std::filesystem::path& soundFont) {
    quietenFluidSynth();
    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (synth->settings == nullptr) return nullptr;
    fluid_settings_setnum(synth->settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(synth->settings, "synth.gain", SongGain);
    // The player moves on with the samples rendered, not with the clock.
    fluid_settings_setstr(synth->settings, "player.timing-source", "sample");
    synth->synth = new_fluid_synth(synth->settings);
    if (synth->synth == nullptr) return nullptr;
    if (fluid_synth_sfload(synth->synth, soundFont.string().c_str(), 1) == FLUID_FAILED) return nullptr;
    return std::unique_ptr<MidiRenderer>(new MidiRenderer(std::move(synth)));
}

MidiRenderer::MidiRenderer(std::unique_ptr<Synth> synth) : synth_(std::move(synth)) {}

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::start(std::string_view song) {
    stop();
    if (!isMidiFile(song)) return false;
    synth_->player = new_fluid_player(synth_->synth);
    if (synth_->player == nullptr) return false;
    // FluidSynth keeps its own copy of the bytes.
    if (fluid_player_add_mem(synth_->player, song.data(), song.size()) != FLUID_OK ||
        fluid_player_play(synth_->player) != FLUID_OK) {
        synth_->deletePlayer();
        return false;
    }
    return true;
}

void MidiRenderer::stop() {
    synth_->deletePlayer();
    fluid_synth_all_sounds_off(synth_->synth, -1);
}

bool MidiRenderer::finished() const {
    return synth_->player == nullptr ||
           (fluid_player_get_status(synth_->player) == FLUID_PLAYER_DONE &&
            fluid_synth_get_active_voice_count(synth_->synth) == 0);
}

std::size_t MidiRenderer::render(std::int16_t* interleaved, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames && !finished()) {
        const auto block = static_cast<int>(std::min(BlockFrames, frames - done));
        std::int16_t* out = interleaved + done * Channels;
        fluid_synth_write_s16(synth_->synth, block, out, 0, Channels, out, 1, Channels);
        done += static_cast<std::size_t>(block);
    }
    return done;
}

}  // namespace torlin::sound
