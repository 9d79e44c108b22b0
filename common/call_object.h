#pragma once

#include "platform/data/recordset.h"

namespace qpx::common {

/// The remote-call object that a page hands to a control. A call without one is the object-not-set error.
struct CallObject {
    ObjectPtr object;

    /// The arguments are as for Object::call.
    template <typename... Values>
    Variant call(std::string_view className, std::string_view methodName, Values&&... arguments) const
    {
        return required(object).call("QPXEXEC", className, methodName, std::forward<Values>(arguments)...);
    }

    /// A result that is no recordset, such as that of a refused session, is a type mismatch.
    template <typename... Values>
    data::RecordsetPtr fetch(std::string_view className, std::string_view methodName, Values&&... arguments) const
    {
        return objectAs<data::Recordset>(call(className, methodName, std::forward<Values>(arguments)...));
    }

    /// The rows of one of the server's lookup lists.
    data::RecordsetPtr lookUp(std::string_view list) const
    {
        return fetch("QPXLookupProject.QPXLookupServer", "GetAllRows", list);
    }
};

/// A field of the current row of anything that answers like a recordset.
inline Variant fieldValue(Object& rows, std::string_view field)
{
    return objectAs<Object>(rows.call("Fields", field))->call("Value");
}

/// The server marks a flag with the number 1.
inline bool isFlagged(const Variant& flag)
{
    return isNumeric(flag) && toDouble(flag) == 1;
}

} // namespace qpx::common
