#pragma once

#include "platform/reportkit/model/element.h"
#include "platform/reportkit/pages/item.h"

#include <map>

namespace qpx::data {
class Recordset;
}

namespace qpx::http {
class Transfer;
}

namespace qpx::reportkit {

enum class Backing : std::int32_t { Transparent, Opaque };

/// Something that stands in a section. ControlList::Add makes one.
class Control : public Element {
public:
    static constexpr auto interfaceName = "Control";

    /// A control of this ProgID in any letter case, or the cannot-create-object error. It has no name yet.
    static std::shared_ptr<Control> create(std::string_view progId);
    /// An independent control with the same properties.
    virtual std::shared_ptr<Control> clone() const;

    /// The control as one of this kind, or a null pointer.
    template <std::derived_from<Control> Kind>
    Kind* as()
    {
        return dynamic_cast<Kind*>(this);
    }
    template <std::derived_from<Control> Kind>
    const Kind* as() const
    {
        return dynamic_cast<const Kind*>(this);
    }

    /// Within its section.
    Rect bounds() const { return {Left, Top, Width, Height}; }
    void setBounds(const Rect& bounds);

    Twips Left = 0;
    Twips Top = 0;
    Twips Width = 1440;
    Twips Height = 270;
    bool Visible = true;
    std::string Tag;
    /// A column, or an expression after "=". Only fields and rich text are bound; for the others it stays empty.
    std::string DataField;
};

/// A control with a background and borders.
class FramedControl : public Control {
public:
    Frame frame() const;

    Backing BackStyle = Backing::Transparent;
    Color BackColor = Color::White;
    Borders Border;
};

/// What labels, fields and rich text share.
class TextControl : public FramedControl {
public:
    CharacterStyle characterStyle() const { return {Font, ForeColor}; }

    forms::Font Font = CharacterStyle().font;
    Color ForeColor = Color::Black;
    /// A control that grows or shrinks to its text moves the controls below it.
    bool CanGrow = true;
    bool CanShrink = false;
};

/// What labels and fields share.
class PlainTextControl : public TextControl {
public:
    /// The font, colours and alignment as declarations such as "font-family:tahoma;font-size:8pt;font-weight:bold".
    std::string Style() const;
    /// Changes what the declarations name. One that is not understood is passed over.
    void setStyle(std::string_view style);

    TextAlignment Alignment = TextAlignment::Left;
    TextAnchor VerticalAlignment = TextAnchor::Top;
    bool MultiLine = true;
    bool WordWrap = true;
    /// Sets a single line that is wider than the control in smaller type, so that none of it is cut off.
    bool ShrinkToFit = false;
    std::string Hyperlink;
};

class Label : public PlainTextControl {
public:
    static constexpr auto progId = "DDActiveReports2.Label";
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    std::string Caption;
};

enum class SummaryKind : std::int32_t { None = 0, GrandTotal = 1, Subtotal = 3, PageCount = 4 };
enum class SummaryFunction : std::int32_t { Sum = 0, Count = 2, DistinctCount = 11 };

/// A running summary ends at the current row. A running page count is the page's number.
enum class RunningScope : std::int32_t { None = 0, Group = 1, Report = 2 };

class Field : public PlainTextControl {
public:
    static constexpr auto progId = "DDActiveReports2.Field";
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    /// The value by its format, or else the text.
    std::string shownText() const { return DataValue ? textFor(*DataValue) : Text; }
    std::string textFor(const Variant& value) const;

    /// Shown in the designer, and in a run for as long as the field has no value.
    std::string Text;
    std::string OutputFormat;
    SummaryKind SummaryType = SummaryKind::None;
    SummaryFunction SummaryFunc = SummaryFunction::Sum;
    RunningScope SummaryRunning = RunningScope::None;
    /// The name of the group's header or of its footer.
    std::string SummaryGroup;
    std::string SummaryDistinctField;
    /// Given during a run, by the data or by a script.
    std::optional<Variant> DataValue;
};

/// Formatted text: a letter's body. Bound to a column, it takes RTF or plain text. Its font is that of text which
/// names none of its own.
class RichEdit : public TextControl {
public:
    static constexpr auto progId = "DDActiveReports2.RichEdit";
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    std::string Text() const { return Content.plainText(); }
    /// Takes RTF or plain text.
    void setText(std::string_view text);

