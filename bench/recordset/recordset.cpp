// A large reply, from XML text to a recordset whose every cell has been read, against xmllint parsing the same text.

#include "platform/data/recordset.h"

#include "bench/support/measure.h"
#include "platform/system/files.h"
#include "platform/xml/document.h"

#include <unistd.h>

#include <cstdlib>

using namespace qpx;
using data::FieldType;

namespace {

constexpr std::int32_t rowCount = 100'000;

std::string patients()
{
    std::vector<std::vector<Variant>> rows;
    for (std::int32_t id = 0; id < rowCount; ++id) {
        const std::string number = std::to_string(100'000 + id);
        rows.push_back({id, "Lastname" + number, "Zoë", "Q", Date{20'000.0 + id % 20'000}, "900-" + number,
                        "555-" + number, number + " O'Connell Street\r\nFlat 2", "Springfield", id % 3,
                        Currency{id * 125}, id / 7.0, id % 2 == 0});
    }
    return data::Recordset::create({{"PatientID", FieldType::Integer},
                                    {"LastName"},
                                    {"FirstName"},
                                    {"MiddleName"},
                                    {"DateOfBirth", FieldType::DBTimeStamp},
                                    {"SSN"},
                                    {"Phone"},
                                    {"Address"},
                                    {"City"},
                                    {"GenderID", FieldType::SmallInt},
                                    {"Balance", FieldType::Currency},
                                    {"Weight", FieldType::Double},
                                    {"Active", FieldType::Boolean}},
                                   std::move(rows))
        ->toXml();
}

/// In a process of its own, so that the memory it takes counts for neither side.
void writePatients(const std::filesystem::path& file)
{
    bench::measure([&] {
        system::replaceFile(file, patients());
        return 0.0;
    });
}

double load(const std::filesystem::path& file)
{
    return bench::secondsOf([&] {
        data::Recordset rows;
        rows.Open(*xml::Document::parse(system::readFile(file)));
        for (; !rows.eof(); rows.MoveNext()) {
            for (std::size_t column = 0; column < rows.columns().size(); ++column) {
                if (rows.value(column).isNull())
                    std::abort();
            }
        }
    });
}

} // namespace

int main()
{
    const auto file = std::filesystem::temp_directory_path() / ("recordset-bench-" + std::to_string(getpid()) + ".xml");

    writePatients(file);
    const bench::Cost ours = bench::measure([&] { return load(file); });
    const bench::Cost xmllint = bench::measure([&] {
        return bench::secondsOf([&] {
            if (std::system(("xmllint --noout '" + file.string() + "'").c_str()) != 0)
                std::abort();
        });
    });
    bench::reportRatio("100,000 rows of 13 columns: time", ours.seconds, xmllint.seconds, "s", 2.0);
    bench::reportRatio("100,000 rows of 13 columns: memory", ours.megabytes, xmllint.megabytes, "MB", 1.6);

    std::filesystem::remove(file);
    return bench::exitStatus();
}
