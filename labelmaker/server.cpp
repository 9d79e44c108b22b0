/*
 * Runs stored procedures through one late-bound method, each with its parameters packed into a
 * Variant array, on the object that CreateXMLClient puts in callObject.
 */
#include "labelmaker/server.h"

#include "common/call_object.h"
#include "platform/automation/classes.h"

namespace qpx::labelmaker {
namespace {

common::CallObject callObject;

data::RecordsetPtr runProcedure(const char* name, Variant parameters)
{
    // The procedure receives a reference to this function's own copy, so whatever it assigns to
    // the parameters is dropped on return.
    const Variant result =
        callObject.call("QPXDataAccess.IDataAccess", "StoredProcExecuteReturningRS", name, "user", inOut(parameters));
    return result.isEmpty() || result.isNull() ? nullptr : fromVariant<data::RecordsetPtr>(result);
}

} // namespace

void CreateXMLClient(const ObjectPtr& document)
{
    const auto exec = callObject.object = createObject("QPXXMLClient.QPXExecute");
    exec->put("Document", document);
    exec->put("XMLRequest", createObject("Microsoft.XMLHTTP"));
}

data::RecordsetPtr GetLabelData(const Variant& request)
{
    // One element that holds the request whole, even if the request is itself an array.
    return runProcedure("spRPTCreateLabels", std::vector<Variant>(1, request));
}

void LogError(const std::string& message, const std::array<const char*, 3>& codes)
{
    runProcedure("AuditInsLogError",
                 std::vector<Variant>{codes[0], codes[1], codes[2], Null(), Null(), Null(), message});
}

} // namespace qpx::labelmaker
