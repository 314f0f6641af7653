/*
 * Checks that an Owned pointer has one holder at a time, by counting how often the destructor of
 * what it holds runs as it is moved about.
 */
#include <gmock/gmock.h>

#include <type_traits>

#include "platform/base/owned.h"

namespace plexo::platform {
namespace {

struct Counted {
    Counted(int& deleted, int value) : deleted(deleted), value(value) {}
    ~Counted() { ++deleted; }

    // A reference to the test's own counter, which must outlive the object so that the count can
    // be read after the deletion.
    int& deleted;
    int value;
};

static_assert(!std::is_copy_constructible_v<Owned<Counted>> && !std::is_copy_assignable_v<Owned<Counted>>);

TEST(Owned, DeletesWhatItHoldsOnceWhereverItIsMoved) {
    int deleted = 0;
    {
        Owned<Counted> first(new Counted(deleted, 1));
        Owned<Counted> second = std::move(first);
        // What one moved from holds is the point here.
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(second->value, 1);

        Owned<Counted> third(new Counted(deleted, 3));
        third = std::move(second);
        EXPECT_EQ(deleted, 1) << "what it held goes as another is moved onto it";
        EXPECT_FALSE(second);  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ((*third).value, 1);

        Owned<Counted>& same = third;
        third = std::move(same);
        EXPECT_EQ(deleted, 1) << "moved onto itself, it keeps what it holds";
        EXPECT_EQ(third->value, 1);

        first = std::move(third);
        // The line before emptied third, so this moves nothing into an empty second and the count
        // stays 1.
        second = std::move(third);  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(first->value, 1);
    }
    // Two objects, two deletions: the 3 when third was overwritten, the 1 when first left the
    // scope.
    EXPECT_EQ(deleted, 2);
}

}  // namespace
}  // namespace plexo::platform