    /// Puts the placeholder "[!name]" at a character position of Text().
    void InsertField(const std::string& name, std::int32_t position);
    /// Gives a placeholder its value for the current row. The content itself stays as it is.
    void ReplaceField(const std::string& name, const Variant& value);
    void forgetFieldValues() { fieldValues_.clear(); }
    /// The content with the values in the place of their placeholders.
    RichText shownText() const;

    RichText Content;

private:
    /// By the name in lower case.
    std::map<std::string, std::string> fieldValues_;
};

class Image : public FramedControl {
public:
    static constexpr auto progId = "DDActiveReports2.Image";
    Image() { Height = Width; }
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    forms::PicturePtr Picture;
    PictureFit SizeMode = PictureFit::Stretch;
};

/// What lines and shapes share.
class StrokedControl : public Control {
public:
    Pen pen() const { return {LineStyle, LineColor, LineWeight * forms::twipsPerPixel}; }

    PenStyle LineStyle = PenStyle::Solid;
    Color LineColor = Color::Black;
    /// In pixels.
    std::int32_t LineWeight = 1;
};

/// Runs from the top left corner of its bounds to the bottom right.
class Line : public StrokedControl {
public:
    static constexpr auto progId = "DDActiveReports2.Line";
    Line() { Height = 0; }
    const TypeInfo& type() const override;
    const Properties& properties() const override;
};

class Shape : public StrokedControl {
public:
    static constexpr auto progId = "DDActiveReports2.Shape";
    Shape() { Height = Width / 2; }
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    ShapeKind Kind = ShapeKind::Rectangle;
    Backing BackStyle = Backing::Transparent;
    Color BackColor = Color::White;
};

/// Gives a report its rows. It is never printed, and a layout does not keep its recordset.
///
/// A run begins at the row on which the recordset stood at the first run, and leaves the recordset where it finds it.
class DataControl : public Control {
public:
    static constexpr auto progId = "DDActiveReports2.DataControl";
    DataControl() { Width = Height = 480; }
    const TypeInfo& type() const override;
    const Properties& properties() const override;

    const std::shared_ptr<data::Recordset>& Recordset() const { return recordset_; }
    void setRecordset(std::shared_ptr<data::Recordset> recordset);

    /// The most rows that a run takes; 0 for all.
    std::int32_t MaxRows = 0;
    /// The engine's note of where runs begin, counted from 0.
    std::optional<std::size_t> firstRow;

private:
    std::shared_ptr<data::Recordset> recordset_;
};

/// Shows an SVG picture from the server. A layout keeps neither the address nor the picture.
class Signature : public Control {
public:
    static constexpr auto progId = "Adobe.SvgCtl";
    static constexpr std::int32_t loading = 1;
    static constexpr std::int32_t complete = 4;

    Signature();
    ~Signature() override;

    const TypeInfo& type() const override;
    const Properties& properties() const override;
    std::shared_ptr<Control> clone() const override;

    const std::string& src() const { return src_; }
    /// Fetches the picture with the page's cookies while the event loop runs, as a browser's control would. If there is
    /// none to be had, the control stays blank.
    void setSrc(std::string address);
    /// 0 until an address has been given, `loading` while the picture is on its way, and `complete` once there is
    /// nothing more to wait for.
    std::int32_t ReadyState() const;
    /// Gives up on the picture that is on its way, as on one that never came.
    void stopLoading();

    std::shared_ptr<const Drawing> drawing;

private:
    std::string src_;
    std::unique_ptr<http::Transfer> loading_;
};

} // namespace qpx::reportkit
