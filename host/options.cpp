/*
 * Turns the words of the command line into Options in one pass, using a table from option names to
 * the members that they fill.
 */
#include "host/options.h"

#include <map>

namespace qpx::host {

Options Options::parse(const std::vector<std::string>& words)
{
    static const std::map<std::string, std::optional<std::string> Options::*> optionsWithValue{
        {"--profile", &Options::profile}, {"--url", &Options::url},           {"--connect-to", &Options::connectTo},
        {"--cookie", &Options::cookie},   {"--describe", &Options::describe},
    };

    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (const auto option = optionsWithValue.find(*word); option != optionsWithValue.end()) {
            // The next word is taken as the value whatever it looks like: "--url --headless" sets
            // the URL to "--headless". A repeated option keeps its last value.
            if (++word == words.end())
                throw UsageError(option->first + " needs a value");
            options.*option->second = *word;
        } else if (*word == "--headless") {
            options.headless = true;
        } else if (word->starts_with('-') || options.page) {
            throw UsageError("unexpected argument " + *word);
        } else {
            options.page = *word;
        }
    }
    // The two has_value() results are equal when both or neither were given, and both cases are
    // refused.
    if (options.page.has_value() == options.describe.has_value())
        throw UsageError("give either a page or --describe");
    return options;
}

} // namespace qpx::host
