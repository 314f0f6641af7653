/*
 * Turns the install referrer into a type and a reference by undoing its encoding, splitting it
 * into pairs and accepting only the exact expected shape.
 */
#include "app/startup/install_referrer.h"

#include "platform/text/encoding.h"
#include "platform/text/strings.h"
#include "plexo.h"

namespace plexo::app {

ReferralPoco GetReferrer(std::string_view installReferrer) {
    // For example, "type%253Dads" becomes "type%3Dads" and then "type=ads".
    const std::string text = QueryDecode(QueryDecode(installReferrer));
    const std::vector<std::string> pairs = Split(text, '&');
    std::map<std::string, std::string> values;
    for (const std::string& pair : pairs) {
        const std::vector<std::string> pieces = Split(pair, '=');
        if (pieces.size() == 2) values[pieces[0]] = pieces[1];
    }
    // The count is checked as well as the keys, so a third pair beside a valid type and reference
    // also gives the default.
    if (pairs.size() == 2 && values.contains("type") && values.contains("reference")) {
        return {values["type"], values["reference"]};
    }
    Log::Warning("Wrong referrer params for {}", text);
    return {};
}

}  // namespace plexo::app
