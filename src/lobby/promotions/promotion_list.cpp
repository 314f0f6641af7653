// Fetching the promotions and their pictures.
#include "app/startup/startup_controller.h"
#include "app/startup/steps.h"
#include "lobby/chooser/game_chooser_model.h"
#include "lobby/promotions/promotion_interactors.h"
#include "lobby/promotions/promotion_signals.h"
#include "lobby/worlds/world_signals.h"
#include "managers/scenes/scenes_manager.h"
#include "server/session/end_points.h"

namespace plexo::lobby {
namespace {

/// Views keep the published list until every picture of the next has arrived or failed.
class PromotionsModel final : public Object {
public:
    void Set(const PromotionsResponseVo& response) {
        _loading = MapEach(response.promotions, [](const PromotionPoco& promotion) {
            return PromotionBannerViewValue{promotion.banner.header, promotion.banner.body, nullptr,
                                            PromotionPopupViewValue(promotion.popup)};
        });
    }

    void DownloadedBannerTexture(std::size_t index, Asset<Sprite> image) {
        _loading.at(index).bannerImage = std::move(image);
    }
    void DownloadedPopupTexture(std::size_t index, Asset<Sprite> image) {
        _loading.at(index).popupViewValue.popupImage = std::move(image);
    }

    void FinishedDownloadingSprites() {
        std::erase_if(_loading, [](const PromotionBannerViewValue& promotion) {
            return !promotion.bannerImage || !promotion.popupViewValue.popupImage;
        });
        _published = std::exchange(_loading, {});
        NotifyPromotions();
    }

    void NotifyPromotions() { _updated->Fire(_published); }
    const PromotionList& GetListOfPromotions() const { return _published; }

private:
    Inject<UpdatePromotionsNotification> _updated;
    PromotionList _loading;
    PromotionList _published;
};

/// Only a world has a chooser.
void RefreshChooserOfTheWorld(const IScenesManager& scenes, RefreshGameChooserDataAction& refresh) {
    const SceneName scene = scenes.GetCurrentScene();
    if (scene == SceneName::SlotsWorld || scene == SceneName::VideoBingoWorld) refresh.Fire(WorldOf(scene));
}

class GetPromotionsController final : public Object {
public:
    void Execute() { _model->NotifyPromotions(); }

private:
    Inject<PromotionsModel> _model;
};

class RequestPromotionsController final : public StartupController<> {
public:
    void Execute() override {
        const auto failed = [this](const ResponseErrorVo& error) { Fail("error requesting in-app promos", error); };
        _request.Call(this, {HttpRequestMethod::Get, _endPoints->Common().informativePromosInfo},
                      &RequestPromotionsController::OnReceived, failed, failed);
    }

private:
    void OnReceived(const PromotionsResponseVo& response) {
        RefreshChooserOfTheWorld(*_scenes, *_refreshChooser);
        _model->Set(response);
        _downloadBanners->Fire(response);
        EndedHandler();
    }

    Inject<IEndPointsModel> _endPoints;
    Inject<IScenesManager> _scenes;
    Inject<PromotionsModel> _model;
    Inject<RefreshGameChooserDataAction> _refreshChooser;
    Inject<DownloadPromotionBannersAction> _downloadBanners;
    RequestPromotionsInteractor _request;
};

/// One picture at a time: every banner, then every popup. A new list ends the run of the last.
class DownloadPromotionBannersController final : public Object {
public:
    void Execute(const PromotionsResponseVo& response) {
        _download.Abort();
        _promotions = response.promotions;
        Download(0);
    }

private:
    void Download(std::size_t turn) {
        if (turn == 2 * _promotions.size()) return Finish();
        const bool isBanner = turn < _promotions.size();
        const std::size_t index = turn % _promotions.size();
        const auto& asset =
            isBanner ? _promotions[index].banner.graphicalAsset : _promotions[index].popup.graphicalAsset;
        if (!asset) return Download(turn + 1);

        const DownloadImageRequestVo request = _images.RequestFor(*asset);
        const auto onDownloaded = [=, this](const DownloadImageResponseVo& image) {
            isBanner ? _model->DownloadedBannerTexture(index, image.texture)
                     : _model->DownloadedPopupTexture(index, image.texture);
            Download(turn + 1);
        };
        const auto onFailed = [=, this] {
            if (isBanner) {
                Log::Error("Couldn't download banner image for promotion: {}: {}", index, request.url);
            } else {
                Log::Error("Couldn't download popup image for promotion {}: {}", index, request.url);
            }
            Download(turn + 1);
        };
        // Only a new run aborts a picture, and that run alone goes on and shows its pictures.
        _download.Call(this, request, onDownloaded, onFailed, kNothingToEnd);
    }

    void Finish() {
        _model->FinishedDownloadingSprites();
        _chooser->SetPromotionsCarruselActive(!_model->GetListOfPromotions().empty());
        RebuildOutdatedChooser();
        Log::Info("Completed images download");
    }

    /// Only a list that went out with the other carousel state is asked for again: a world that has not been given its
    /// rooms yet is given them with this one. Rooms on their way bring this state too, and are looked at once they have
    /// ended, as an answer that failed leaves the old list. Under a change of scene, the world may still be given its
    /// rooms, and a reload would give the input back while the change holds it, so the list is looked at once the
    /// change has ended.
    void RebuildOutdatedChooser() {
        _scenes->OnSceneLoaded.RemoveAll(this);
        _chooser->OnNoRoomListUnderWay.RemoveAll(this);
        if (!_scenes->IsChanging()) return RebuildIfOutdated();
        _scenes->OnSceneLoaded.Add(this, [this] {
            _scenes->OnSceneLoaded.RemoveAll(this);
            RebuildIfOutdated();
        });
    }

    void RebuildIfOutdated() {
        const std::optional<bool> announced = _chooser->AnnouncedPromotionsCarrusel();
        if (!announced || *announced == _chooser->PromotionsCarruselActive()) return;
        if (!_chooser->IsRoomListUnderWay()) return RefreshChooserOfTheWorld(*_scenes, *_refreshChooser);
        _chooser->OnNoRoomListUnderWay.Add(this, [this] {
            _chooser->OnNoRoomListUnderWay.RemoveAll(this);
            RebuildOutdatedChooser();
        });
    }

    Inject<PromotionsModel> _model;
    Inject<IGameChooserModel> _chooser;
    Inject<IScenesManager> _scenes;
    Inject<RefreshGameChooserDataAction> _refreshChooser;
    PromotionImages _images;
    DownloadImageInteractor _download;
    std::vector<PromotionPoco> _promotions;
};

}  // namespace

PromotionPopupViewValue::PromotionPopupViewValue(const PromotionPopupPoco& popup, Asset<Sprite> image)
    : header(popup.header), body(popup.body), button(popup.button), popupImage(std::move(image)) {
    if (!popup.graphicalAsset) return;
    const std::string& url = popup.graphicalAsset->sdQuality.url;
    imageName = url.substr(url.rfind('/') + 1);
}

void BindPromotionList(Container& container) {
    container.Bind<PromotionsModel>();
    BindStep<RequestPromotionsController>(container, StartupStep::RequestPromotions);
    container.BindHandler<RequestPromotionsAction, RequestPromotionsController>();
    container.BindHandler<DownloadPromotionBannersAction, DownloadPromotionBannersController>();
    container.BindHandler<GetPromotionsAction, GetPromotionsController>();
}

}  // namespace plexo::lobby
