/*
 * Answers with a fixed table of rates per US dollar, so 10 USD equal 55 BRL.
 */
#include "devserver/core/server.h"

namespace plexo::devserver {
namespace {

const Feature kExchangeRates([](Routes& routes) {
    routes.Get("GetExchangeRates", [](Call&) -> Response {
        return Json::Object{{"rates", Json::Object{{"USD", 1.0}, {"EUR", 0.9}, {"BRL", 5.5}, {"GBP", 0.8}}}};
    });
});

}  // namespace
}  // namespace plexo::devserver
