#pragma once

#include "tools/packer/output.h"

namespace plexo::packer {

struct BuildInfo {
    std::string version = "1.0.0";
    /// "All" leaves the quality to the device; "Hd" and "Sd" fix it.
    std::string quality = "All";
};

/// Writes the packages, the resource server's files and the lists by which the client finds them.
void WriteContent(const Catalog& catalog, const BuildInfo& build, OutputFolder& output);

}  // namespace plexo::packer
