/*
 * Spreads indexed jobs over one thread per core, or fewer if there are fewer jobs, and throws
 * their distinct error messages together once all have ended.
 */
#include "tools/packer/parallel.h"

#include <atomic>
#include <set>
#include <thread>

#include "tools/packer/value.h"

namespace plexo::packer {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    {
        // Leaving this block joins the threads, so errors is complete when it is read below.
        std::vector<std::jthread> threads(
            std::min<std::size_t>(count, std::max(std::thread::hardware_concurrency(), 1u)));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                for (std::size_t i; (i = next++) < count;) {
                    try {
                        work(i);
                    } catch (const std::exception& error) {
                        errors[i] = error.what();
                    }
                }
            });
        }
    }
    std::string report;
    // The empty text counts as seen, so jobs that succeeded add nothing.
    std::set<std::string_view> seen{""};
    for (const std::string& error : errors) {
        if (seen.insert(error).second) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) throw PackError(report);
}

}  // namespace plexo::packer
