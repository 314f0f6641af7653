/*
 * Drives clips on nodes: ClipPlayers advances each enabled player once a frame, and the player's
 * Advance uses the functions here to run clips. ResetRig has to come first, since Bind and Begin
 * work through the rig; Begin then makes a run, Play moves it on and Leave settles it when another
 * takes over. Event handlers and switched nodes can replace the run or destroy the player in the
 * middle of this, so the loops check for an abandoned run at each turn.
 */
#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include "engine/animation/rig.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "engine/core/loop.h"

namespace plexo::engine {

/// Advances the players that are enabled.
class ClipPlayers final : public Object {
public:
    void Add(ClipPlayer& player) {
        // The flag keeps a player from being listed, and so advanced, twice.
        if (!std::exchange(player._listed, true)) _players.emplace_back(player);
    }

private:
    void OnInjected() override { _loop->On(Phase::Animate).Add(this, &ClipPlayers::Step); }

    void Step() {
        // By index, so that a player which another switches on is posed before this frame is drawn.
        for (std::size_t i = 0; i < _players.size(); ++i) {
            ClipPlayer* const player = _players[i].Get();
            if (!player || !player->IsActiveAndEnabled()) continue;
            const float seconds = player->_unscaled ? _clock->UnscaledDeltaTime() : _clock->DeltaTime();
            _loop->Guard([&] { player->Advance(seconds * player->_speed); });
        }
        // Players are dropped here and not when they are disabled, so the list never shrinks
        // during the loop above. One switched off and on again in between simply stays listed.
        // Clearing the flag lets OnEnable add the player again later.
        std::erase_if(_players, [](const Handle<ClipPlayer>& player) {
            if (player) player->_listed = player->IsActiveAndEnabled();
            return !player || !player->_listed;
        });
    }

    Inject<Loop> _loop;
    Inject<Clock> _clock;
    std::vector<Handle<ClipPlayer>> _players;
};

void InstallAnimation(Container& container) {
    container.Bind<ClipPlayers>().Eager();
    container.Bind<Tweens>().Eager();
}

ClipPlayer::ClipPlayer() = default;
// Defined here because the unique_ptr needs the complete Rig, which the header only declares.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    fields.Optional("unscaled", _unscaled);
    fields.Optional("speed", _speed);
    // Zero is allowed and makes the player stand still. Content below zero fails, whereas SetSpeed
    // raises it to zero.
    if (_speed < 0) fields.Fail("the speed is below zero");
}

void ClipPlayer::OnEnable() {
    _players->Add(*this);
}

void ClipPlayer::ResetRig(Node& root) {
    _rig = std::make_unique<Rig>(root);
}

