#include "cardiolink/file_link.h"

#include "platform/automation/text.h"
#include "platform/system/programs.h"

#include <algorithm>

namespace qpx::cardiolink {

namespace {

constexpr std::pair<std::string_view, std::string_view> referenceValues[] = {
    {"txtFileOutDir.Text", ""},           {imageFolderKey, "images"}, // Inside the installation folder.
    {"chkFileAssoc.Checked", "False"},    {"chkASNewTest.Checked", "False"},
    {"chkASNewInterp.Checked", "False"},  {"chkASUpdate.Checked", "False"},
    {"chkAPNewTest.Checked", "True"},     {"chkAPNewInterp.Checked", "True"},
    {"chkAPUpdate.Checked", "True"},      {"chkFFTestType.Checked", "True"},
    {"chkFFPatientID.Checked", "True"},   {"chkFFTestDate.Checked", "True"},
    {"chkFFTestID.Checked", "True"},      {"rad_Delim.Checked", "True"},
    {"radPoundDelim.Checked", "False"},   {"radNoDelim.Checked", "False"},
    {"radOtherDelim.Checked", "False"},   {"txtOtherDelim.Text", ""},
    {"chkFFInterpDate.Checked", "False"}, {"txtPrinterName.Text", "CardioPerfect File Link"},
    {"txtPrintPause.Text", "3000"},
};

/// The registered folder may or may not end with a backslash.
std::string pathIn(const std::string& folder, std::string_view name)
{
    return text::replaceAll(folder + "\\" + std::string(name), "\\\\", "\\");
}

bool childrenAreFoundIn(const xml::Element& node, const xml::Element& other)
{
    return std::ranges::all_of(node.childElements(), [&](const xml::ElementPtr& child) {
        const std::string xpath = BuildXPath(*child);
        return xpath.empty() || other.selectSingleNode(xpath);
    });
}

} // namespace

xml::ElementPtr referenceSettings(xml::Document& document, const std::string& folder)
{
    xml::ElementPtr settings = document.createElement("appSettings");
    for (const auto& [key, value] : referenceValues) {
        const xml::ElementPtr entry = settings->appendElement("add");
        entry->setAttribute("key", key);
        entry->setAttribute("value", key == imageFolderKey ? pathIn(folder, value) : value);
    }
    return settings;
}

std::string BuildXPath(const xml::Element& node)
{
    std::vector<std::string> tests;
    node.forEachAttribute([&](const xml::AttributeView& attribute) {
        tests.push_back("@" + attribute.name() + "=" + xml::xpathLiteral(attribute.value));
    });
    return tests.empty() ? "" : node.nodeName() + "[" + text::join(tests, " and ") + "]";
}

bool CompareChildren(const xml::Element& node1, const xml::Element& node2, std::uint8_t rules)
{
    return (!(rules & firstInSecond) || childrenAreFoundIn(node1, node2)) &&
           (!(rules & secondInFirst) || childrenAreFoundIn(node2, node1));
}

bool checkFileLinkConfiguration(const xml::Element& configuration, const std::string& folder)
{
    if (folder.empty())
        return false;

    const std::string path = folder + "\\" + std::string(fileLinkProgram) + ".config";
    const auto file = xml::Document::create();
    file->load(path);
    const xml::ElementPtr actual = file->selectElement("//appSettings");
    if (actual && CompareChildren(required(configuration.selectElement("*")), *actual, firstInSecond))
        return true;

    xml::Document::parse(configuration.xml())->save(path);
    return false;
}

bool startFileLink(const std::string& folder)
{
    return !folder.empty() && system::startProgram(pathIn(folder, fileLinkProgram)) > 0;
}

} // namespace qpx::cardiolink
