#include "platform/storage/keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace plexo::platform {
namespace {

const SecretSchema kSchema = {.name = "plexo.ProtectedStore",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// What a call on the keyring's own thread hands back.
struct Call {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::optional<std::string> found;
    std::string error;
    GCancellable* cancellable = g_cancellable_new();

    ~Call() { g_object_unref(cancellable); }
};

std::string TakeError(GError* error) {
    std::string message = error ? error->message : "no answer";
    if (error) g_error_free(error);
    return message;
}

/// Runs the work on a thread of its own and waits for it no longer than `patience`. A call given up is cancelled and
/// ends by itself; the call's record lives until both sides are done with it.
std::optional<std::string> Run(std::chrono::milliseconds patience, std::function<void(Call&)> work) {
    const auto call = std::make_shared<Call>();
    std::thread([call, work = std::move(work)] {
        // The bus going away must not end the game: by default a process leaves with its session bus.
        if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, call->cancellable, nullptr)) {
            g_dbus_connection_set_exit_on_close(bus, false);
            g_object_unref(bus);
        }
        work(*call);
        const std::lock_guard lock(call->mutex);
        call->finished = true;
        call->done.notify_all();
    }).detach();

    std::unique_lock lock(call->mutex);
    if (!call->done.wait_for(lock, patience, [&] { return call->finished; })) {
        g_cancellable_cancel(call->cancellable);
        throw KeyringUnavailable("The keyring did not answer in time");
    }
    if (!call->error.empty()) throw KeyringUnavailable(call->error);
    return call->found;
}

}  // namespace

std::optional<std::string> SecretServiceKeyring::Find(std::string_view account) {
    return Run(_patience, [account = std::string(account)](Call& call) {
        GError* error = nullptr;
        gchar* secret =
            secret_password_lookup_sync(&kSchema, call.cancellable, &error, "account", account.c_str(), nullptr);
        if (secret) {
            call.found = secret;
            secret_password_free(secret);
        } else if (error) {
            call.error = TakeError(error);
        }
    });
}

void SecretServiceKeyring::Keep(std::string_view account, std::string_view label, std::string_view secret) {
    Run(_patience,
        [account = std::string(account), label = std::string(label), secret = std::string(secret)](Call& call) {
            GError* error = nullptr;
            if (!secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                            call.cancellable, &error, "account", account.c_str(), nullptr)) {
                call.error = TakeError(error);
            }
        });
}

}  // namespace plexo::platform
