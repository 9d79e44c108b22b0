#pragma once

#include "platform/system/settings.h"
#include "platform/xml/document.h"

namespace qpx::cardiolink {

/// QpxWA.xml, beside the library: where the registry describes the workstation, the login for its database, and the
/// reference settings of its file-link program. An entry that the file lacks is the object-not-set error.
class SettingsFile {
public:
    /// Loads the file. One that is missing or does not load is made anew, and one without `configuration` gains it.
    SettingsFile();

    /// As registered, or "".
    std::string installationFolder() const;
    /// Without the login.
    std::string connectionString() const;
    /// The database's server or file as registered, or "".
    std::string dataSource() const;
    /// With the password in clear form.
    system::Login login() const;

    xml::ElementPtr configuration() const;
    /// The reference value of the file-link program's image folder, or "".
    std::string imageFolder() const;

private:
    void buildDefaults();
    void addReferenceSettings(xml::Element& configuration);
    void save();

    xml::ElementPtr registryEntry(std::string_view name) const;
    std::string registryValue(std::string_view name) const;

    xml::DocumentPtr document_ = xml::Document::create();
};

/// The attribute's value, or "" when the element has none of that name.
inline std::string GetNodeAttribute(const xml::Element& element, std::string_view name)
{
    return element.attribute(name).value_or("");
}

} // namespace qpx::cardiolink
