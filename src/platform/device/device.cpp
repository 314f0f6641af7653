/*
 * Gathers facts about the machine from environment variables, files under /sys and /proc, uname
 * and sysconf. ProbeDevice starts from the initial values of DeviceFacts and overwrites what it
 * finds, so a missing model, language or clock speed leaves a usable default. InstallationId is
 * the one step that writes to disk.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/base/numbers.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/text/encoding.h"
#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

constexpr std::size_t kIdBytes = 16;

// A file that cannot be read and a blank one both come back as an empty string.
std::string ReadTrimmed(const std::filesystem::path& file, std::uint64_t mostBytes = UINT64_MAX) {
    return std::string(Trim(TryReadFile(file, mostBytes).value_or("")));
}

std::optional<std::string> SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
        // The first variable that is set decides, even when it yields nothing: "pt_BR.UTF-8" gives
        // "pt", while "C.UTF-8" gives "C", which is no two-letter code, and later variables are
        // not tried.
        return code.size() == 2 ? std::optional(ToLower(code)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> ProcessorMegahertz() {
    if (const auto kilohertz = ParseInteger(ReadTrimmed("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
        return TryCast<int>(*kilohertz / 1000);
    }
    for (const std::string& line : Split(ReadTrimmed("/proc/cpuinfo"), '\n')) {
        if (!line.starts_with("cpu MHz")) continue;
        if (const auto megahertz = ParseReal(Split(line, ':').back())) return TryCast<int>(*megahertz);
    }
    return std::nullopt;
}

}  // namespace

std::string InstallationId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / Folders::kInstallationId;
    // Far more than an id, and far less than would cost a start to read.
    std::string id = ReadTrimmed(file, 4096);
    if (id.size() != 2 * kIdBytes || id.find_first_not_of("0123456789abcdef") != id.npos) {
        id = HexEncode(SecureRandomBytes(kIdBytes));
        // A folder at this path would make the rename in ReplaceFile fail, so it is moved away
        // first.
        SetAsideUnlessFile(file);
        ReplaceFile(file, id + '\n', FileAccess::OwnerOnly);
    }
    return id;
}

DeviceFacts ProbeDevice(const std::filesystem::path& dataFolder) {
    DeviceFacts facts;
    facts.id = InstallationId(dataFolder);
    if (std::string model = ReadTrimmed("/sys/class/dmi/id/product_name"); !model.empty()) facts.model = model;
    if (utsname system; uname(&system) == 0) {
        facts.name = system.nodename;
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    facts.language = SystemLanguage().value_or(facts.language);
    // Multiplied before the shift to keep whole bytes: 2097152 pages of 4096 bytes make 8192
    // megabytes.
    facts.memoryMegabytes = CheckedCast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    facts.processorCount = CheckedCast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    facts.processorMegahertz = ProcessorMegahertz().value_or(facts.processorMegahertz);
    return facts;
}

}  // namespace plexo::platform
