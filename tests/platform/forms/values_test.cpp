/*
 * Checks the values that forms are built from: colours, fonts and pictures. The tests set or load
 * a value and read back what a control works with, such as colour channels, a caption's width or a
 * size in form units. The picture tests first write their files into the test profile, whose
 * drive_c folder is reached as C:.
 */
#include "platform/forms/label.h"
#include "platform/forms/picture.h"
#include "tests/support/automation.h"
#include "tests/support/profile.h"

namespace qpx::forms {
namespace {

TEST(Colors, AreBlueGreenRedOrTheIndexOfASystemColour)
{
    // The lowest byte is red: 0x00E4EAEF gives red EF, green EA and blue E4.
    EXPECT_EQ(toRgb(Color{0x00E4EAEF}), (Rgb{0xEF, 0xEA, 0xE4}));
    EXPECT_EQ(toRgb(Color::WindowBackground), (Rgb{255, 255, 255}));
    EXPECT_ERROR(ErrorCode::InvalidPropertyValue, checkedColor(Color{systemColor(31)}));
}

TEST(Fonts, ChangeThroughTheirObjectAndKeepWindowsFacesToTheirWidths)
{
    Label label("MMMMMMMMMM");
    const ObjectPtr font = label.child("Font");
    font->put("Size", 75);
    // Ten capital Ms of 100 pixels, from each face's published widths.
    for (const auto& [face, pixels] : {std::pair{"ARIAL", 833}, {"Times New Roman", 889}, {"Courier 10 cpi", 600}}) {
        font->put(Object::defaultMember, face);
        EXPECT_NEAR(toPixels(label.captionWidth()), pixels, 6) << face;
    }
}

TEST(Pictures, KeepTheirBytesAndRefuseWhatIsNoPicture)
{
    const std::string file = "P1 3 2 1 0 1 0 1 0\n";
    test::writeProfileFile("drive_c/temp/tempImage.pbm", file);
    // The name differs in case from the file written above and must still find it.
    const PicturePtr picture = Picture::load("C:\\temp\\tempimage.pbm");
    // A pixel counts 15 units, so 3 by 2 pixels read as 45 by 30.
    EXPECT_EQ(picture->size(), (Size{45, 30}));
    EXPECT_EQ(picture->bytes(), Bytes(file.begin(), file.end()));

    EXPECT_ERROR(ErrorCode::InvalidPicture, Picture::fromBytes({1, 2, 3}));
    EXPECT_ERROR(ErrorCode::FileNotFound, Picture::load("c:\\temp\\missing.jpg"));
}

TEST(Pictures, DrawNoFileThatTheirBytesName)
{
    test::writeProfileFile("secret.pbm", "P1 1 1 1\n");
    const auto svgOf = [](const std::string& prolog, const std::string& content) {
        const std::string svg = prolog + "<svg width='9' height='9'>" + content + "</svg>";
        return Bytes(svg.begin(), svg.end());
    };
    const std::string rest = "ref='" + test::profilePath("secret.pbm").string() + "' width='9' height='9'/>";

    EXPECT_EQ(Picture::fromBytes(svgOf("", "<rect width='9' height='9'/>"))->pixelWidth(), 9);
    EXPECT_ERROR(ErrorCode::InvalidPicture, Picture::fromBytes(svgOf("", "<image h" + rest)));
    // &#104; is the letter h, so href appears only once the entity is expanded, and the refusal
    // must hold then too.
    const std::string entity = "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY i \"<image &#104;" + rest + "\">]>";
    EXPECT_ERROR(ErrorCode::InvalidPicture, Picture::fromBytes(svgOf(entity, "&i;")));
}

} // namespace
} // namespace qpx::forms
