// The pictures that the report viewer fetches: the backgrounds of forms, and signatures.

#include "platform/system/files.h"
#include "standins/server/site.h"

namespace qpx::standins {
namespace {

// Serves signatures and form backgrounds out of the site's database. A signature is stored as SVG
// path data and wrapped in a whole SVG document when a page asks for it by version. A background
// is read from disk once, while the topic is set up, and handed out as a recordset by path.
constexpr auto signatures = R"(
    CREATE TABLE Signature (VersionID INTEGER PRIMARY KEY, Strokes TEXT);
    INSERT INTO Signature VALUES
        (1, 'M8 50 C18 30 26 8 30 9 C33 12 35 38 40 50 M16 36 L44 31 M52 49 l1 1 M88 14 C66 8 58 52 78 51 C96 49 100 14 84 13
             M102 50 C108 30 114 8 110 10 C106 14 104 40 106 50 C110 36 122 30 120 36 C118 42 108 42 112 44 S124 54 130 44
             C132 34 144 32 142 38 C138 54 126 50 134 40 C146 30 140 56 152 46 C162 34 170 6 164 10 C158 16 156 62 160 60
             C166 56 160 40 170 40 C166 52 182 52 182 40 C180 32 170 36 186 40 C194 32 196 36 196 48 C210 52 236 42 262 34'),
        (2, 'M14 52 C18 34 20 20 20 10 C46 4 48 32 18 33 M48 50 l1 1 M72 10 C70 30 66 48 58 50 C70 44 84 56 96 46
             C102 30 98 56 108 46 C114 28 112 50 116 48 C124 26 128 40 128 48 C140 28 150 52 156 40 S170 54 232 38');
    CREATE TABLE SignatureRequest (VersionID INT, Cookies TEXT);
)";

PageReply retrieveSignature(Database& database, const PageRequest& request)
{
    const std::string id = request.parameter("id");
    // Recorded before the lookup, so a request for a signature that does not exist leaves its
    // cookies here too.
    database.execute("INSERT INTO SignatureRequest VALUES (?, ?)", {id, request.cookies});
    const Variant strokes = database.value("SELECT Strokes FROM Signature WHERE VersionID = ?", {id});
    // Only versions 1 and 2 are stored, so an id of 3 finds no row and gets a 404, not a picture
    // with an empty path.
    if (strokes.isEmpty())
        return {.body = "There is no such signature.", .status = 404};
    // The strokes go into the d attribute unchanged, so stored path data must hold no quotation
    // mark, ampersand or angle bracket.
    return {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 330 64"><path fill="none" stroke="#14307a" )"
            R"(stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round" d=")" +
                toString(strokes) + R"("/></svg>)",
            "image/svg+xml"};
}

const Topic reportPictures([](Site& site) {
    // The handlers run after this function has returned. They may use the database, which belongs
    // to the site, but no local object such as claimForm.
    Database& database = site.database();
    database.define(signatures);
    site.page("/TarskPractice/Clinical/Shared/RetrieveSVGSig.asp",
              [&](const PageRequest& request) { return retrieveSignature(database, request); });

    // PICTURE_FOLDER has to be a string literal, because the compiler joins it to the file name.
    const std::string claimForm = system::readFile(PICTURE_FOLDER "/claim_form.jpg");
    database.define("CREATE TABLE BackgroundImage (Path NVARCHAR(260) COLLATE NOCASE, image IMAGE)");
    // The stored path has a single backslash. NOCASE on the column lets FORMS\CLAIM.JPG find it as
    // well, but a forward slash does not match.
    database.execute("INSERT INTO BackgroundImage VALUES ('forms\\claim.jpg', ?)",
                     {Bytes(claimForm.begin(), claimForm.end())});
    site.method("QPXBackgroundRpt.IBackgroundRpt", "GetBackgroundImage", [&](Call& call) {
        return database.query("SELECT image FROM BackgroundImage WHERE Path = ?", {call[0]});
    });
});

} // namespace
} // namespace qpx::standins
