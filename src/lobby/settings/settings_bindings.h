#pragma once

#include "plexo.h"

namespace plexo::lobby {

void BindUserSettings(Container& container);
void BindTranslations(Container& container);
void BindLanguagePopups(Container& container);

}  // namespace plexo::lobby
