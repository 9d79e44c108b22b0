// The fingerprint page. The simulated reader always gives one finger the same model, so matching is comparing.

#include "standins/server/site.h"

namespace qpx::standins {
namespace {

constexpr std::size_t loginBodySize = 4097;

const PageReply badRequest{.body = "Bad request", .status = 400};

/// Both requests fill the model up with zeros.
Bytes modelIn(const std::string& body)
{
    // "AB" followed by two zeros has its last other byte at 1, so 2 bytes are kept. With zeros
    // alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty model.
    return {body.begin(), body.begin() + (body.find_last_not_of('\0') + 1)};
}

PageReply enrol(Database& database, const PageRequest& request)
{
    const std::string user = request.parameter("userid");
    if (user.empty() || !request.body.ends_with('\0'))
        return badRequest;
    // Both columns are unique, so REPLACE works two ways: a user who enrols again gets the new
    // model, and a model held by another user passes to this one, whose row replaces the other.
    database.execute("INSERT OR REPLACE INTO Fingerprint VALUES (?, ?)", {user, modelIn(request.body)});
    return {"OK"};
}

PageReply login(Database& database, const PageRequest& request)
{
    if (request.body.size() != loginBodySize)
        return badRequest;
    // The match is on equal bytes, so both requests must trim their padding in the same way.
    const Variant user = database.value("SELECT UserID FROM Fingerprint WHERE Model = ?", {modelIn(request.body)});
    return {user.isEmpty() ? "False*0" : "True*" + toString(user)};
}

const Topic fingerprints([](Site& site) {
    Database& database = site.database();
    database.define("CREATE TABLE Fingerprint (UserID NVARCHAR(100) UNIQUE, Model IMAGE UNIQUE)");
    site.page("/TarskPractice/security/BiolinkServer.asp", [&](const PageRequest& request) {
        const std::string method = request.parameter("method");
        if (method == "login")
            return login(database, request);
        return method == "enroll" ? enrol(database, request) : badRequest;
    });
});

} // namespace
} // namespace qpx::standins
