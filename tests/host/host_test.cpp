#include "tests/support/page.h"
#include "tests/support/paths.h"
#include "tests/support/profile.h"

#include <gmock/gmock.h>

namespace qpx::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

Finished runHost(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {buildPath("bin/qpx-host"), "--profile", profilePath("")});
    return runProgram(arguments);
}

TEST(Host, CarriesValuesObjectsAndErrorsBothWays)
{
    EXPECT_TRUE(pagePasses("host/values.js"));
}

TEST(Host, StandsInForTheBrowserAndEndsWithTheLastTimeout)
{
    const Finished run =
        runPage("host/browser.js", {"--url", "https://clinic.example:8443/app", "--cookie", "a=1; b=2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output, EndsWith("first\nsecond\nthird 1,2\n"));
}

TEST(Host, GivesThePageAWindowAndAUser)
{
    const Finished run = runPage("host/window.js");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "[window] Saved Zoë\n[window] Nobody answers\n");
    EXPECT_TRUE(std::filesystem::exists(profilePath("window.png")));
}

TEST(Host, ReadsAMillionValuesInOneScriptHoldingFewObjectsAndLittleHeap)
{
    writeProfileFile("settings.json",
                     "{\"libraries\": [\"" + buildPath("tests/test-probe.so").string() + "\"]}");
    EXPECT_TRUE(pagePasses("host/long_reading.js"));
}

TEST(Host, NeverLetsGoOfAnObjectThatThePageHoldsWhileItsEventsRun)
{
    EXPECT_TRUE(pagePasses("host/held_objects.js"));
}

TEST(Host, SharesItsWindowAmongEmbeddedControls)
{
    EXPECT_TRUE(pagePasses("host/embedding.js"));
}

TEST(Host, PrintsAnUncaughtErrorWithItsPlace)
{
    const struct {
        const char* script;
        const char* printed;
    } cases[] = {
        {"\nnew ActiveXObject('No.Such');", "page.js:2: error 429: ActiveX component can't create object"},
        {"setTimeout(() => {\n\nmissing();\n});", "page.js:3: error -2147467259: missing is not defined"},
        {"Promise.resolve().then(() => {\n\nmissing();\n}).then(() => {});",
         "page.js:3: error -2147467259: missing is not defined"},
        {"user.onDialog = () => missing();\nalert('Hello');", "page.js:1: error -2147467259: missing is not defined"},
        {"const grid = embed('QPXFlexGrid.UserControl2');\ngrid.AddItem('a');\n"
         "grid.attachEvent('Compare', (row1, row2, cmp) => {\ncmp.value = 'after';\n});\ngrid.Sort = 9;",
         "page.js:4: error 13: Type mismatch"},
        {"const rs = new ActiveXObject('ADODB.Recordset');\n\nrs.Nope(1);",
         "page.js:3: error 438: Object doesn't support this property or method"},
        {"\n\n\nthrow 'plain';", "page.js:4: error -2147467259: plain"},
        {"\nvar = ;", "page.js:2: error -2147467259: "},
        {"include('other.js');", "other.js:2: error -2147467259: from the other file"},
        {"include('none.js');", "page.js:1: error 53: "},
        {"include('#2 of 3%.js');", "#2 of 3%.js:2: error -2147467259: from the other file"},
    };
    writeProfileFile("other.js", "\nthrow new Error('from the other file');");
    writeProfileFile("#2 of 3%.js", "\nthrow new Error('from the other file');");
    for (const auto& c : cases) {
        writeProfileFile("page.js", c.script);
        const Finished run = runHost({"--headless", profilePath("page.js")});
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_THAT(run.output, HasSubstr(c.printed));
    }
}

TEST(PageChecks, ExpectEqualTellsApartWhatItsTextWouldNot)
{
    const struct {
        const char* actual;
        const char* expected;
        bool alike;
    } cases[] = {
        {"[1, 'a', [null, 2.5]]", "[1, 'a', [null, 2.5]]", true},
        {"{a: 1, b: undefined}", "{b: undefined, a: 1}", true},
        {"new Date(2024, 1, 2)", "new Date(2024, 1, 2)", true},
        {"NaN", "NaN", true},
        {"NaN", "null", false},
        {"Infinity", "null", false},
        {"undefined", "'(undefined)'", false},
        {"{a: 1}", "{a: 1, b: undefined}", false},
        {"new Date(2024, 1, 2)", "new Date(2024, 1, 3)", false},
        {"[1, 2]", "{0: 1, 1: 2}", false},
        {"new ActiveXObject('VBA.Collection')", "new ActiveXObject('VBA.Collection')", false},
    };
    const std::string checks = sourcePath("tests/pages/expect.js");
    for (const auto& c : cases) {
        writeProfileFile("page.js", "include('" + checks + "');\nexpectEqual(" + c.actual + ", " + c.expected + ");");
        EXPECT_EQ(runHost({"--headless", profilePath("page.js")}).status, c.alike ? 0 : 1)
            << c.actual << " against " << c.expected;
    }
}

TEST(Host, RefusesBadUsageAndDamagedSettings)
{
    const std::string page = sourcePath("tests/pages/expect.js");
    const std::vector<std::string> badUsage[] = {{},           {"--url"},   {"--fast", page},
                                                 {page, page}, {"none.js"}, {"--url", "ftp://a/", page}};
    for (const auto& arguments : badUsage)
        EXPECT_EQ(runHost(arguments).status, 2) << ::testing::PrintToString(arguments);
    const Finished withoutDisplay =
        runProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", buildPath("bin/qpx-host"),
                    "--profile", profilePath(""), page});
    EXPECT_EQ(withoutDisplay.status, 2);
    EXPECT_THAT(withoutDisplay.output, HasSubstr("give --headless"));

    writeProfileFile("settings.json", "{");
    const Finished run = runHost({"--headless", page});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("settings.json is damaged"));
}

TEST(Host, DescribesAClassAsJson)
{
    Finished run = runHost({"--describe", "VBA.Collection"});
    std::erase_if(run.output, [](char character) { return character == ' ' || character == '\n'; });
    EXPECT_THAT(run.output,
                HasSubstr(R"({"dispid":1610809345,"kind":"method","name":"Add","params":[)"
                          R"({"byRef":false,"name":"Item","optional":false,"type":"Variant"},)"
                          R"({"byRef":false,"name":"Key","optional":true,"type":"String"}],"result":null})"));
    EXPECT_EQ(runHost({"--describe", "No.Such"}).status, 1);
}

} // namespace
} // namespace qpx::test
