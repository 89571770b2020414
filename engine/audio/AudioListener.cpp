/*
 * Forwards the global volume and pause to the audio system of the current world at each call; a
 * listener stores neither, and the calls need no instance.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Engine {

float AudioListener::volume() { return World::current().service<AudioSystem>().volume(); }
void AudioListener::SetVolume(float volume) { World::current().service<AudioSystem>().SetVolume(volume); }
bool AudioListener::pause() { return World::current().service<AudioSystem>().paused(); }
void AudioListener::SetPause(bool paused) { World::current().service<AudioSystem>().SetPaused(paused); }

}  // namespace Engine
