// The standard and outside headers, the ground that every file of the game's own folders stands on, and the bases of
// endpoints and popups that most controllers include: each of those costs a controller a tenth of a second or more to
// compile anew. A change to any of them rebuilds every file of the game, so only headers that seldom change belong
// here. Only the optimised build uses it; the checked one compiles each file on what that file includes.
#pragma once

// First, so that what it silences covers the standard headers before any of the project's includes them.
#include "precompiled.h"

#include "app/popups/popup_request.h"
#include "plexo.h"
#include "server/rest/rest_interactor.h"
