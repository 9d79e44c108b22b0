// The members and events that pages see, in the order and under the identifiers that pages rely on.

#include "platform/automation/describe.h"
#include "usersearchui/ctl_search.h"
#include "usersearchui/site_users.h"

namespace qpx::usersearchui {

// The table is built on the first call and then shared by every control of this class, so its
// entries take the control as self and hold no state of one instance. The get and let of a
// property carry the same identifier, as ActiveUser does with 0x68030009, and a new member needs
// one that is not yet in use. Writing ServerName goes through setServerName, which loads the
// gender list over XMLExecuteObject, so the object has to be set first; reading it just returns
// the stored text. AddedUser is filled before the event of that name is raised, so a handler can
// read it.
const TypeInfo& CtlSearch::type() const
{
    using Self = CtlSearch;

    // These adapters put the control's own server object in front of the page's arguments and wrap
    // the answer in a Variant. Standing inside a member function lets them reach the private
    // XMLExecuteObject. The site comes from the page, not from GetCurrentSiteID, and the entry
    // fields play no part. Here the site is a modifiable reference, unlike in ssnExists.
    static constexpr auto usernameExists = [](Self& self, Variant& siteId, const Variant& username) -> Variant {
        return DoesThisUsernameExist(self.XMLExecuteObject, siteId, toStringOrEmpty(username));
    };
    // The number is passed on as the page spells it. addUser goes further: through isSsnTaken it
    // also asks for the normal form when that differs, so the two can disagree about the same
    // digits.
    static constexpr auto ssnExists = [](Self& self, const Variant& siteId, const Variant& ssn) -> Variant {
        return DoesThisSSNExist(self.XMLExecuteObject, siteId, toStringOrEmpty(ssn));
    };

    // clang-format off
    static const auto info = describe<Self>("QPXUserSearchUI.CtlSearch", "{333C1436-8465-4430-BA84-CB57F4465C9A}")
        .method("GetUserCount", 0x6003000B, [](Self& self) -> Variant { return self.lUserCount; })
        .method("GetSelectedUser", 0x6003000C, &Self::GetSelectedUser)
        .let("ServerName", 0x6803000A, &Self::setServerName, {byRef("")})
        .get("ActiveUser", 0x68030009, &Self::ActiveUser)
        .let("ActiveUser", 0x68030009, &Self::ActiveUser, {byRef("")})
        .get("AddedUser", 0x68030008, &Self::addedUser_)
        .let("AddedUser", 0x68030008, &Self::addedUser_, {byRef("")})
        .get("ServerName", 0x6803000A, &Self::sServerName)
        .set("XMLExecuteObject", 0x68030007,
             [](Self& self, ObjectPtr exec) { self.XMLExecuteObject.object = std::move(exec); }, {byRef("")})
        .get("XMLExecuteObject", 0x68030007, [](Self& self) { return self.XMLExecuteObject.object; })
        .method("SearchUser", 0x6003000D, &Self::SearchUser)
        .method("AddNew", 0x6003000E, &Self::AddNew)
        .method("StartSearchUser", 0x6003000F, &Self::StartSearchUser)
        .get("Font", fontId, &Self::fontObject)
        .set("Font", fontId, &Self::changeFont)
        .get("FontSize", 0x68030006, &Self::FontSize)
        .let("FontSize", 0x68030006, &Self::changeFontSize)
        .get("ForeColor", 0x68030005, &Self::foreColor)
        .let("ForeColor", 0x68030005, &Self::changeForeColor)
        .get("BackColor", 0x68030004, &Self::backColor)
        .let("BackColor", 0x68030004, &Self::changeBackColor)
        .let("VisibleGrid", 0x68030003,
             [](Self& self, bool visible) { self.showGrid(self.users_.grdUser, visible, self.form_.txtUserID); },
             {byRef("")})
        .get("VisibleGrid", 0x68030003, &Self::VisibleGrid)
        .let("Height", 0x68030002, &Self::setHeight, {byRef("")})
        .get("Height", 0x68030002, &Self::height)
        .get("HeightToDisplayAll", 0x68030001, &Self::HeightToDisplayAll)
        .get("BorderStyle", 0x68030000, &Self::borderStyle)
        .let("BorderStyle", 0x68030000, &Self::changeBorderStyle)
        .method("LoadGenderList", 0x60030024, &Self::LoadGenderList)
        .method("DoesThisUsernameExist", 0x60030025, usernameExists, {"nSiteID", byRef("strUsername")})
        .method("DoesThisSSNExist", 0x60030026, ssnExists, {byRef("nSiteID"), byRef("strSSN")})
        .method("GetCurrentSiteID", 0x60030027, [](Self& self) { return GetCurrentSiteID(self.XMLExecuteObject); })
        .method("GetSSN", 0x60030029, [](Self& self) { return self.form_.GetSSN(); })
        .method("GetDOB", 0x6003002A, [](Self& self) { return self.form_.GetDOB(); })
        .event("AfterSearchUser", 1, &Self::AfterSearchUser)
        .event("SelectedUser", 2, &Self::SelectedUser)
        .event("AddedUser", 3, &Self::AddedUser)
        .event("EnableSelect", 4, &Self::EnableSelect)
        .event("DisableSelect", 5, &Self::DisableSelect)
        .event("AfterSearch", 6, &Self::AfterSearch, {"NumCount"});
    // clang-format on
    return info;
}

} // namespace qpx::usersearchui
