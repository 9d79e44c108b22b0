/*
 * Adds a staff user from the entry fields: it takes a new identifier from the server, tests the
 * fields one after another, and saves only when all of that has passed. A refusal tells the user
 * why, puts the focus on a field and yields an empty optional. Errors from the server are not
 * caught here and reach the caller.
 */
#include "usersearchui/new_user.h"

#include "common/entry_fields.h"
#include "common/ssn.h"
#include "platform/forms/dialogs.h"
#include "usersearchui/site_users.h"

namespace qpx::usersearchui {

namespace {

/// The identifier under which the server hands out an empty record.
constexpr std::int16_t nobody = -1;

struct Identifiers {
    Variant user;
    Variant site;
    std::string gender;
};

// The return type lets a caller show the reason and leave with an empty optional in a single
// return statement.
std::nullopt_t refuse(const std::string& reason, forms::Control& field)
{
    forms::showMessage(reason, libraryName);
    field.setFocus();
    return std::nullopt;
}

/// The field's check has not run yet, so the SSN may still lack the form in which users are saved.
bool isSsnTaken(const common::CallObject& server, const Variant& siteId, const std::string& typed)
{
    if (!common::statesSsn(typed))
        return false;
    // Text that has no normal form stands for itself, so the server is asked a second time only
    // when the two spellings differ and the first was not found.
    const std::string normal = common::normalSsn(typed).value_or(typed);
    return DoesThisSSNExist(server, siteId, typed) || (normal != typed && DoesThisSSNExist(server, siteId, normal));
}

void fill(data::Recordset& record, const EntryForm& form, const Identifiers& ids)
{
    record.AddNew();
    record.setValue("UserID", ids.user);
    record.setValue("SiteID", ids.site);
    record.setValue("Username", form.txtUserID.text());
    record.setValue("FirstName", form.txtFName.text());
    record.setValue("MiddleName", form.txtMName.text());
    record.setValue("LastName", form.txtLName.text());
    // A missing SSN is written as Null, whereas an empty birth date or gender is not written at
    // all.
    record.setValue("SSN", common::statesSsn(form.GetSSN()) ? Variant(form.GetSSN()) : Null());
    if (!form.GetDOB().empty())
        record.setValue("DateOfBirth", form.GetDOB());
    if (!ids.gender.empty())
        record.setValue("GenderID", ids.gender);
    record.setValue("Enabled", std::int16_t{1});
    record.setValue("UserDeactivated", std::int16_t{0});
}

/// A refused session raises no error by itself, and must not pass for success where the result is of no other use.
void requireAccepted(const Variant& result)
{
    if (result.typeName() == "QPXXMLAuthReturn")
        throw Error(ErrorCode::TypeMismatch);
}

void save(const EntryForm& form, const Identifiers& ids, const common::CallObject& server)
{
    // The empty record supplies the columns; fill then adds the one row to be sent.
    const auto record = server.fetch(userClass, "GetData", nobody);
    fill(*record, form, ids);
    // The call takes its argument as in-out and may replace it, so it gets a pointer of its own.
    ObjectPtr sent = record;
    // A refusal here throws, so no user code is added for a user that was not accepted.
    requireAccepted(server.call(userClass, "SetData", inOut(sent)));
    requireAccepted(server.call(userClass, "AddNewUserCode", toString(ids.user)));
}

} // namespace

std::optional<Variant> addUser(EntryForm& form, const common::GenderList& genders, const common::CallObject& server)
{
    // The identifier is requested before any test, so an attempt that is refused later has asked
    // for one too.
    const Variant userId = server.call(userClass, "GetNextID", "UserID");
    const auto genderId = genders.chosenId();
    if (!genderId)
        return refuse("Gender is required for a new user.", form.CmbGender);
    if (form.txtUserID.text().empty())
        return refuse("Username is required for a new user.", form.txtUserID);

    Variant siteId = GetCurrentSiteID(server);
    // The answer is kept until the other tests are done, so a taken name is the last thing the
    // user hears about.
    const bool usernameTaken = DoesThisUsernameExist(server, siteId, form.txtUserID.text());
    for (forms::TextBox* name : {&form.txtFName, &form.txtLName}) {
        if (name->text().empty())
            return refuse("First and Last name are required for a new user.", *name);
    }

    if (isSsnTaken(server, siteId, form.GetSSN()))
        return refuse(common::duplicateSsnMessage, form.txtSSN);
    if (form.GetSSN().empty()) {
        if (!forms::askYesNo(common::missingSsnQuestion, libraryName)) {
            form.txtSSN.setFocus();
            return std::nullopt;
        }
        // The field may still hold blanks, which GetSSN trims away but the SSN check below would
        // refuse.
        form.txtSSN.setText("");
    }

    // The checks may rewrite the SSN and the birth date, so save must read the fields after them.
    if (!common::passChecks({&form.txtLName, &form.txtFName, &form.txtMName, &form.txtSSN, &form.txtDOB}))
        return std::nullopt;
    if (usernameTaken) {
        forms::showMessage("This username already exists. Please choose another username.", libraryName);
        common::returnTo(form.txtUserID);
        return std::nullopt;
    }

    save(form, {.user = userId, .site = siteId, .gender = *genderId}, server);
    return userId;
}

} // namespace qpx::usersearchui
