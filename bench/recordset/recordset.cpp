// A large saved recordset, from its XML text to a recordset whose every cell has been read, against xmllint parsing the
// same text.

#include "platform/data/recordset.h"

#include "bench/support/measure.h"
#include "bench/support/patients.h"
#include "platform/system/files.h"

#include <unistd.h>

#include <cstdlib>

using namespace qpx;

namespace {

/// In a process of its own, so that the memory it takes counts for neither side.
void writePatients(const std::filesystem::path& file)
{
    bench::measure([&] {
        system::replaceFile(file, bench::patients()->toXml());
        return 0.0;
    });
}

double load(const std::filesystem::path& file)
{
    return bench::secondsOf([&] {
        const data::RecordsetPtr rows = data::Recordset::fromXml(system::readFile(file));
        for (; !rows->eof(); rows->MoveNext()) {
            for (std::size_t column = 0; column < rows->columns().size(); ++column) {
                if (rows->value(column).isNull())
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
    bench::reportRatio("100,000 rows of 13 columns: time", ours.seconds, xmllint.seconds, "s", 1.0);
    bench::reportRatio("100,000 rows of 13 columns: memory", ours.megabytes, xmllint.megabytes, "MB", 1.0);

    std::filesystem::remove(file);
    return bench::exitStatus();
}
