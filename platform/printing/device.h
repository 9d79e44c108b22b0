#pragma once

#include "platform/printing/job_settings.h"

#include <memory>
#include <vector>

// What stands behind a printer's name. Private to this folder.

namespace qpx::printing {

/// How far a printer stays from the edges of its paper, in twips: on both sides, and at the top and the bottom.
struct Margins {
    std::int32_t horizontal = 0;
    std::int32_t vertical = 0;
};

class Device {
public:
    explicit Device(std::string name) : name_(std::move(name)) {}
    virtual ~Device() = default;

    const std::string& name() const { return name_; }

    virtual Margins margins(PaperSize paper) const = 0;
    /// Takes a finished document, whose pages are already turned as the orientation says. A refusal is the printer
    /// error.
    virtual void print(std::string_view pdf, const JobSettings& settings) const = 0;

private:
    std::string name_;
};

/// The printer that a job's device name stands for, or the printer error.
std::unique_ptr<Device> openDevice(const std::string& deviceName);

/// Leaves each job in the profile's spool folder.
std::unique_ptr<Device> openFilePrinter(std::string name);

struct CupsQueue {
    std::string name;
    bool isDefault = false;
};

/// None if no CUPS server answers.
std::vector<CupsQueue> cupsQueues();
std::unique_ptr<Device> openCupsQueue(std::string name);

} // namespace qpx::printing
