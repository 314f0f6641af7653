#include "engine/scene/installer.h"
#include "marketing/session_data_manager.h"

namespace plexo::marketing {
namespace {

class MarketingInstaller final : public Installer {
    void InstallBindings(Container& container) override { container.Bind<SessionDataManager>(); }
};
PLEXO_COMPONENT(MarketingInstaller);

}  // namespace
}  // namespace plexo::marketing
