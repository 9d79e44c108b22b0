#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qpx::reportkit {

/// An SVG picture, such as a signature, that is safe to draw: it refers to nothing outside itself.
class Drawing {
public:
    /// Keeps as much of a damaged document as can be read. Anything that is not SVG gives a null pointer.
    static std::shared_ptr<const Drawing> fromSvg(std::string_view document);

    const std::string& svg() const { return svg_; }

private:
    explicit Drawing(std::string svg) : svg_(std::move(svg)) {}

    std::string svg_;
};

} // namespace qpx::reportkit
