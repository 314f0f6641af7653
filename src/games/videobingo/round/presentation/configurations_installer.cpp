/*
 * Reads a title's tuning from its scene and then binds each group to the container, so that
 * classes such as CardsModel can inject just the one they use.
 */
#include "engine/scene/installer.h"
#include "games/videobingo/round/presentation/bingo_configuration.h"

namespace plexo::games::videobingo {

class VideoBingoConfigurationsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override {
        fields.Optional("general", _general);
        fields.Optional("audio", _audio);
        fields.Optional("prefabs", _prefabs);
        // The one group that must be given: its list of prizes is empty by default.
        fields.Required("prizes", _prizes);
        fields.Optional("cards", _cards);
        fields.Optional("balls", _balls);
        fields.Optional("recount", _recount);
    }

    void InstallBindings(Container& container) override {
        container.BindValue(_general);
        container.BindValue(_audio);
        container.BindValue(_prefabs);
        // Bound by itself as well, so that it can be injected without the other prefabs.
        container.BindValue(_prefabs.help);
        container.BindValue(_prizes);
        container.BindValue(_cards);
        container.BindValue(_balls);
        container.BindValue(_recount);
    }

private:
    VideoBingoGeneralConfiguration _general;
    VideoBingoAudioConfiguration _audio;
    VideoBingoPrefabsConfiguration _prefabs;
    VideoBingoPrizesConfiguration _prizes;
    VideoBingoCardsConfiguration _cards;
    VideoBingoBallsConfiguration _balls;
    VideoBingoRecountConfiguration _recount;
};
PLEXO_COMPONENT(VideoBingoConfigurationsInstaller);

}  // namespace plexo::games::videobingo
