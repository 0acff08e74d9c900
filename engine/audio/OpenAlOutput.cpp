/*
 * Plays clips on a fixed set of OpenAL sources, through the default device or a loopback one. Both
 * factories open a device, make a context current and let CreateVoices fill slots_, whose index is
 * then the caller's handle. Start binds a clip to a slot, Update changes its parameters, Poll
 * reads the position back and Stop frees the slot, which counts as busy while its clip pointer is
 * set. Held clips share the buffers in buffers_; streamed ones go through the slot's own
 * AudioStream.
 */
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {
// OpenAL and the sound libraries under it print their own complaints while they look for
// a card; the audio system says in one line what happened instead.
class QuietStderr {
 public:
  // Swaps the file descriptor itself, so writes from C libraries are caught too. The flush first
  // sends text already buffered to the real stderr.
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    // Empties the buffer while the descriptor still points to /dev/null, so text written meanwhile
    // does not appear after the restore.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

// Engine space is left-handed (+z forward); OpenAL's is right-handed (-z forward).
void ToAl(const vec3& v, ALfloat* out) {
  // A point 5 ahead, (0, 0, 5), becomes (0, 0, -5), which is ahead for OpenAL too.
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}
}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDevice(int voices, bool ringStreams, std::string& why) {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite*/ 0);
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
  {
    QuietStderr quiet;
    out->device_ = alcOpenDevice(nullptr);
  }
  if (!out->device_) {
    why = "OpenAL could not open the default sound output";
    return nullptr;
  }
  // Any slot may get a mono or a stereo clip, so the full count is asked for both: 48 voices ask
  // for 48 mono and 48 stereo sources.
  const ALCint attributes[] = {ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, 0};
  out->context_ = alcCreateContext(out->device_, attributes);
  // On this and later failures the unique_ptr runs the destructor, which releases whatever was
  // opened so far.
  if (!out->context_ || !alcMakeContextCurrent(out->context_)) {
    why = "OpenAL could not make a context on the sound output";
    return nullptr;
  }
  ALCint frequency = 0;
  alcGetIntegerv(out->device_, ALC_FREQUENCY, 1, &frequency);
  if (frequency > 0) out->frequency_ = frequency;
  if (!out->CreateVoices(voices, ringStreams)) {
    why = "OpenAL gave fewer voices than asked for";
    return nullptr;
  }
  return out;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int frequency, int voices, bool ringStreams, std::string& why) {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    why = "this OpenAL has no loopback output (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput());
  out->loopback_ = true;
  out->frequency_ = frequency;
  out->device_ = open ? open(nullptr) : nullptr;
  if (!out->device_) {
    why = "OpenAL could not open a loopback output";
    return nullptr;
  }
  out->render_ = reinterpret_cast<void (*)(ALCdevice*, void*, int)>(alcGetProcAddress(out->device_, "alcRenderSamplesSOFT"));
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, frequency, ALC_HRTF_SOFT, ALC_FALSE,
                               ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices, 0};
  out->context_ = alcCreateContext(out->device_, attributes);
  if (!out->render_ || !out->context_ || !alcMakeContextCurrent(out->context_)) {
    why = "OpenAL could not render stereo float samples at " + std::to_string(frequency) + " Hz";
    return nullptr;
  }
  if (!out->CreateVoices(voices, ringStreams)) {
    why = "OpenAL gave fewer voices than asked for";
    return nullptr;
  }
  return out;
}

bool OpenAlOutput::CreateVoices(int voices, bool ringStreams) {
  alDistanceModel(AL_NONE);
  alGetError();
  slots_.resize(static_cast<size_t>(voices));
  for (Slot& slot : slots_) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    slot.source = source;
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    slot.stream = AudioStream::Create(ringStreams);
  }
  return true;
}

