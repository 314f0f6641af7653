/*
 * Translates the friends zone's calls to the server's JSON and back. Each Interact passes the base
 * class its request, a function that builds the body where there is one, and a function that turns
 * the answer into the domain type. The types of the answers stay private to this namespace;
 * several extend or contain the domain's own types and so reuse their list of keys. The
 * interactors keep no state of their own here.
 */
#include "social/friends/domain/friends_interactors.h"

#include "platform/json/json_mapping.h"
#include "server/session/balance.h"

namespace plexo::social {
namespace {

using namespace FriendsZoneEnums;

// A type that the enumeration lacks becomes None instead of failing the whole answer. ToProfile
// therefore takes such a user for one that is not virtual.
UserType ToUserType(const std::string& name) {
    return ParseEnum<UserType>(name, true).value_or(UserType::None);
}

// Holds the type as the server's text. The inherited `userType` is not read from the JSON and
// stays None until ToLeaderboardUser converts it.
struct LeaderboardUserDto : LeaderboardUserPoco {
    std::string type;

    void Describe(JsonFields& fields) {
        // This Describe hides the base's, so the call has to be qualified; without that it would
        // call itself forever.
        PlexoUserPoco::Describe(fields);
        fields("position", position);
        fields("currentFrame", currentFrame);
        fields("level", level);
        fields("credits", credits);
        fields("won", won);
        fields("type", type);
    }
};

struct FriendsListResponseDto {
    std::vector<LeaderboardUserDto> friends;
    Int total = 0;

    void Describe(JsonFields& fields) {
        fields("friends", friends);
        fields("total", total);
    }
};

LeaderboardUserPoco ToLeaderboardUser(const LeaderboardUserDto& dto) {
    // Copies the base part only, which leaves the text of the type behind.
    LeaderboardUserPoco user = dto;
    user.userType = ToUserType(dto.type);
    return user;
}

// The inherited credits, tickets and xps are not described here: they arrive inside `balance` and
// are moved over by ToProfile.
struct FriendDetailResponseDto : FriendProfilePoco {
    std::optional<BalanceResponseDto> balance;
    std::string type;

    void Describe(JsonFields& fields) {
        PlexoUserPoco::Describe(fields);
        fields("level", level);
        fields("balance", balance);
        fields("currentFrame", currentFrame);
        fields("xpsNeededToNextLevel", xpsNeededToNextLevel);
        fields("type", type);
    }
};

FriendProfilePoco ToProfile(const FriendDetailResponseDto& dto) {
    // Another player's figures, shown as the server gives them: one that it leaves out is no 0.
    const BalanceResponseDto& balance = Required(dto.balance);
    // At this point the copy has the nick, the level and the frame, but its three figures are
    // still empty. `canReportNick` keeps its false, since this answer does not bring it.
    FriendProfilePoco profile = dto;
    profile.credits = balance.credits;
    profile.tickets = balance.tickets;
    profile.xps = balance.xps;
    profile.isVirtual = ToUserType(dto.type) == UserType::Virtual;
    return profile;
}

struct CanReportResponseDto {
    bool canReportNick = false;

    void Describe(JsonFields& fields) { fields("canReportNick", canReportNick); }
};

// The server's words differ from the enumerators, as "suggested" for Recommended, so they are
// written out instead of taken from EnumName. Nick has no word and ends in the exception.
std::string ToFilterType(InviteFilter filter) {
    switch (filter) {
        case InviteFilter::Recommended: return "suggested";
        case InviteFilter::Proximity: return "proximity";
        case InviteFilter::Language: return "locale";
        case InviteFilter::Level: return "level";
        case InviteFilter::FavouriteGame: return "fav-games";
        case InviteFilter::Blocked: return "blocked-users";
        default: throw std::out_of_range("The server has no filter " + EnumName(filter));
    }
}

// The body has one key or the other, never both: a search for "ann" sends {"partialNick": "ann"},
// the filter Level sends {"filterType": "level"}. Nick has to be handled first, because
// ToFilterType throws for it.
Json ToSearchBody(const SearchUsersRequestVo& request) {
    if (request.filterType == InviteFilter::Nick) return Json::Object{{"partialNick", request.nickToSearch}};
    return Json::Object{{"filterType", ToFilterType(request.filterType)}};
}

struct UsersFoundResponseDto {
    std::vector<PlexoUserPoco> found;

