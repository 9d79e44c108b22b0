#include "platform/reportkit/script/script.h"

#include "platform/automation/text.h"
#include "platform/automation/type_info.h"
#include "platform/reportkit/script/expression.h"
#include "tests/support/automation.h"
#include "tests/support/manual_clock.h"

namespace qpx::reportkit::script {
namespace {

/// An object with whatever members a test gives it. Arguments are part of a member's name: "controls(0)".
class Thing : public Object {
public:
    using Members = std::map<std::string, Variant>;

    // Member names arrive in lower case, so keys have to be written that way, while the arguments
    // in brackets keep their case: "fields(A)". The key "" holds the value that the object stands
    // for when it is used as a plain value.
    explicit Thing(Members initial) : members(std::move(initial)) {}

    const TypeInfo& type() const override
    {
        static const TypeInfo info("Thing");
        return info;
    }

    Variant invoke(std::string_view name, Access access, Arguments arguments) override
    {
        // A write takes the last argument as the value and stores it under the bare name, creating
        // the member if it is missing.
        if (access == Access::Write)
            return members[std::string(name)] = arguments.back().value();
        std::vector<std::string> texts;
        for (const Argument& argument : arguments)
            texts.push_back(toString(argument.value()));
        // Stores the second argument under the first, both as text. A date passed here is thus
        // kept in its written form. Fewer than two arguments throw from at().
        if (name == "replacefield")
            return members[texts.at(0)] = texts.at(1);
        // Without arguments the bare name is looked up, otherwise the arguments follow in
        // brackets: controls with 0 becomes "controls(0)".
        const auto found = members.find(std::string(name) + (texts.empty() ? "" : "(" + text::join(texts, ",") + ")"));
        if (found == members.end())
            throw Error(ErrorCode::MemberNotFound);
        return found->second;
    }

