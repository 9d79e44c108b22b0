#pragma once

#include "reportdesigner/workspace.h"

// The fields of the form kinds: their look, and the rule and signature entries of the field list.

namespace qpx::reportdesigner {

/// Puts the field on one line, in the font of this kind of form.
void formatFormField(Field& field, Kind kind);

/// If the dropped field is a rule or signature entry, takes it out and sees to the real thing.
void replaceSpecialEntry(Workspace& workspace, const Placed& dropped);

/// The page's answer to `ShowRuleBuilder`: adds the rule's field where the entry was dropped. Returns Empty.
Variant addRuleField(Workspace& workspace, const Variant& iRuleID, const Variant& sRuleName, const Variant& sRuleType);

} // namespace qpx::reportdesigner
