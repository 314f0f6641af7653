/*
 * Each function registers one part of the Facebook feature in the container; the installer calls
 * all six.
 */
#pragma once

#include "plexo.h"

namespace plexo::account {

void BindFacebookModel(Container& project);
void BindFacebookPopups(Container& project);
void BindFacebookLogin(Container& project);
void BindFacebookConnect(Container& project);
void BindFacebookLogout(Container& project);
void BindFacebookProfile(Container& project);

}  // namespace plexo::account