    Members members;
};

std::shared_ptr<Thing> thing(Thing::Members members = {})
{
    return std::make_shared<Thing>(std::move(members));
}

// Looks names up in lower case, so the keys given here must be lower case too. An empty reader
// means that the name is unknown. Names and values are copied into the closures, so the map need
// not outlive the call, but an object in it stays shared and a test can change it later.
Environment naming(Thing::Members names)
{
    return {.find = [names](std::string_view name) -> Reader {
        const auto found = names.find(text::lower(name));
        return found == names.end() ? Reader() : [value = found->second] { return value; };
    }};
}

Environment withDetail(Thing::Members detail)
{
    return naming({{"rpt", thing({{"sections(detail)", thing(std::move(detail))}})}});
}

std::string repeated(const std::string& piece, int count)
{
    return text::join(std::vector(count, piece), "");
}

/// What the statements leave in `rpt.result`.
Variant resultOf(const std::string& statements)
{
    const auto report = thing();
    Script("sub Main\n" + statements + "\nend sub", "Detail", naming({{"rpt", report}})).run("Main");
    return report->members["result"];
}

TEST(Formula, EvaluatesOverTheRow)
{
    test::ManualClock clock({2024, 3, 15, 18, 0, 0});
    // Currency counts ten-thousandths: 125000 is 12.5, times 4 is 50, held as 500000, and divided
    // by 4 is the plain number 3.125. The field called "time" is there to clash with the function:
    // with brackets the function is meant, without them the field.
    const Environment row = naming({{"amount", Currency{125000}},
                                    {"unit count", thing({{"", 4}})},
                                    {"zero", 0},
                                    {"unknown", Null{}},
                                    {"name", "Zoë St. Clair, Jr."},
                                    {"time", "late"}});
    const std::pair<std::string, Variant> cases[] = {
        {"= [Amount] * [Unit Count]", Currency{500000}},
        {"= [Amount] / [Unit Count]", 3.125},
        {"= [Amount] / [Zero]", {}},
        {"= [Zero] / [Zero]", {}},
        {"= [Amount] - [Unknown]", {}},
        {"=cint(Unknown)", {}},
        {"=date()", Date::from({2024, 3, 15})},
        {"=Time()", Date{0.75}},
        {"=Time", "late"},
        {R"(=Replace(Replace(UCase(Name & Unknown), ".", ""), ",", ""))", "ZOË ST CLAIR JR"},
        {R"(=left(Name, 3) & """" & mid(Name, 5, 2) & right(Name, 1) & len(Name))", "Zoë\"St.18"},
        {"=2 + 3 * -4 - 10 \\ 3 mod 2 + .5", -10.5},
        {"=not 1 > 2 and (Unknown = 1 or true)", true},
        {R"(="0" = 0 and "" <> 0 and "a" < "b" and empty = 0)", true},
        {"=0" + repeated(" + 1", 100'000), 100'000},
    };
    // The formula is cut for the message, as one case is hundreds of thousands of characters long.
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(Expression(formula, row).evaluate(), value) << formula.substr(0, 80);
}

TEST(Formula, NamesItselfInAnError)
{
    const std::pair<std::string, std::string> cases[] = {
        {"= [Qty] * 2", "Formula \"= [Qty] * 2\": 'Qty' is not known"},
        {"= 1 2", "Expected the end but found '2'"},
        {"= [Qty", "no closing ']'"},
        {"=left(1)", "Wrong number of arguments for 'left'"},
        {"= \"a\" * 2", "Type mismatch"},
        {"=" + repeated("(", 100'000), "Nested too deeply"},
        {"=" + repeated("-", 100'000), "Nested too deeply"},
    };
    // Construction and evaluation both happen inside the lambda, so it does not matter which of
    // them finds the error. The environment is empty, which leaves every field name unknown.
    for (const auto& [formula, message] : cases)
        EXPECT_THAT(test::errorOf([&] { Expression(formula, {}).evaluate(); }).what(), testing::HasSubstr(message));
}

TEST(Script, DividesAsADatasetEquationDoes)
{
    const auto source =
        "sub OnBeforePrint\r\n"
        R"(rpt.sections("detail").controls("C").datafield = "")"
        "\r\n"
        R"(if rpt.sections("detail").controls("dcRptData").Recordset.Fields("B") = 0 then)"
        "\r\n"
        R"(rpt.sections("detail").controls("C").datavalue = 0 )"
        "\r\n else\r\n"
        R"(rpt.sections("detail").controls("C").datavalue = rpt.sections("detail").controls("dcRptData").Recordset.)"
        R"(Fields("A")  / rpt.sections("detail").controls("dcRptData").Recordset.Fields("B"))"
        "\r\nend if\r\nend sub";
    const auto divisor = thing();
    const auto field = thing({{"datafield", "= [A] / [B]"}});
    const auto rows = thing({{"fields(A)", thing({{"", 9}})}, {"fields(B)", divisor}});
    // The script reads the divisor object afresh on each run, so one script serves all the cases.
    Script script(source, "Detail",
                  withDetail({{"controls(C)", field}, {"controls(dcRptData)", thing({{"recordset", rows}})}}));

    // With A at 9, a divisor of 2 gives 4.5. A Currency zero equals 0 and takes the first branch,
    // which stores the literal as a 16-bit integer. Null = 0 is Null, which counts as false, so
    // the else branch divides by Null and stores Null.
    const std::pair<Variant, Variant> cases[] = {{2, 4.5}, {Currency{0}, std::int16_t{0}}, {Null{}, Null{}}};
    for (const auto& [value, quotient] : cases) {
        divisor->members[""] = value;
        script.run("OnBeforePrint");
        EXPECT_EQ(field->members["datavalue"], quotient);
    }
    EXPECT_EQ(field->members["datafield"], Variant(""));
}

TEST(Script, MergesALetter)
{
    test::ManualClock clock({2024, 3, 15, 18, 0, 0});
    const auto source = R"(sub OnFormat
rpt.sections("detail").controls("RichEdit1").replacefield  "Current Date", date() 
if isnull( rpt.sections("detail").controls("dcRptData").recordset.Fields("Name")) then
rpt.sections("detail").controls("RichEdit1").replacefield  "Name", ""
else 
rpt.sections("detail").controls("RichEdit1").replacefield  "Name", rpt.sections("detail").controls("dcRptData").recordset.Fields("Name")
end if 
end sub
)";
    const auto name = thing({{"", "Ada"}});
    const auto letter = thing();
    const auto data = thing({{"recordset", thing({{"fields(Name)", name}})}});
    Script script(source, "Detail", withDetail({{"controls(RichEdit1)", letter}, {"controls(dcRptData)", data}}));

    script.run("OnFormat");
    EXPECT_EQ(letter->members, (Thing::Members{{"Current Date", "3/15/2024"}, {"Name", "Ada"}}));
    // The second run takes the other branch: a Null name has to be replaced by an empty text and
    // not left at the "Ada" of the first run.
    name->members[""] = Null{};
    script.run("OnFormat");
    EXPECT_EQ(letter->members["Name"], Variant(""));
}

TEST(Script, ShrinksTheShapesOfALetterhead)
{
    // The tag is set before the height is cleared, so it can keep the old 500. The loop runs from
    // 0 to count - 1 and relies on the bounds being inclusive.
    const auto source = R"(Sub OnReportStart
	for i = 0 to  rpt.sections("detail").controls.count - 1
		if left(rpt.sections("detail").controls(i).name, 5) = "Shape" then
			rpt.sections("detail").controls(i).tag = rpt.sections("detail").controls(i).height
			rpt.sections("detail").controls(i).height = 0
		end if
	next
End Sub
Sub OnFormat

End Sub
)";
    const auto body = thing({{"name", "reBody"}, {"height", 1080}});
    const auto shape = thing({{"name", "Shape1"}, {"height", 500}});
    Script script(source, "the report",
                  withDetail({{"controls", thing({{"count", 2}})}, {"controls(0)", body}, {"controls(1)", shape}}));

    EXPECT_TRUE(script.handles("onreportstart"));
    // An empty sub counts as not handled, and running a name that the script does not have, as
    // below, does nothing.
    EXPECT_FALSE(script.handles("OnFormat"));
    script.run("OnBeforePrint");
    script.run("OnReportStart");
    EXPECT_EQ(body->members["height"], Variant(1080));
    EXPECT_EQ(shape->members, (Thing::Members{{"name", "Shape1"}, {"height", std::int16_t{0}}, {"tag", 500}}));
}

TEST(Script, FollowsItsStatements)
{
    // In "9 to 1 step -4" the loop sees 9, 5 and 1. A loop variable keeps its value after exit
    // for. On a one-line if, all statements up to else belong to the first branch and all after it
    // to the second: 3 + 1 = 4. Brackets after a space belong to the first argument alone, not to
    // the call. The last case closes Main itself and leaves Other to the wrapper's "end sub"; each
    // sub has its own x, hence "21".
    const std::pair<std::string, std::string> cases[] = {
        {"for i = 9 to 1 step -4 : s = s & i : next : rpt.result = s", "951"},
        {"for i = 0 to -1\nrpt.result = 1\nnext", ""},
        {"for i = 1 to 9\nif i = 3 then exit for\nnext\nrpt.result = i", "3"},
        {"for i = 1 to 9\nrpt.result = i\nexit sub\nnext\nrpt.result = 0", "1"},
        {"if null then\nx = 1\nelseif 2 then\nx = 2\nelse\nx = 3\nend if\nrpt.result = x", "2"},
        {"if false then x = 1 : x = 2 else x = 3 : x = x + 1\nrpt.result = x", "4"},
        {"dim r ' the report\nset r = rpt\nr.result = 1 + _\n 2", "3"},
        {"call rpt.replacefield(\"result\", 7)", "7"},
        {"rpt.replacefield (\"res\" & \"ult\"), -7", "-7"},
        {"x = 1 : Other : rpt.result = rpt.result & x\nend sub\nsub Other()\nx = 2 : rpt.result = x", "21"},
    };
    for (const auto& [statements, result] : cases)
        EXPECT_EQ(toString(resultOf(statements)), result) << statements;
}

TEST(Script, KeepsOnlyItsOuterVariablesBetweenCalls)
{
    const auto report = thing();
    // "total" is declared outside the sub and reaches 2 on the second run, while "own" starts
    // empty each time and is 1 again, so the joined text is "21".
    Script script("dim total\nsub Row\ntotal = total + 1 : own = own + 1\nrpt.result = total & own\nend sub", "Detail",
                  naming({{"rpt", report}}));
    script.run("Row");
    script.run("Row");
    EXPECT_EQ(report->members["result"], Variant("21"));
}

TEST(Script, StopsWithTheSectionAndLineOfAFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {"x = 1\r\ny = x / 0", "Script of Detail, line 3: Division by zero"},
        {"if false then\nelseif rpt.missing then\nend if", "line 3: Object doesn't support"},
        {"x = 1\nx.y = 2", "line 3: Object required"},
        {"x = \"open", "line 2: A string has no closing quote"},
        {"if true then\nx = 1", "line 4: Expected 'if' but found 'sub'"},
        {"exit for", "line 2: Expected 'sub'"},
        {"rpt = 1", "line 2: 'rpt' cannot be assigned to"},
        {"Missing", "line 2: There is no sub called 'Missing'"},
        {"set f = CreateObject(\"Scripting.FileSystemObject\")", "line 2: 'CreateObject' is not known"},
        {"for i = 1 to 2 step 0\nnext", "line 2: Stopped because it does not come to an end"},
        {"Main", "line 2: Subs call each other too deeply"},
        {"s = \"x\"\nfor i = 1 to 99\ns = s & s\nnext", "line 4: A text has grown too long"},
        {"s = \"xx\"\nfor i = 1 to 9\ns = replace(s, \"x\", s)\nnext", "line 4: A text has grown too long"},
        {repeated("if true then ", 100'000), "line 2: Nested too deeply"},
    };
    for (const auto& [statements, message] : cases)
        EXPECT_THAT(test::errorOf([&] { resultOf(statements); }).what(), testing::HasSubstr(message));
}

TEST(Script, UsesOnlyTheMembersThatItIsAllowed)
{
    const auto report = thing();
    Environment environment = naming({{"rpt", report}});
    // Receives the member in lower case, so "SRC" in the script is still matched by "src".
    environment.allows = [](const Object&, std::string_view member, Access) { return member != "src"; };
    Script script("sub Main\nrpt.Tag = \"t\"\nrpt.SRC = \"http://elsewhere/\"\nend sub", "Detail", environment);

    EXPECT_ERROR(ErrorCode::PermissionDenied, script.run("Main"));
    // The write before the refused one stays, and the refused value never reaches the object.
    EXPECT_EQ(report->members, (Thing::Members{{"tag", "t"}}));
}

} // namespace
} // namespace qpx::reportkit::script
