/*
 * Turns each named moment of opening a gift into one clip from the gift zone's configuration.
 * Callers depend on the interface alone, while the final class picks the clip and hands it to the
 * sound manager through one private helper. It keeps no state of its own, so the calls may come in
 * any order.
 */
#pragma once

#include "managers/sound/sound.h"
#include "social/gifts/gift_zone_configuration.h"

namespace plexo::social {

/// The gift zone's sounds, each one of the configuration's clips, played once over whatever plays.
class IGiftZoneAudioManager {
public:
    virtual void PlayOpenNormalGiftSound() = 0;
    virtual void PlayOpenEspecialGiftSound() = 0;
    virtual void PlayOpenEpicPresentSound() = 0;
    virtual void PlayOpenAllPresentSound() = 0;
    virtual void PlayNextPresentSound() = 0;
    virtual void PlayOpenPresentResumeSound() = 0;
    virtual void PlayShowFirstPresentContentSound() = 0;
    virtual void PlayShowSecondPresentContentSound() = 0;
    virtual void PlayShowThirdPresentContentSound() = 0;
    virtual void PlayShowForthPresentContentSound() = 0;

protected:
    // Protected and not virtual, so nobody can delete a manager through this interface; whoever
    // holds the concrete object ends its life.
    ~IGiftZoneAudioManager() = default;
};

class GiftZoneAudioManager final : public IGiftZoneAudioManager {
public:
    void PlayOpenNormalGiftSound() override { Play(_configuration->openSimplePresentSound); }
    // The especial gift uses the clip that the configuration calls plus.
    void PlayOpenEspecialGiftSound() override { Play(_configuration->openPlusPresentSound); }
    void PlayOpenEpicPresentSound() override { Play(_configuration->openEpicPresentSound); }
    void PlayOpenAllPresentSound() override { Play(_configuration->openAllPresentSound); }
    void PlayNextPresentSound() override { Play(_configuration->nextPresentSound); }
    void PlayOpenPresentResumeSound() override { Play(_configuration->openPresentResumeSound); }
    void PlayShowFirstPresentContentSound() override { Play(_configuration->firstPresentContentSound); }
    void PlayShowSecondPresentContentSound() override { Play(_configuration->secondPresentContentSound); }
    void PlayShowThirdPresentContentSound() override { Play(_configuration->thirdPresentContentSound); }
    void PlayShowForthPresentContentSound() override { Play(_configuration->forthPresentContentSound); }

private:
    void Play(const SoundClip& clip) {
        // A clip that finds no sound is skipped silently, so a missing sound never stops the
        // opening of a gift.
        if (auto sound = clip.Find()) _sounds->PlayOnce(std::move(sound));
    }

    Inject<ISoundManagerForViews> _sounds;
    Inject<GiftZoneConfiguration> _configuration;
};

}  // namespace plexo::social
