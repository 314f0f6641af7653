/*
 * Adds a prize board to the item view by extending its celebration and its look for a prize
 * already won, each on top of what the base does.
 */
#include "games/videobingo/bonus/selection/selection_item_view.h"

namespace plexo::games::videobingo {

/// A board goes up under each prize once it has been celebrated.
class ZendaraSelectionItemBonusView final : public SelectionItemBonusView {
public:
    void Describe(Fields& fields) override {
        SelectionItemBonusView::Describe(fields);
        fields.Required("prizeBoard", _prizeBoard);
    }

    void CancelAnimation() override {
        _prizeBoard->SetActive(true);
        SelectionItemBonusView::CancelAnimation();
    }

private:
    void Celebrate(Callback then) override {
        // The callback is wrapped so that the board is up before the caller hears of the end.
        SelectionItemBonusView::Celebrate([this, then] {
            _prizeBoard->SetActive(true);
            then();
        });
    }

    void PlayAlreadyWon() override {
        // No celebration runs for such a prize, so the board is shown directly.
        SelectionItemBonusView::PlayAlreadyWon();
        _prizeBoard->SetActive(true);
    }

    Handle<Node> _prizeBoard;
};
PLEXO_COMPONENT(ZendaraSelectionItemBonusView);

}  // namespace plexo::games::videobingo
