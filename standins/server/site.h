#pragma once

#include "standins/server/database.h"

#include <map>

// What the stand-in server offers. Each file of topics/ adds the tables, methods and pages of one subject:
//
//     const Topic rooms([](Site& site) {
//         Database& database = site.database();
//         database.define("CREATE TABLE Room (RoomID INTEGER PRIMARY KEY, Name VARCHAR(20)); INSERT …");
//         site.method("QPXRooms.Rooms", "Add", [&](Call& call) {
//             call[1] = database.execute("INSERT INTO Room (Name) VALUES (?)", {call[0]});   // Written back.
//             return true;
//         });
//     });

namespace qpx::standins {

/// The arguments of a remote call. The reply carries them back as the method leaves them.
class Call {
public:
    explicit Call(std::vector<Variant> arguments) : arguments_(std::move(arguments)) {}

    /// Counts from 0. One that the caller did not send is the argument-not-optional error.
    Variant& operator[](std::size_t index);
    /// Whether the caller left it out, by the marker or by sending fewer.
    bool omitted(std::size_t index) const;
    /// As text, and "" for one that is omitted or Null.
    std::string text(std::size_t index) const;

    const std::vector<Variant>& arguments() const { return arguments_; }

private:
    std::vector<Variant> arguments_;
};

struct PageRequest {
    std::map<std::string, std::string> query;
    std::string cookies;
    std::string body;

    /// A value of the query, or "".
    std::string parameter(const std::string& name) const;
};

struct PageReply {
    std::string body;
    std::string contentType = "text/plain";
    int status = 200;
};

/// Methods and pages run one at a time. Their names and paths ignore letter case.
class Site {
public:
    /// An Error that it raises reaches the caller as a server error, and undoes what it changed in the database.
    using Method = std::function<Variant(Call&)>;
    using Page = std::function<PageReply(const PageRequest&)>;

    /// Sets every topic up, in no particular order.
    explicit Site(const std::filesystem::path& databaseFile);

    Database& database() { return database_; }
    void method(const std::string& className, const std::string& methodName, Method method);
    /// The page answers GET and POST alike.
    void page(const std::string& path, Page page);

    Variant invoke(const std::string& className, const std::string& methodName, Call& call);
    PageReply serve(const std::string& path, const PageRequest& request);

private:
    Database database_;
    std::map<std::string, Method> methods_;
    std::map<std::string, Page> pages_;
};

/// Define one at namespace scope, and the site runs `setUp` when it starts.
struct Topic {
    explicit Topic(void (*setUp)(Site&));
};

} // namespace qpx::standins
