#pragma once
// Plays clips on its object. The play head runs in unscaled time, so isPlaying turns false when the clip
// ends whether or not a device is there; the time scale slows a sound only through pitch.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class AudioSource : public MonoBehaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, not what the original is playing.
    AudioSource(const AudioSource& o)
        : MonoBehaviour(o),
          clip(o.clip),
          volume(o.volume),
          pitch(o.pitch),
          loop(o.loop),
          playOnAwake(o.playOnAwake),
          mute(o.mute) {}
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;  // plays clip on the first frame after the source is enabled
    bool mute = false;

    void Play();
    void Stop();
    // Plays a clip over whatever else the source plays; Stop ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // True while the clip or a one-shot sounds.
    bool isPlaying() const { return main_.voice != 0 || !oneShots_.empty(); }
    float time() const { return main_.position; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        int voice = 0;
        float position = 0.0f;  // seconds into the clip
        float volumeScale = 1.0f;
        float appliedVolume = 0.0f;
    };
    float EffectiveVolume(const Voice& v) const;
    // Moves the play head; false when a clip that does not loop has ended.
    bool Advance(Voice& v, float seconds, bool loops);
    void Release(Voice& v);

    Voice main_;
    std::vector<Voice> oneShots_;
    bool playPending_ = false;  // set up after AddComponent, so the play waits for the first frame
};

}  // namespace stel
