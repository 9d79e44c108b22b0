// Methods that show the remote call itself at work. No component calls them.

#include "standins/server/site.h"

namespace qpx::standins {
namespace {

constexpr auto className = "StandIn.Diagnostics";

// The answer lies in the arguments, which the reply carries back exchanged; the result itself is
// Empty. Fewer than two arguments raise an error before anything is swapped.
Variant swapArguments(Call& call)
{
    std::swap(call[0], call[1]);
    return {};
}

Variant fail(Call& call)
{
    // The caller picks the error's number and text, so it can compare what arrives with what it
    // sent.
    throw Error(toLong(call[0]), className, call.text(1));
}

const Topic diagnostics([](Site& site) {
    Database& database = site.database();
    // The rows hold an accented letter, an apostrophe, a day without a time and a missing fee, so
    // one query shows how each of these travels.
    database.define(R"(
        CREATE TABLE Visit (VisitID INTEGER PRIMARY KEY, Patient NVARCHAR(60), Seen DATETIME, Fee MONEY, Paid BIT);
        INSERT INTO Visit VALUES (1, 'Ortega, Inés', '2024-03-11 09:15:00', 85.5, 1),
                                 (2, 'O''Dowd, Ciaran', '2024-03-12 14:40:00', 120, 0),
                                 (3, 'Whitlock, Mabel', '2024-03-14', NULL, 0);
    )");
    site.method(className, "Echo", [](Call& call) { return call[0]; });
    site.method(className, "Swap", swapArguments);
    site.method(className, "Fail", fail);
    site.method(className, "Visits", [&](Call&) { return database.query("SELECT * FROM Visit"); });
});

} // namespace
} // namespace qpx::standins
