#include "xmlclient/data_client.h"

#include "platform/automation/describe.h"
#include "xmlclient/markers.h"
#include "xmlclient/reply.h"
#include "xmlclient/values.h"
#include "xmlclient/wire.h"

namespace qpx::xmlclient {

const TypeInfo& XMLDataClient::type() const
{
    using Self = XMLDataClient;
    static const auto info =
        describe<Self>("QPXXMLClient.XMLDataClient", "{5EA6A062-6C07-4883-B639-DC56E5A410AB}")
            .get("Parameters", &Self::Parameters)
            .set("Parameters", &Self::Parameters)
            .get("Document", &Self::Document)
            .set("Document", &Self::Document)
            .get("RedirectPath", &Self::RedirectPath)
            .set("QPXXMLDOM", &Self::setQPXXMLDOM, {byRef("value")})
            .get("QPXXMLDOM", &Self::QPXXMLDOM)
            .get("FailedAuthenticate", &Self::FailedAuthenticate)
            .let("ClassName", &Self::ClassName, {byRef("value")})
            .get("ClassName", &Self::ClassName)
            .let("MethodName", &Self::MethodName, {byRef("value")})
            .get("MethodName", &Self::MethodName)
            .let("ReturnValue", [](Self& self, const Variant& value) { self.ReturnValue = plainValue(value); },
                 {byRef("value")})
            .get("ParameterArray", &Self::ParameterArray)
            .let("ParameterArray", &Self::setParameterArray, {byRef("value")})
            .method("InsertError", &Self::InsertError,
                    {byRef("ErrNumber"), byRef("ErrSource"), byRef("ErrDescription")})
            .method("InsertNone", [](Self&) { return std::make_shared<QPXNone>(); })
            .method("IsNone", [](Self&, const Variant& value) { return isNone(value); }, {byRef("value")})
            .method("SetReturnValue", [](Self& self, const Variant& value) { self.ReturnValue = value; },
                    {byRef("value")})
            .method("GetReturnValue", [](Self& self, Variant& value) { value = self.ReturnValue; }, {"value"});
    return info;
}

xml::DocumentPtr XMLDataClient::QPXXMLDOM()
{
    const auto document = Document = xml::Document::create();
    const auto root = document->appendElement(tag::root);
    if (error_)
        writeError(*root, *error_);
    else
        writeCall(*root);
    return document;
}

void XMLDataClient::writeCall(xml::Element& root) const
{
    if (!ClassName.empty())
        writeText(*root.appendElement(tag::className), ClassName, "The class name");
    if (!MethodName.empty())
        writeText(*root.appendElement(tag::methodName), MethodName, "The method name");
    // A copy, because an object's default value may come from a script that changes the collection.
    if (const std::vector<Variant> values = required(Parameters).items(); !values.empty()) {
        const auto list = root.appendElement(tag::parameters);
        // Counted from 1, as the call's arguments after the method name, and as the collection and the server count.
        for (std::size_t i = 0; i < values.size(); ++i)
            writeValue(*list->appendElement(tag::parameter), values[i], "Parameter " + std::to_string(i + 1));
    }
    if (!ReturnValue.isEmpty())
        writeValue(*root.appendElement(tag::returnValue), Variant(ReturnValue), "The return value");
}

void XMLDataClient::setQPXXMLDOM(const xml::DocumentPtr& reply)
{
    read({reply, nullptr});
}

void XMLDataClient::read(const Reply& reply)
{
    Document = reply.document;
    if (!reply.document)
        return;
    ValueReader values(reply.recordsets.get());
    for (const auto& element : replyRoot(*reply.document, dataClientSource)->childElements())
        readElement(*element, values);
    Document = nullptr;
}

void XMLDataClient::readElement(const xml::Element& element, ValueReader& values)
{
    const std::string_view name = element.baseName();
    if (name == tag::className) {
        ClassName = element.text();
    } else if (name == tag::methodName) {
        MethodName = element.text();
    } else if (name == tag::parameters) {
        for (const auto& parameter : element.childElements())
            required(Parameters).Add(values.read(*parameter));
    } else if (name == tag::returnValue) {
        ReturnValue = values.read(element);
    } else if (name == tag::error) {
        throw readError(element, "Server Error: ");
    } else if (name == tag::security) {
        if (auto path = localAttribute(element, "REDIRECT"))
            redirectPath_ = std::move(path);
    }
}

Variant XMLDataClient::ParameterArray() const
{
    const auto& values = required(Parameters).items();
    return values.empty() ? Variant() : Variant(values);
}

void XMLDataClient::setParameterArray(const Variant& values)
{
    if (!values.isArray() || values.array().rank() != 1)
        return;
    Parameters = std::make_shared<Collection>();
    for (std::size_t i = 0; i < values.array().size(); ++i)
        Parameters->Add(values.array().at(i));
}

void XMLDataClient::InsertError(std::int32_t number, const std::string& source, const std::string& description)
{
    error_.emplace(number, source, description);
}

} // namespace qpx::xmlclient
