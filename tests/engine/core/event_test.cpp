/*
 * Pins down what happens when subscribers come, go or throw around a firing, with a Counter's
 * total showing who was called. Event tolerates repeated subscriptions and the loss of either
 * side, while Signal rejects repeats and removals of what was not added.
 */
#include "tests/support/engine_test.h"

namespace plexo::test {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Count() { ++total; }
    int total = 0;
};

TEST(Event, ADoubleSubscriptionRunsTwiceAndOneRemovalTakesOne) {
    Event<int> event;
    Counter counter;
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Count);
    event.Fire(10);
    event.Remove(&counter, &Counter::Add);
    event.Fire(100);
    // 10 + 10 + 1 from the first firing and 100 + 1 from the second. Count takes no argument and
    // may still subscribe to an event that sends one.
    EXPECT_EQ(counter.total, 122);
}

TEST(Event, ChangesDuringAFiringCountFromTheNext) {
    Event<> event;
    Counter first, removed, added;
    event.Add(&first, [&] {
        // The handler takes itself off, so the second firing doesn't repeat these changes. The
        // firing under way keeps to its own list: `removed` is still called and `added` is not.
        event.RemoveAll(&first);
        event.Remove(&removed, &Counter::Count);
        event.Add(&added, &Counter::Count);
    });
    event.Add(&removed, &Counter::Count);

    event.Fire();
    EXPECT_EQ(std::pair(removed.total, added.total), std::pair(1, 0));
    event.Fire();
    EXPECT_EQ(std::pair(removed.total, added.total), std::pair(1, 1));
}

TEST(Event, EitherEndMayGoInTheMiddleOfAFiring) {
    auto event = std::make_unique<Event<>>();
    auto freed = std::make_unique<Counter>();
    Counter first, last;
    event->Add(&first, [&] {
        // A freed subscriber is skipped even in the firing under way, but freeing the event
        // doesn't cut that firing short: `last` is still reached.
        freed.reset();
        event.reset();
    });
    event->Add(freed.get(), [] { FAIL(); });
    event->Add(&last, &Counter::Count);
    event->Fire();
    EXPECT_EQ(last.total, 1);
}

TEST(Signal, RefusesDoubleSubscriptionsAndPassesExceptionsToTheSender) {
    struct Changed : Signal<int> {
    } signal;
    Counter thrower, counter;
    EXPECT_THROW(signal.Remove(&counter, &Counter::Add), EngineError);
    // Subscribed first, so its exception leaves Fire before the counter is reached.
    signal.Add(&thrower, [] { throw std::runtime_error("no"); });
    signal.Add(&counter, &Counter::Add);
    EXPECT_THROW(signal.Add(&counter, &Counter::Add), EngineError);
    EXPECT_THROW(signal.Fire(1), std::runtime_error);
    EXPECT_EQ(counter.total, 0);
}

}  // namespace
}  // namespace plexo::test
