/*
 * Creates the shared printer on the first call and keeps it from then on.
 */
#include "labelmaker/current_printer.h"

namespace qpx::labelmaker {

const std::shared_ptr<printing::Printer>& currentPrinter()
{
    static const auto printer = std::make_shared<printing::Printer>();
    return printer;
}

} // namespace qpx::labelmaker
