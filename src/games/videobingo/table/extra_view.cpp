/*
 * Presents the offer of an extra ball in three forms: plain, uncover and sale. The base shows
 * either the price or the free label and plays the free sound. The other two run that step first,
 * then add their own sound and, for a sale, the reduced price and the discount.
 */
#include "games/videobingo/table/extra_view.h"

#include "engine/content/assets.h"
#include "rewards/powerups/power_ups_configuration.h"

namespace plexo::games::videobingo {

void ExtraView::Describe(Fields& fields) {
    fields.Required("creditsIcon", _creditsIcon);
    fields.Required("creditsText", _creditsText);
    fields.Optional("freeText", _freeText);
}

void ExtraView::OnInitialize() {
    const bool isFree = Params().isFreeExtraBall;
    _creditsIcon->SetActive(!isFree);
    _creditsText->GetNode().SetActive(!isFree);
    if (_freeText) _freeText->SetActive(isFree);

    if (isFree) {
        _sounds->PlayOnce(_audio->freeExtraBall);
    } else {
        ShowPrice(*_creditsText, Params().extraBallPrize);
    }
}

void ExtraView::ShowPrice(Text& text, Long credits) const {
    _zur->SetFormattedText(text, credits, _zur->Types().videoBingo.game.extraBuy);
}

PLEXO_COMPONENT(ExtraView);

/// The offer of a ball that could complete one of the highest prizes.
class UncoverView final : public ExtraView {
    void OnInitialize() override {
        ExtraView::OnInitialize();
        // The sound is kept, unlike the others here, so that it can be disposed of together with
        // the offer.
        _sound = _sounds->PlayOnce(_audio->uncoverIn);
    }

    void OnDispose() override {
        if (_sound) _sound->Dispose();
    }

    SoundPtr _sound;
};
PLEXO_COMPONENT(UncoverView);

/// An offer on sale. Its credits text is the price that is crossed out.
class SalesExtraBallView final : public ExtraView {
public:
    void Describe(Fields& fields) override {
        ExtraView::Describe(fields);
        fields.Required("finalPrice", _finalPrice);
        fields.Required("discount", _discount);
    }

private:
    void OnInitialize() override {
        ExtraView::OnInitialize();
        // extraBallDiscount is shown as the price to pay, just as it comes; nothing is subtracted
        // from extraBallPrize here.
        ShowPrice(*_finalPrice, Params().extraBallDiscount);
        _discount->SetText(std::to_string(Params().extraBallPrizePerCent));
        // The sale sound is optional: if Find gives nothing, the offer appears without it.
        if (Asset<Sound> sale = _powerUps->salesAudioName.Find()) _sounds->PlayOnce(std::move(sale));
    }

    Inject<rewards::PowerUpsConfiguration> _powerUps;
    Handle<Text> _finalPrice;
    Handle<Text> _discount;
};
PLEXO_COMPONENT(SalesExtraBallView);

}  // namespace plexo::games::videobingo
