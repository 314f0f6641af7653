/*
 * Pairs a video player with the node it draws on: preparing hides that node, playing shows it, and
 * the end of a video that does not loop hides it again. The player's events pass through two
 * private handlers, which update the state before telling the listeners.
 */
#include "app/ui/kwik_video.h"

#include "foundation/exceptions.h"

namespace plexo::app {

PLEXO_COMPONENT(KwikVideo);

void KwikVideo::Describe(Fields& fields) {
    fields.Required("video", _player);
    fields.Required("renderer", _surface);
    if (_player->GetNode().IsInside(*_surface)) fields.Fail("hiding the renderer would stop the player");
}

void KwikVideo::Expose(Methods& methods) {
    methods.Add("Prepare", this, &KwikVideo::Prepare);
    methods.Add("Play", this, &KwikVideo::Play);
    methods.Add("Stop", this, &KwikVideo::Stop);
    methods.Add("OnPreparedHandler", [this] { OnPrepared.Fire(); });
    methods.Add("OnEndedHandler", [this] { OnEnded.Fire(); });
}

void KwikVideo::OnLoaded() {
    _player->SetSurface(*_surface);
    _player->OnPrepared.Add(this, &KwikVideo::HandlePrepared);
    _player->OnEnded.Add(this, &KwikVideo::HandleEnded);
}

void KwikVideo::Prepare() {
    if (!_player->GetVideo()) throw PresentationLayerException("KwikVideo videoClip is null.");
    // Cleared before the player is asked to prepare, so that a report raised within that call
    // still counts as new.
    _prepared = false;
    _surface->SetActive(false);
    _player->SetEnabled(true);
    _player->SetPlaysOnStart(false);
    _player->Prepare();
}

void KwikVideo::Play() {
    if (!_prepared) Prepare();
    _surface->SetActive(true);
    _player->Play();
}

void KwikVideo::HandlePrepared() {
    if (!std::exchange(_prepared, true)) OnPrepared.Fire();
}

void KwikVideo::HandleEnded() {
    // The surface is hidden before the event fires, so a listener that calls Play from OnEnded
    // keeps it shown.
    if (!IsLoop()) Stop();
    OnEnded.Fire();
}

bool KwikVideo::AreVideosPrepared(const std::vector<Handle<KwikVideo>>& videos) {
    return std::ranges::all_of(videos, [](const Handle<KwikVideo>& video) { return video->IsPrepared(); });
}

// Takes the list by value because the routine outlives the call. An empty list counts as prepared
// and ends at once.
Routine KwikVideo::WaitVideosToBePrepared(std::vector<Handle<KwikVideo>> videos) {
    while (!AreVideosPrepared(videos)) co_await Wait::NextFrame();
}

}  // namespace plexo::app
