#include "common/search_control.h"

namespace qpx::common {

namespace {

constexpr forms::Twips marginBelowFields = 50;

} // namespace

void SearchControl::changeFont(std::shared_ptr<forms::FontObject> font)
{
    setFontObject(std::move(font));
    PropertyChanged("Font");
}

void SearchControl::changeFontSize(float points)
{
    forms::Font sized = font();
    sized.size = forms::checkedFontSize(points);
    setFont(sized);
    PropertyChanged("FontSize");
}

void SearchControl::changeForeColor(forms::Color color)
{
    setForeColor(color);
    PropertyChanged("ForeColor");
}

void SearchControl::changeBackColor(forms::Color color)
{
    setBackColor(color);
    PropertyChanged("BackColor");
}

void SearchControl::changeBorderStyle(forms::BorderStyle style)
{
    setBorderStyle(style);
    PropertyChanged("BorderStyle");
}

void SearchControl::showGrid(forms::Control& grid, bool visible, const forms::Control& lastField)
{
    grid.setVisible(visible);
    bVisibleGrid = visible;
    if (!visible)
        setHeight(lastField.bounds().bottom() + marginBelowFields);
}

std::string errorMessage(const Error& error, std::string_view numberLabel)
{
    return error.description() + "\r\n" + std::string(numberLabel) + std::to_string(error.number());
}

} // namespace qpx::common
