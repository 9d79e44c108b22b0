/*
 * Turns a report into bytes and back by walking its sections and their controls, with each
 * element's property table deciding what is written. A count precedes each list, so reading has to
 * take the values in exactly the order in which writing put them. Loading fills a separate report
 * first and copies it over this one at the end, so an error while reading leaves this report as it
 * was.
 */
#include "platform/reportkit/model/report.h"

#include "platform/automation/type_info.h"
#include "platform/reportkit/pages/archive.h"

// A layout is the report's properties and its sections; a section is its type, its properties and its controls; a
// control is its ProgID and its properties. Properties are pairs of a name and a value.

namespace qpx::reportkit {

namespace {

constexpr ArchiveFormat layoutFormat{.tag = "QPXL", .version = 1, .title = "report layout"};

void writeProperties(ArchiveWriter& archive, const Element& element)
{
    // Has to count by the same test as the loop below, or the reader would lose its place.
    archive.write(std::ranges::count(element.properties(), true, &Property::saved));
    for (const Property& property : element.properties()) {
        if (property.saved) {
            archive.write(property.name);
            archive.write(property.get(element));
        }
    }
}

void readProperties(ArchiveReader& archive, Element& element)
{
    for (auto count = archive.readCount(); count > 0; --count) {
        // The name and the value are both read even if the property is unknown or not saved, so
        // that the next pair starts at the right place.
        const Property* const property = element.findProperty(archive.read<std::string>());
        const auto value = archive.read<Variant>();
        if (property && property->saved)
            property->set(element, value);
    }
}

} // namespace

Bytes Report::SaveLayout() const
{
    ArchiveWriter archive(layoutFormat);
    writeProperties(archive, *this);
    archive.write(Sections.Count());
    for (const auto& section : Sections) {
        archive.write(section->Type);
        writeProperties(archive, *section);
        archive.write(section->Controls.Count());
        for (const auto& control : section->Controls) {
            archive.write(control->type().progId());
            writeProperties(archive, *control);
        }
    }
    return archive.finish();
}

void Report::LoadLayout(const Variant& layout)
{
    const Variant document = plainValue(layout);
    ArchiveReader archive(layoutFormat, document);
    Report loaded;
    // Leaves only the archive's sections, whatever a new report starts with.
    loaded.Sections.RemoveAll();
    readProperties(archive, loaded);
    for (auto sections = archive.readCount(); sections > 0; --sections) {
        const auto section = loaded.Sections.Add({}, archive.read<SectionType>(), 0);
        readProperties(archive, *section);
        for (auto controls = archive.readCount(); controls > 0; --controls) {
            const auto control = Control::create(archive.read<std::string>());
            readProperties(archive, *control);
            section->Controls.adopt(control);
        }
    }
    copyLayoutFrom(loaded);
}

} // namespace qpx::reportkit
