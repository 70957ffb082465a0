/*
 * Plays clips through SDL_mixer and hands out voice numbers that stay distinct when a channel is
 * reused. Start gets the decoded chunk from the cache, takes a free channel and records the new
 * voice as its owner. Stop and SetVolume look the channel up through that record, so a voice whose
 * channel has passed to a later sound no longer affects it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int MixVolume(float volume) {
    // Maps 0..1 to the mixer's integer range: 0.5 becomes 64 of 128, and 1.7 is clamped to 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("MixerAudioBackend::Open(): no audio: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("MixerAudioBackend::Open(): no audio device: ") + Mix_GetError());
        // Undoes the earlier steps, as no object exists whose destructor would.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels must let go of the chunks before they are freed.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) {
        return it->second.get();
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) {
        Log::Error("MixerAudioBackend::Start(): cannot decode " + clip.path + ": " + Mix_GetError());
    }
    // A failed decode is remembered too, so it is reported once.
    return chunks_.emplace(clip.file, ChunkPtr(chunk)).first->second.get();
}

int MixerAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) {
        return -1;
    }
    // The first -1 asks for any free channel; a loop count of -1 repeats without end, 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Log::Warning(std::string("MixerAudioBackend::Start(): no free channel: ") + Mix_GetError());
        }
        return -1;
    }
    // A channel keeps the volume of its previous sound, so each start sets it anew.
    Mix_Volume(channel, MixVolume(volume));
    serial_ = (serial_ + 1) & 0xffffff;
    // Serial 3 on channel 5 gives 3 * 32 + 5 = 101, and 101 % 32 gives back 5. The 24-bit mask
    // keeps the product within int.
    const int voice = serial_ * kChannels + channel;
    owner_[channel] = voice;
    return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    // A failed Start's -1 must end here: the mixer calls take channel -1 to mean all channels.
    if (voice < 0) {
        return -1;
    }
    const int channel = voice % kChannels;
    return owner_[channel] == voice ? channel : -1;
}

void MixerAudioBackend::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        owner_[channel] = -1;
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

} // namespace engine