    void Describe(JsonFields& fields) { fields("found", found); }
};

struct PendingInvitationsResponseDto {
    std::vector<PendingInvitationPoco> friendInvitations;

    void Describe(JsonFields& fields) { fields("friendInvitations", friendInvitations); }
};

struct CountPendingInvitationsResponseDto {
    Long pendingInvitations = 0;

    void Describe(JsonFields& fields) { fields("pendingInvitations", pendingInvitations); }
};

}  // namespace

// The keys that every description of a player here starts with. The server calls the number "id",
// not "userId" as in the bodies of the invitations.
void PlexoUserPoco::Describe(JsonFields& fields) {
    fields("id", userId);
    fields("nick", nick);
    fields("currentAvatar", currentAvatar);
    fields("currentSkin", currentSkin);
}

void PendingInvitationPoco::Describe(JsonFields& fields) {
    PlexoUserPoco::Describe(fields);
    fields("level", level);
}

// The page's three fields go into the body. The total is passed on as the server gives it and may
// be larger than the number of friends in this answer.
void LoadFriendsListInteractor::Interact(const FriendsListRequestVo& request) {
    const auto toBody = [](const FriendsListRequestVo& page) -> Json {
        return Json::Object{
            {"sorter", page.sorter}, {"initialPosition", page.initialPosition}, {"sizePage", page.sizePage}};
    };
    SendWithBody<FriendsListResponseDto>(request, toBody, [](const FriendsListResponseDto& dto) {
        return FriendsListResponseVo{MapEach(dto.friends, ToLeaderboardUser), dto.total};
    });
}

void GetFriendDataInteractor::Interact(const RestRequestVo& request) {
    Send<FriendDetailResponseDto>(request, ToProfile);
}

// Unwraps the single field, so that the caller's handler gets a plain bool. The other calls with
// std::mem_fn do the same for their lists and counts.
void GetCanReportInteractor::Interact(const RestRequestVo& request) {
    Send<CanReportResponseDto>(request, std::mem_fn(&CanReportResponseDto::canReportNick));
}

void FlagUserInteractor::Interact(const RestRequestVo& request) {
    Send<NothingRestResponseDto>(request, ToNothingVo);
}

void SearchUsersInteractor::Interact(const SearchUsersRequestVo& request) {
    SendWithBody<UsersFoundResponseDto>(request, ToSearchBody, std::mem_fn(&UsersFoundResponseDto::found));
}

// One call invites the whole list. An empty list is not held back here.
void InviteUsersInteractor::Interact(const InviteUsersRequestVo& request) {
    const auto toBody = [](const InviteUsersRequestVo& invitation) -> Json {
        return Json::Object{{"userIds", ToJson(invitation.userIds)}};
    };
    SendWithBody<NothingRestResponseDto>(request, toBody, ToNothingVo);
}

void PendingInvitationsInteractor::Interact(const PendingInvitationsRequestVo& request) {
    const auto toBody = [](const PendingInvitationsRequestVo& page) -> Json {
        return Json::Object{{"initialPosition", page.initialPosition}, {"sizePage", page.sizePage}};
    };
    SendWithBody<PendingInvitationsResponseDto>(request, toBody,
                                                std::mem_fn(&PendingInvitationsResponseDto::friendInvitations));
}

void CountPendingInvitationsInteractor::Interact(const RestRequestVo& request) {
    Send<CountPendingInvitationsResponseDto>(request,
                                             std::mem_fn(&CountPendingInvitationsResponseDto::pendingInvitations));
}

// The server takes a list of answers, so the single one is wrapped: denying user 7 sends
// {"responses": [{"userId": 7, "response": "DENY"}]}.
void RespondUserInvitationInteractor::Interact(const RespondPendingInvitationRequestVo& request) {
    const auto toBody = [](const RespondPendingInvitationRequestVo& answer) -> Json {
        Json responses;
        // The enumerator's name is what goes over the wire, which is why InvitationResponse is
        // spelled in capitals. Renaming one changes the protocol.
        responses.Push(Json::Object{{"userId", answer.userId}, {"response", EnumName(answer.invitationResponse)}});
        return Json::Object{{"responses", responses}};
    };
    SendWithBody<NothingRestResponseDto>(request, toBody, ToNothingVo);
}

}  // namespace plexo::social
