/*
 * Fills a loaded template by finding its controls and columns by name: the data control gets the
 * rows, the page header its criteria, the detail section a picture, the letter its font and the
 * signature controls their images. The functions do not call one another. Those that read or
 * change values work on the recordset's current row, so the caller must have positioned it first.
 */
#include "reportpane/template_content.h"

#include "common/server_address.h"
#include "platform/automation/text.h"
#include "platform/system/clock.h"

namespace qpx::reportpane {
namespace {

using namespace reportkit;

/// The column that holds the identifier of this control's signature, if it is a signature control.
std::optional<std::string> signatureColumn(const std::string& controlName, const data::Recordset& rows)
{
    // The last character of the name picks the column: "PrescriberSignature2" reads
    // "SignatureVersionID2". Case matters here and in the next test, but not in the third.
    if (controlName.starts_with("PrescriberSignature"))
        return "SignatureVersionID" + text::right(controlName, 1);
    if (controlName == "DelegateSignature")
        return "CreatorSignatureVersionID";
    if (text::lower(controlName) == "svgsignature" && rows.columns().size() > 1)
        return "Author: Digitized Signature";
    return std::nullopt;
}

/// Serves events meanwhile, so that the page and the user go on. A picture that takes longer than ten seconds is given
/// up, as one that fails, so that nothing goes on loading behind a report that is shown without it.
void waitUntilLoaded(Control& signature)
{
    constexpr int maxTries = 10'000;
    constexpr system::Milliseconds patience{10'000};
    const system::Milliseconds end = system::clock().uptime() + patience;
    // Each turn sleeps before it serves events, so the clock normally ends the wait. The count of
    // turns ends it even if the clock does not advance.
    for (int tries = 0; tries < maxTries && system::clock().uptime() < end; ++tries) {
        system::clock().sleep(system::Milliseconds(1));
        system::clock().wait(system::Milliseconds(0));
        if (toLong(signature.call("ReadyState")) == Signature::complete)
            return;
    }
    // Giving up raises no error, so the caller goes on to the next control.
    if (auto* const loading = signature.as<Signature>())
        loading->stopLoading();
}

} // namespace

void applyLetterFont(const Report& report, data::Recordset& rows)
{
    constexpr auto bodyColumn = "Letter: Body";
    const auto namesTheRecipient = [](const std::shared_ptr<Control>& control) {
        return control->as<Field>() && control->DataField == "Recipient: Name";
    };

    // The first section with such a field decides the font: it replaces the placeholders, and
    // later sections find none left. Without such a field the body is not read at all.
    for (const auto& section : report.Sections) {
        const auto recipient = std::ranges::find_if(section->Controls, namesTheRecipient);
        if (recipient == section->Controls.end())
            continue;
        // The body is RTF, which measures fonts in half points.
        const forms::Font& font = (*recipient)->as<Field>()->Font;
        const std::string body = text::replaceAll(toString(rows.value(bodyColumn)), "QPXFONTTYPE", font.name);
        // RTF wants 24 for a font of 12 points.
        rows.setValue(bodyColumn, text::replaceAll(body, "QPXFONTSIZE", toString(font.size * 2)));
    }
}

void bindRows(const Report& report, data::RecordsetPtr rows)
{
    const auto control = report.Sections.findControl("dcRptData");
    // A control of that name but of another type fails just as a missing one does.
    if (!control || !control->as<DataControl>())
        throw Error(ErrorCode::MemberNotFound, "The template has no data control \"dcRptData\"");
    control->as<DataControl>()->setRecordset(std::move(rows));
}

void showFilterCriteria(const Report& report, const std::string& criteria)
{
    for (const auto& control : report.Sections.Item("PageHeader")->Controls) {
        if (control->Name == "lblFilterCriteria")
            control->put("Caption", criteria);
    }
}

void setBackground(const Report& report, forms::PicturePtr picture)
{
    report.Sections.Item("Detail")->Controls.Item<Image>("imgBackground")->Picture = std::move(picture);
}

void loadSignatureImages(const Report& report, const data::Recordset& rows, Object& location)
{
    const std::string page =
        toString(location.call("HostName")) + "/TarskPractice/Clinical/Shared/RetrieveSVGSig.asp?id=";
    // Images load one after another, each with its own time limit, so the waits add up. Events run
    // in between, and the report, the rows and the current row must all outlast them.
    for (const auto& section : report.Sections) {
        for (const auto& control : section->Controls) {
            const auto column = signatureColumn(control->Name, rows);
            // Without an identifier the control stays as the template has it, with no request and
            // no wait.
            if (!column || toStringOrEmpty(rows.value(*column)).empty())
                continue;
            const std::int16_t id = toInteger(rows.value(*column));
            control->put("src", common::serverScheme(location) + page + std::to_string(id));
            waitUntilLoaded(*control);
        }
    }
}

} // namespace qpx::reportpane
