#pragma once

namespace plexo::foundation {

/// The names are also those of the scenes and of their packages. A game is followed by its loader; bingo titles take
/// the values from 5 to 28 and slots those from 30 to 103.
enum class SceneName {
    Splash = 0,
    LoaderPlexo = 1,
    Transition = 2,
    Lobby = 3,

    VideoBingoWorld = 4,
    Zolvani,
    ZolvaniLoader,
    Quorrin,
    QuorrinLoader,
    Zendara,
    ZendaraLoader,
    Corvatto,
    CorvattoLoader,
    Marisola,
    MarisolaLoader,
    Tivolina,
    TivolinaLoader,

    SlotsWorld = 29,
    Vantorel,
    VantorelLoader,
    Quelmora,
    QuelmoraLoader,
    Brastelle,
    BrastelleLoader,
    Solmarra,
    SolmarraLoader,

    Maintenance = 104,
};

enum class SceneType { Transition, SlotsWorld, VideobingoWorld, SlotsGame, VideobingoGame, Main, Splash, Dev };

}  // namespace plexo::foundation
