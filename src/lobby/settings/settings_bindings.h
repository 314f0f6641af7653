/*
 * Declares one binding function for each area of the settings; the settings installer calls them
 * all on its container.
 */
#pragma once

#include "plexo.h"

namespace plexo::lobby {

void BindUserSettings(Container& container);
void BindTranslations(Container& container);
void BindLanguagePopups(Container& container);
void BindSettingsMenu(Container& container);
void BindAccountRefresh(Container& container);
void BindSettingsNotificationIcons(Container& container);

}  // namespace plexo::lobby
