#pragma once

#include <memory>
#include <string_view>

namespace qpx::xml {

class Preparation;

/// A document's text, from behind its declaration, rewritten so that a conforming parser keeps every character of its
/// values and sees no indentation. A DOCTYPE, and text that passes a limit, are an error as it is made, before the
/// parser meets them. The rewritten text is handed out as it is read, so that it never stands whole beside the text.
class PreparedText {
public:
    /// The text must outlive this.
    explicit PreparedText(std::string_view text);
    PreparedText(const PreparedText&) = delete;
    PreparedText& operator=(const PreparedText&) = delete;
    ~PreparedText();

    /// Of the whole rewritten text.
    std::size_t size() const { return size_; }
    /// Copies the rewritten text into `buffer`, as much as `size` of it, from where the last read stopped. Zero at its
    /// end.
    std::size_t read(char* buffer, std::size_t size);

private:
    std::size_t size_ = 0;
    /// The text that is left to read, when it needs no change.
    std::string_view rest_;
    /// Otherwise, the rewriting.
    std::unique_ptr<Preparation> preparation_;
};

} // namespace qpx::xml
