#pragma once

#include "platform/automation/collection.h"
#include "platform/xml/document.h"

namespace qpx::xmlclient {

class ValueReader;
struct Reply;

/// One call or one reply in memory, and the way between it and its XML document.
class XMLDataClient : public Object {
public:
    const TypeInfo& type() const override;

    std::shared_ptr<Collection> Parameters = std::make_shared<Collection>();
    /// The document last built, or the reply whose reading failed.
    xml::DocumentPtr Document;
    std::string ClassName;
    std::string MethodName;
    Variant ReturnValue;

    /// Builds a new document: the error document after InsertError, else the call document.
    xml::DocumentPtr QPXXMLDOM();
    /// Reads a reply, and raises the error that it carries. Its parameters are added to those already there.
    void setQPXXMLDOM(const xml::DocumentPtr& reply);
    /// The same for a reply whose recordsets were streamed.
    void read(const Reply& reply);

    bool FailedAuthenticate() const { return redirectPath_.has_value(); }
    std::string RedirectPath() const { return redirectPath_.value_or(""); }

    /// Empty when there are no parameters.
    Variant ParameterArray() const;
    /// Anything but an array of one dimension changes nothing.
    void setParameterArray(const Variant& values);

    void InsertError(std::int32_t number, const std::string& source, const std::string& description);

private:
    void writeCall(xml::Element& root) const;
    void readElement(const xml::Element& element, ValueReader& values);

    std::optional<Error> error_;
    std::optional<std::string> redirectPath_;
};

} // namespace qpx::xmlclient
