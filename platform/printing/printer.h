#pragma once

#include "platform/forms/font_object.h"
#include "platform/forms/picture.h"
#include "platform/printing/job_settings.h"

#include <map>

namespace qpx::printing {

class Printout;
struct Position;

enum class ScaleMode : std::int16_t {
    User = 0, ///< Nobody can define a scale, so this is twips.
    Twips = 1,
    Points = 2,
    Pixels = 3,
    Characters = 4,
    Inches = 5,
    Millimetres = 6,
    Centimetres = 7,
};

/// What becomes of a line of text that would run off the right edge of the page.
enum class Overlong { Cut, Squeezed };

/// The paper size code of a sheet that has no standard size.
constexpr std::int16_t userDefinedPaper = 256;

/// The units of ScaleMode::Pixels, on every printer.
constexpr int deviceUnitsPerInch = 300;

/// A size in device units.
struct DeviceSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const DeviceSize&) const = default;
};

/// A current printer, of which each component keeps its own, so that a printer chosen for one component's output never
/// steers another's. The first text, drawing or new page opens a document, which keeps the paper, orientation and
/// copies that were set at that moment. Positions count, in the current scale, from the top left corner of the area
/// that the printer can reach.
class Printer : public Object {
public:
    /// Starts as the default printer, whichever that is when it is asked for, until a printer is selected.
    Printer();
    ~Printer() override;

    const TypeInfo& type() const override;

    /// Without any printer it is the printer error.
    std::string DeviceName() const;
    /// Ends the open document and starts afresh on this printer: with its own paper and orientation, one copy,
    /// twips and the standard font. If the printer is gone, opening a document is the printer error. If the old one
    /// refuses its document, that is the printer error, and this printer is chosen all the same.
    void select(const std::string& deviceName);
    /// Selects the default printer unless it is the current one, and from then on whichever printer is the default.
    void followDefault();
    /// Lets the user choose the printer and set it up for as long as this object lasts. False if the user cancels.
    bool setUp();

    Orientation orientation() const { return settings_.orientation; }
    void setOrientation(Orientation orientation);
    std::int16_t Copies() const { return static_cast<std::int16_t>(settings_.copies); }
    void setCopies(std::int16_t copies);
    /// The code of the standard paper of the sheet's size, else `userDefinedPaper`. Setting a standard code takes its
    /// paper, and setting `userDefinedPaper` keeps the size as it is.
    std::int16_t paperCode() const;
    void setPaperCode(std::int16_t code);
    /// The page's size, always in twips.
    std::int32_t Width() const { return settings_.page().width; }
    void setWidth(std::int32_t width);
    std::int32_t Height() const { return settings_.page().height; }
    void setHeight(std::int32_t height);

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    float CurrentX() const;
    void setCurrentX(float x);
    float CurrentY() const;
    void setCurrentY(float y);
    /// The number of the page that is being composed, from 1.
    std::int32_t Page() const;

    /// The font of later text. A font object that is set is copied, so that changing it later changes nothing here.
    const std::shared_ptr<forms::FontObject>& fontObject() const { return font_; }
    void setFontObject(const std::shared_ptr<forms::FontObject>& font);
    const forms::Font& font() const { return font_->value(); }
    std::string FontName() const { return font().name; }
    void setFontName(std::string name);
    float FontSize() const { return static_cast<float>(font().size); }
    void setFontSize(float points);
    bool FontBold() const { return font().bold; }
    void setFontBold(bool bold);
    bool FontItalic() const { return font().italic; }
    void setFontItalic(bool italic);
    bool FontUnderline() const { return font().underline; }
    void setFontUnderline(bool underline);

    /// Prints the text and a line break. A line for which the page has no room starts a new page.
    void Print(const std::string& text);
    /// The same for a text that has no line break of its own.
    void printLine(const std::string& line, Overlong overlong);
    /// Lines and boxes leave the print position at their second point, and a circle at its centre.
    void Line(float x1, float y1, float x2, float y2);
    void Box(float x1, float y1, float x2, float y2);
    void Circle(float x, float y, float radius);
    /// Draws a picture at its natural size. Nothing is the invalid-picture error.
    void PaintPicture(const forms::PicturePtr& picture, float x, float y);

    /// The area that the printer can reach. Asking for it opens the document.
    DeviceSize deviceSize();
    /// Stretches a picture over this much of that area, from its top left corner.
    void paintOnDevice(const forms::PicturePtr& picture, DeviceSize size);

    void NewPage();
    /// Sends the document without its trailing blank pages; a blank document makes no job. It is closed even if the
    /// printer refuses it.
    void EndDoc();
    /// Drops the document.
    void KillDoc();

private:
    JobSettings setupOf(const std::string& deviceName) const;
    Printout& printout();
    Position toPosition(float x, float y) const;
    void moveTo(Position position);

    JobSettings settings_;
    /// What the user has chosen in the set-up dialog, by device name.
    std::map<std::string, JobSettings> setups_;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    std::shared_ptr<forms::FontObject> font_;
    /// The print position in twips.
    double x_ = 0;
    double y_ = 0;
    std::unique_ptr<Printout> printout_;
};

} // namespace qpx::printing
