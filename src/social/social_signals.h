/*
 * Declares a signal without data that asks for the referral popup.
 */
#pragma once

#include "plexo.h"

namespace plexo::social {

struct ShowReferralUserPopupAction : Signal<> {};

}  // namespace plexo::social
