/*
 * Keeps one printer for all callers, made on the first call.
 */
#include "imaging/current_printer.h"

namespace qpx::imaging {

printing::Printer& currentPrinter()
{
    static printing::Printer printer;
    return printer;
}

} // namespace qpx::imaging