void ClipPlayer::Bind(const Clip& clip, std::string_view name) {
    try {
        _rig->Bind(clip);
        for (const auto* events : {&clip.events, &clip.exitEvents}) {
            for (const ClipEvent& event : *events) {
                // Looking up handlers now reports a misspelt method when the clip is bound, not
                // when the event is due.
                if (!HandlersOf(event).empty()) continue;
                // In the order of the alternatives of Methods::Argument, whose index picks the
                // text.
                constexpr std::array kArguments{"no argument", "a text", "a number"};
                throw ContentError(fmt::format("nothing handles the event '{}' with {}", event.method,
                                               kArguments.at(event.argument.index())));
            }
        }
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

std::vector<std::function<void()>> ClipPlayer::HandlersOf(const ClipEvent& event) const {
    // With a path only that node is asked. Without one the search climbs from the rig's root and
    // stops at the first node that has a handler, returning every handler found there.
    for (const Node* node = &_rig->NodeAt(event.path); node; node = event.path.empty() ? node->Parent() : nullptr) {
        Methods methods(event.method, event.argument);
        for (const auto& component : node->Components()) {
            if (!component->IsDestroyed()) component->Expose(methods);
        }
        if (auto found = methods.TakeFound(); !found.empty()) return found;
    }
    return {};
}

void ClipPlayer::Call(const ClipEvent& event) {
    // The handlers are collected before the first one runs, so one that changes components does
    // not disturb the search.
    for (const auto& handler : HandlersOf(event)) _loop->Guard(handler);
}

std::shared_ptr<ClipPlayer::Playback> ClipPlayer::Begin(std::shared_ptr<const Clip> clip, bool loops) const {
    auto playback = std::make_shared<Playback>();
    playback->joints = _rig->JointsOf(*clip);
    // Joints, starts and the clip's tracks share their indices. The starts are what Show is given
    // for keys that refer to the value at the beginning.
    for (const auto& joint : playback->joints) playback->starts.push_back(joint->Current());
    // A loop of length 0 would never get to its end in Play: each lap would be over at once.
    playback->loops = loops && clip->seconds > 0;
    playback->clip = std::move(clip);
    return playback;
}

void ClipPlayer::Leave(Playback& playback, const Playback& next) {
    // Set before anything is written, so that a Play still in progress for this run stops.
    playback.abandoned = true;
    const Clip& clip = *playback.clip;
    // Writing a joint can itself bring on another change of run; once `next` is abandoned,
    // settling in its favour has to stop.
    for (std::size_t i = 0; i < playback.joints.size() && !next.abandoned; ++i) {
        Joint& joint = *playback.joints[i];
        // Switching the player's own node here could stop the player, and a joint that `next` also
        // drives is left to it.
        if (joint.Switches(GetNode()) || std::ranges::count(next.joints, playback.joints[i])) continue;
        // A clip that loops only because its player asked for it has no meaningful last pose, so
        // it goes back to rest as well. A finished run already shows its last keys.
        if (clip.restores || (playback.loops && !clip.loops)) {
            joint.Restore();
        } else if (!playback.finished) {
            joint.Show(clip.tracks[i], clip.seconds, playback.starts[i]);
        }
    }
}

int ClipPlayer::Play(Playback& playback, float seconds) {
    // Counts on after the end, so that the time played can exceed the clip's length.
    playback.time += seconds;
    if (playback.finished) return 0;

    const Clip& clip = *playback.clip;
    // Frame times added up may fall just short of an event or the end; the tolerance counts those
    // as reached.
    const double reached = playback.time + Playback::kTolerance;
    const auto goesOn = [&] { return !playback.abandoned && !IsDestroyed(); };
    const auto time = static_cast<float>(playback.loops            ? std::fmod(playback.time, clip.seconds)
                                         : reached >= clip.seconds ? clip.seconds
                                                                   : playback.time);
    const auto show = [&](bool ownSwitch) {
        for (std::size_t i = 0; i < clip.tracks.size() && goesOn(); ++i) {
            Joint& joint = *playback.joints[i];
            if (joint.Switches(GetNode()) == ownSwitch) joint.Show(clip.tracks[i], time, playback.starts[i]);
        }
    };

    // Values come before calls, so handlers find the nodes as they are at this time.
    show(false);
    int ends = 0;
    // Catches up on everything a long step passes. With a length of 1 and an event at 0.5, a step
    // from 0.4 to 2.6 makes the call three times and returns 2. An event at the very end is called
    // before the lap is closed.
    while (!playback.finished && goesOn()) {
        const double inLap = reached - static_cast<double>(playback.lap) * clip.seconds;
        if (playback.nextEvent < clip.events.size() && clip.events[playback.nextEvent].time <= inLap) {
            // The index moves on before the call, so a handler that advances this run again does
            // not repeat the event.
            Call(clip.events[playback.nextEvent++]);
        } else if (inLap >= clip.seconds) {
            ++ends;
            ++playback.lap;
            playback.nextEvent = 0;
            playback.finished = !playback.loops;
        } else {
            break;
        }
    }
    // Last, because switching its own node off stops the player.
    show(true);
    return ends;
}

}  // namespace plexo::engine