OpenAlOutput::~OpenAlOutput() {
  if (context_) {
    ALCcontext* previous = alcGetCurrentContext();
    alcMakeContextCurrent(context_);
    for (Slot& slot : slots_) {
      // When CreateVoices gives up part way, the failed slot and those after it still have source
      // 0.
      if (slot.source == 0) continue;
      alSourceStop(slot.source);
      // Detaching comes first because OpenAL refuses to delete a buffer still attached to a
      // source. The stream is reset here because members are destroyed after this body, when the
      // context is already gone.
      alSourcei(slot.source, AL_BUFFER, 0);
      slot.stream.reset();
      alDeleteSources(1, &slot.source);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    // A context must not be current when it is destroyed; a different one that was current before
    // is put back.
    alcMakeContextCurrent(previous != context_ ? previous : nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenAlOutput::SetListener(const ListenerPose& pose) {
  ALfloat position[3];
  ALfloat orientation[6];
  ToAl(pose.position, position);
  ToAl(pose.forward, orientation);
  ToAl(pose.up, orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
}

unsigned OpenAlOutput::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  // The key is a bare address, which a new clip can get after an old one is freed; the weak_ptr
  // tells the two apart. No slot still plays an expired clip's buffer, since a slot holds its clip
  // until Stop has detached the buffer.
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) {
    if (!it->second.clip.expired()) return it->second.buffer;
    alDeleteBuffers(1, &it->second.buffer);  // a gone clip's memory, reused by this one
    buffers_.erase(it);
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, clip->pcm().data(), static_cast<ALsizei>(clip->pcm().size() * 2), clip->frequency());
  if (clip->loopStart() > 0 || clip->loopEnd() < clip->frames()) {
    const ALint points[2] = {static_cast<ALint>(clip->loopStart()), static_cast<ALint>(clip->loopEnd())};
    alBufferiv(buffer, AL_LOOP_POINTS_SOFT, points);
  }
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

bool OpenAlOutput::Start(int slot, const std::shared_ptr<AudioClip>& clip, double cursor, const VoiceParams& params) {
  Stop(slot);
  Slot& s = slots_[slot];
  if (!clip || clip->frames() == 0) return false;
  s.clip = clip;
  s.loop = params.loop;
  s.streaming = clip->streamed();
  // Gain, pitch and position are set before playback so the first samples already have them.
  // s.loop already equals params.loop, so Update leaves AL_LOOPING to the code below.
  Update(slot, params);
  if (s.streaming) {
    if (s.stream->Begin(s.source, *clip, cursor, params.loop)) return true;
    s.clip.reset();
    return false;
  }
  alSourcei(s.source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
  alSourcei(s.source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  alSourcef(s.source, AL_SAMPLE_OFFSET, static_cast<ALfloat>(cursor));
  alSourcePlay(s.source);
  return true;
}

void OpenAlOutput::Update(int slot, const VoiceParams& params) {
  Slot& s = slots_[slot];
  alSourcef(s.source, AL_GAIN, params.gain);
  alSourcef(s.source, AL_PITCH, params.pitch);
  // A 2D voice sits at the origin relative to the listener, so moving or turning the listener does
  // not shift it.
  alSourcei(s.source, AL_SOURCE_RELATIVE, params.spatial ? AL_FALSE : AL_TRUE);
  ALfloat position[3] = {0.f, 0.f, 0.f};
  if (params.spatial) ToAl(params.position, position);
  alSourcefv(s.source, AL_POSITION, position);
  if (params.loop != s.loop && s.clip) {
    s.loop = params.loop;
    // A streaming voice needs no OpenAL call here, because s.loop is passed to its next Feed.
    if (!s.streaming) alSourcei(s.source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  }
}

void OpenAlOutput::Stop(int slot) {
  Slot& s = slots_[slot];
  if (!s.clip) return;
  if (s.streaming) {
    s.stream->End(s.source);
  } else {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
  }
  s.clip.reset();
}

bool OpenAlOutput::Poll(int slot, double& cursor) {
  Slot& s = slots_[slot];
  if (!s.clip) return false;
  if (s.streaming) {
    s.stream->Feed(s.source, s.loop);
    if (s.stream->Ended(s.source)) return false;
    cursor = s.stream->Position(s.source);
    return true;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  // A paused source still counts as playing; on false the caller's cursor is left untouched.
  if (state == AL_STOPPED || state == AL_INITIAL) return false;
  ALfloat offset = 0.f;
  alGetSourcef(s.source, AL_SAMPLE_OFFSET, &offset);
  cursor = offset;
  return true;
}

void OpenAlOutput::FeedStreams() {
  for (Slot& s : slots_) {
    if (s.clip && s.streaming) s.stream->Feed(s.source, s.loop);
  }
}

void OpenAlOutput::Render(float* out, int frames) {
  // render_ is set only by OpenLoopback, so on a device output this does nothing. Streams are fed
  // first because rendering uses up queued samples on request, not in real time.
  if (!render_ || frames <= 0) return;
  FeedStreams();
  render_(device_, out, frames);
}

}  // namespace engine
