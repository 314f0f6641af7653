// The endpoints of the friends zone.
#pragma once

#include "server/rest/rest_interactor.h"
#include "social/friends/domain/friends.h"

namespace plexo::social {

// The base part holds the method and the URL, and these fields become the body. The page size
// starts at 0, so the caller has to set it.
struct FriendsListRequestVo : RestRequestVo {
    std::string sorter;
    Int initialPosition = 0;
    Int sizePage = 0;
};

struct FriendsListResponseVo {
    // Their `userType` is already converted from the server's text.
    std::vector<LeaderboardUserPoco> friends;
    /// All of them, not only those of this page.
    Int total = 0;
};

class LoadFriendsListInteractor final : public RestInteractor<FriendsListRequestVo, FriendsListResponseVo> {
public:
    void Interact(const FriendsListRequestVo& request) override;
};

/// Leaves `canReportNick` to the next one.
class GetFriendDataInteractor final : public RestInteractor<RestRequestVo, FriendProfilePoco> {
public:
    void Interact(const RestRequestVo& request) override;
};

// The request has to name the user and the nick. GetFriendDetailProfileController sends it once
// the detail has arrived and joins the two answers.
class GetCanReportInteractor final : public RestInteractor<RestRequestVo, bool> {
public:
    void Interact(const RestRequestVo& request) override;
};

/// For the calls whose URL says it all, and whose answer says nothing.
class FlagUserInteractor final : public RestInteractor<RestRequestVo, NothingResponseVo> {
public:
    void Interact(const RestRequestVo& request) override;
};
using ReportUserInteractor = FlagUserInteractor;
using BlockUserInteractor = FlagUserInteractor;

struct SearchUsersRequestVo : RestRequestVo {
    // A request that sets no filter asks for the recommended users.
    FriendsZoneEnums::InviteFilter filterType = FriendsZoneEnums::InviteFilter::Recommended;
    /// For the filter Nick.
    std::string nickToSearch;
};

// Returns users without a level or a rank, whichever filter was used. The blocked users are
// fetched through here too, with the filter Blocked.
class SearchUsersInteractor final : public RestInteractor<SearchUsersRequestVo, std::vector<PlexoUserPoco>> {
public:
    void Interact(const SearchUsersRequestVo& request) override;
};

struct InviteUsersRequestVo : RestRequestVo {
    std::vector<Long> userIds;
};

class InviteUsersInteractor final : public RestInteractor<InviteUsersRequestVo, NothingResponseVo> {
public:
    void Interact(const InviteUsersRequestVo& request) override;
};

// Asks for one page. Unlike the friends list, the answer comes without a total;
// CountPendingInvitationsInteractor fetches that number in a call of its own.
struct PendingInvitationsRequestVo : RestRequestVo {
    Int initialPosition = 0;
    Int sizePage = 0;
};

class PendingInvitationsInteractor final
    : public RestInteractor<PendingInvitationsRequestVo, std::vector<PendingInvitationPoco>> {
public:
    void Interact(const PendingInvitationsRequestVo& request) override;
};

class CountPendingInvitationsInteractor final : public RestInteractor<RestRequestVo, Long> {
public:
    void Interact(const RestRequestVo& request) override;
};

// The answer starts as DENY, so a request on which nobody set it declines the invitation instead
// of making a friend.
struct RespondPendingInvitationRequestVo : RestRequestVo {
    Long userId = 0;
    FriendsZoneEnums::InvitationResponse invitationResponse = FriendsZoneEnums::InvitationResponse::DENY;
};

// Answers one invitation per call, although the body it sends has room for several.
class RespondUserInvitationInteractor final
    : public RestInteractor<RespondPendingInvitationRequestVo, NothingResponseVo> {
public:
    void Interact(const RespondPendingInvitationRequestVo& request) override;
};

}  // namespace plexo::social
