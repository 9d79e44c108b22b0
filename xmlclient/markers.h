#pragma once

#include "platform/automation/object.h"

// The two objects that stand where a value is missing.

namespace qpx::xmlclient {

/// An omitted argument.
class QPXNone : public Object {
public:
    static constexpr auto interfaceName = "_QPXNone";

    const TypeInfo& type() const override;
};

/// Goes by the class name alone, so a marker from another copy of the library counts too.
bool isNone(const Variant& value);

/// The result of a call whose login the server refused. It answers like an empty recordset.
class QPXXMLAuthReturn : public Object {
public:
    const TypeInfo& type() const override;
};

} // namespace qpx::xmlclient
