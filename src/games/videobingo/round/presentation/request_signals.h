// How the round's states have a request sent. Nothing outside the round needs these.
#pragma once

#include "plexo.h"

namespace plexo::games::videobingo {

struct PlayRequestAction : Signal<> {};
/// With the prize's id.
struct DemoModePlayRequestAction : Signal<std::string> {};
/// With the balls as JSON text.
struct CustomZividRequestAction : Signal<std::string> {};
/// These two take a slot.
struct CheckCreditsToBuyExtraBallAction : Signal<Int> {};
struct BuyExtraBallAction : Signal<Int> {};
struct CancelBorrowPopUpAction : Signal<> {};
/// With the number chosen.
struct KwikBallRequestAction : Signal<Int> {};
struct EndOfBetAction : Signal<> {};

}  // namespace plexo::games::videobingo
