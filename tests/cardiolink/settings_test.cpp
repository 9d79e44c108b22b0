/*
 * Tests how the control keeps its settings file, finds registry values through it and maintains
 * the file link's configuration. A settings file that is absent or damaged is replaced by one with
 * the defaults, and one without a configuration is completed. The tests plant files and registry
 * values, call the control and then look at the files themselves, with xmllint as a second reader
 * beside the control's own code.
 */
#include "cardiolink/system_calls.h"
#include "platform/automation/text.h"
#include "tests/cardiolink/fixture.h"
#include "tests/support/process.h"

namespace qpx::cardiolink {
namespace {

using std::filesystem::perms;
using testing::HasSubstr;
using testing::Not;

using Settings = CardioLink;

constexpr auto settingsPath = "c:\\qpx\\QpxWA.xml";
constexpr auto configPath = "c:\\MDW\\CPFileLink.exe.config";

std::string inSettings(const std::string& xpath)
{
    return test::runProgram({"xmllint", "--xpath", xpath, system::nativePath(settingsPath)}).output;
}

xml::ElementPtr element(const std::string& text)
{
    return xml::Document::parse(text)->documentElement();
}

TEST_F(Settings, FirstUseWritesAPrivateFileWithTheDefaults)
{
    EXPECT_FALSE(exists(system::nativePath(settingsPath)));
    EXPECT_EQ(control->GetWAInstallationFolder(), Variant("c:\\MDW\\"));
    EXPECT_EQ(control->GetWAFLPath(), Variant("c:\\MDW\\images"));

    // Reads three facts at once: the user, 21 settings in the first child and 4 registry strings
    // in the second, so the order of the children counts too.
    EXPECT_EQ(inSettings("concat(/root/@user, ' ', count(/root/*[1][self::configuration]/appSettings/add), ' ', "
                         "count(/root/*[2][self::RegStrings]/RegString[@lHive = -2147483646]))"),
              "sa 21 4\n");
    EXPECT_EQ(inSettings("//add[last()]"), "<add key=\"txtPrintPause.Text\" value=\"3000\"/>\n");
    // The password is not stored as typed, but login() gives it back unchanged. Only the file's
    // owner may read or write it.
    EXPECT_THAT(contentOf(settingsPath), Not(HasSubstr("s3cr")));
    EXPECT_EQ(SettingsFile().login().password, password);
    EXPECT_EQ(status(system::nativePath(settingsPath)).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Settings, AFileThatDoesNotLoadIsKeptBesideTheNewOne)
{
    for (const char* damaged : {"<root password='first'>", "<root password='second'>"}) {
        test::writeProfileFile("drive_c/qpx/QpxWA.xml", damaged);
        EXPECT_EQ(SettingsFile().login().user, "sa");
    }
    // The second damaged file gets a name of its own and does not overwrite the first.
    EXPECT_EQ(contentOf("c:\\qpx\\QpxWA.xml.damaged"), "<root password='first'>");
    EXPECT_EQ(contentOf("c:\\qpx\\QpxWA.xml.damaged2"), "<root password='second'>");
}

TEST_F(Settings, AHandWrittenFileGainsItsConfigurationOnceAndKeepsItsLogin)
{
    // With RegStrings but no configuration, the file is rewritten: the configuration is appended
    // last, and the password, typed in clear, no longer appears as such.
    test::writeProfileFile("drive_c/qpx/QpxWA.xml", "<root user='own' password='by hand'><RegStrings>"
                                                    "<RegString Key='InstallLocation' lHive='0' strPath='Own'/>"
                                                    "</RegStrings></root>");
    registerValue("Own", "InstallLocation", "c:\\Own");
    EXPECT_EQ(control->GetWAFLPath(), Variant("c:\\Own\\images"));
    EXPECT_EQ(inSettings("count(/root/*[last()][self::configuration]/appSettings/add)"), "21\n");
    EXPECT_THAT(contentOf(settingsPath), Not(HasSubstr("by hand")));
    EXPECT_EQ(SettingsFile().login().password, "by hand");
    // The hand-written file has no strings for the connection, and completing it does not add the
    // default ones.
    EXPECT_ERROR(ErrorCode::ObjectNotSet, control->GetWAConnectionString());

    // A configuration element, even an empty one, is enough to leave the file alone, so here the
    // plain password stays as typed.
    const std::string complete = "<root password='plain'>\n<configuration/></root>";
    test::writeProfileFile("drive_c/qpx/QpxWA.xml", complete);
    EXPECT_EQ(SettingsFile().login().password, "plain");
    EXPECT_EQ(SettingsFile().imageFolder(), "");
    EXPECT_EQ(contentOf(settingsPath), complete);
    EXPECT_EQ(control->GetWAFLPath(), Variant("c:\\Own\\images")) << "a control reads the file only once";
}

TEST_F(Settings, TheConnectionStringComesFromTheRegistryWhereAnyFailureIsEmptyText)
{
    EXPECT_EQ(control->GetWAConnectionString(), "Provider=;Data Source=;Database=;");
    // A text of 2047 characters is still returned whole; with one more, the value comes back empty
    // and not cut short.
    const std::string longest(2047, 'x');
    registerConnection("Provider", "SQLOLEDB");
    registerConnection("Data Source", longest);
    registerConnection("Database", longest + "x");
    EXPECT_EQ(control->GetWAConnectionString(), "Provider=SQLOLEDB;Data Source=" + longest + ";Database=;");

    EXPECT_EQ(GetRegString(7, uninstallKey, "InstallLocation"), "");
    // A registry that can't be parsed gives the same empty text as the unknown hive above.
    test::writeProfileFile("registry.json", "{");
    EXPECT_EQ(GetRegString(localMachineHive, uninstallKey, "InstallLocation"), "");
}

TEST_F(Settings, TheFileLinkConfigurationIsRewrittenUnlessItHoldsEveryReferenceSetting)
{
    // False means that no matching file was there; the same call has written the reference that
    // the next line reads.
    EXPECT_FALSE(control->CheckWAConfigFile());
    const std::string reference = contentOf(configPath);
    EXPECT_THAT(reference,
                testing::StartsWith(R"(<configuration><appSettings><add key="txtFileOutDir.Text" value=""/>)"));

    const std::string pause = R"(<add key="txtPrintPause.Text" value="3000"/>)";
    const std::string withoutPause = text::replaceAll(reference, pause, "");
    // The first case moves the pause setting to the front and adds a declaration, a comment, an
    // element and a key, and still matches. A setting that is missing or changed does not, and the
    // last case lacks its first < and is no XML at all.
    const std::pair<std::string, bool> cases[] = {
        {"<?xml version='1.0'?>\n" + text::replaceAll(withoutPause, "<appSettings>",
                                                      "<startup/><appSettings><!-- own --><add key='own'/>\n" + pause),
         true},
        {withoutPause, false},
        {text::replaceAll(reference, "3000", "3001"), false},
        {"<configuration/>", false},
        {reference.substr(1), false},
    };
    for (const auto& [content, matches] : cases) {
        SCOPED_TRACE(content);
        test::writeProfileFile("drive_c/MDW/CPFileLink.exe.config", content);
        EXPECT_EQ(control->CheckWAConfigFile(), matches);
        EXPECT_EQ(contentOf(configPath), matches ? content : reference);
    }
}

TEST_F(Settings, WithoutAnInstallationFolderNothingIsWrittenOrStarted)
{
    registerValue(uninstallKey, "InstallLocation", "");
    EXPECT_FALSE(control->CheckWAConfigFile());
    EXPECT_FALSE(control->StartFileLink());
    // This is the path that an empty folder name would lead to. A folder that is named but does
    // not exist raises an error instead, as the last check shows.
    EXPECT_FALSE(exists(system::nativePath("\\CPFileLink.exe.config")));

    registerValue(uninstallKey, "InstallLocation", "c:\\Gone");
    EXPECT_ERROR(ErrorCode::PathNotFound, control->CheckWAConfigFile());
}

TEST_F(Settings, ChildrenAreComparedByTheirAttributesWhateverQuotesTheyHold)
{
    EXPECT_EQ(control->call("BuildXPath", element("<add key='k' value='3000'/>")),
              Variant("add[@key='k' and @value='3000']"));
    EXPECT_EQ(control->call("BuildXPath", element("<add/>")), Variant(""));

    // The value of v holds both kinds of quotes, which no single XPath 1.0 literal can. The extra
    // w does not prevent a match, so under rules 0 and 1 fewer is found in more. Rule 2 fails this
    // way round and succeeds with the arguments swapped.
    const auto fewer = element("<s>text<bare/><add v=\"O'Neil &quot;x&quot;\"/></s>");
    const auto more = element("<s><add v=\"O'Neil &quot;x&quot;\" w='1'/><add v=\"' or ''='\"/></s>");
    for (const auto& [rules, result] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}})
        EXPECT_EQ(control->call("CompareChildren", fewer, more, rules), Variant(result)) << rules;
    EXPECT_EQ(control->call("CompareChildren", more, fewer, 2), Variant(true));

    const auto document = xml::Document::create();
    EXPECT_EQ(objectAs<xml::Element>(control->CreateConfigNode(document))->childNodes().size(), 21u);
    // The node is created for the document but not inserted, so the document itself stays empty.
    EXPECT_EQ(document->xml(), "");
}

} // namespace
} // namespace qpx::cardiolink
