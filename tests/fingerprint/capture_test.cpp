#include "fingerprint/capture_window.h"
#include "tests/fingerprint/simulated_reader.h"
#include "tests/support/forms.h"

namespace qpx::fingerprint {
namespace {

using reader::Purpose;
using ::testing::Contains;
using ::testing::ElementsAre;

class Capture : public WithSimulatedReader, public CaptureView {
protected:
    Capture() { service.InitService(*this); }
    ~Capture() override { service.ClearImage(); }

    void OnCaptureEvent(CaptureEvent code, const Variant& text, const Variant& value) override
    {
        if (code == CaptureEvent::Report)
            reports.push_back(toString(value));
        else if (text.isString())
            texts.push_back(toString(text));
    }

    void showFingerprint(forms::PicturePtr picture, forms::PictureFit) override
    {
        picturesShown += picture != nullptr;
        shown = std::move(picture);
    }

    std::optional<Bytes> verify(std::int32_t size = 4096) { return service.GetModel(Purpose::Verification, size); }

    std::vector<std::string> reports;
    std::vector<std::string> texts;
    forms::PicturePtr shown;
    int picturesShown = 0;
};

TEST_F(Capture, ReportsEachFailureOnceAndGivesNoModel)
{
    const struct {
        const char* function;
        FpResult code;
        const char* report;
    } cases[] = {
        {"FpOpenSource", 101,
         "Error (Unable to open UMatch device). Code: 101. Bad source device or device version. Unable to open UMatch device"},
        {"FpOpenSource", 0,
         "Error (Unable to open UMatch device). Code: 1. General error. Unable to open UMatch device"},
        {"FpOpenEngine", 200,
         "Error (Unable to open \"Biolink\" engine). Code: 200. Math engine not found. Unable to open \"Biolink\" engine"},
        {"FpOpenEngine", 0,
         "Error (Unable to open \"Biolink\" engine). Code: 1. General error. Unable to open \"Biolink\" engine"},
        {"FpCreateCompatibleImage", -1, "Error (). Code: -1. Error occurred. Unable to create compatible image"},
        {"FpCreateCompatibleImage", 0, "Error (). Code: 1. General error. Unable to create compatible image"},
        {"FpGetFingerPrint", 104, "Error (). Code: 104. Operation timeout occurred. Unable to get fingerprint"},
        {"FpCopyImage", 3, "Error (). Code: 3. One or more parameters are invalid. Copy image"},
        {"FpBuildModel", 204, "Error (). Code: 204. Fingerprint image quality is less than required. Cannot get model"},
        {"FpBuildModel", 0, "Error (). Code: 1. General error. Cannot get model"},
        {"FpModelToStream", 203, "Error (Cannot get model). Code: 203. Internal math engine error. OK"},
        {"FpModelToStream", 0, "Error (Cannot get model). Code: 1. General error. OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        fail(c.function, c.code);
        EXPECT_EQ(verify(), std::nullopt);
        EXPECT_THAT(std::exchange(reports, {}), ElementsAre(c.report));
        service.ClearImage();
        expectNothingOpen();
    }
}

TEST_F(Capture, NeedsADeviceAndPrefersTheSecond)
{
    simulation->put("Devices", "");
    CaptureService fresh;
    fresh.InitService(*this);
    EXPECT_FALSE(fresh.BuildModel(Purpose::Enrolment));

    simulation->put("Devices", "BLUSB,UMatch");
    fresh.InitService(*this);
    simulation->put("Devices", "UMatch");
    EXPECT_FALSE(fresh.CaptureImage(0, Purpose::Verification));

    EXPECT_THAT(
        reports,
        ElementsAre(
            "Error (There are no compatible device. Please attach the fingeprint device). Code: 100. Some data source components were not found. ",
            "Error (). Code: 100. Some data source components were not found. Unable to open BLUSB device"));
}

TEST_F(Capture, TakesOnlyAStreamThatFits)
{
    const struct {
        std::int32_t length, size;
        bool taken;
    } cases[] = {{4095, 4096, true},  {4096, 4096, true}, {1000, 999, false},
                 {4097, 5000, false}, {-1, 4096, false},  {1, 0, false}};
    for (const auto& c : cases) {
        simulation->put("ModelLength", c.length);
        EXPECT_EQ(std::ssize(verify(c.size).value_or(Bytes())), c.taken ? c.length : 0) << c.length;
    }
    EXPECT_THAT(reports, ElementsAre("Buffer too small, need more than 1000 bytes",
                                     "Buffer too small, need more than 4097 bytes",
                                     "Error (Cannot get model). Code: 1. General error. OK",
                                     "Error (No buffer size was set). Code: 1. General error. OK"));
}

TEST_F(Capture, DrawsLiveOnlyWhenAskedAndNeverAnImageOfAbsurdSize)
{
    EXPECT_TRUE(service.CaptureImage(0, Purpose::Verification));
    EXPECT_THAT(texts, Contains("Take off data received 30% ...Wait..."));
    EXPECT_EQ(std::exchange(picturesShown, 0), 1);
    EXPECT_EQ(shown->pixelWidth(), 210);

    EXPECT_FALSE(service.SetOption(Option::LiveImage, true));
    EXPECT_TRUE(service.CaptureImage(0, Purpose::Verification));
    EXPECT_GT(std::exchange(picturesShown, 0), 10);

    for (const std::int32_t width : {-1, 2'000'000'000}) {
        simulation->put("ClaimedWidth", width);
        EXPECT_TRUE(service.CaptureImage(0, Purpose::Verification));
        EXPECT_EQ(picturesShown, 0);
    }
    EXPECT_TRUE(service.ClearImage());
    EXPECT_FALSE(service.ClearImage());
}

TEST_F(Capture, ShowsMessageBoxesOnlyWhenAsked)
{
    test::Stage stage;
    service.ReportResult(6, "Unseen");
    service.SetOption(Option::ShowErrors, true);
    service.SetOption(Option::ShowInfo, true);
    service.ReportResult(6, "Late");
    service.ReportResult(0, "Note");
    service.ReportResult(0, "");
    EXPECT_THAT(
        stage.takeMessages(),
        ElementsAre("Late\r\n\r\nCode: 6\r\n\r\nUser did not respond within specified time interval\r\n", "Note"));
}

TEST(CaptureWindow, FollowsTheNotifications)
{
    using Runs = std::vector<forms::TextRun>;
    const struct {
        CaptureEvent code;
        Variant value;
        Runs prompt;
        double bar;
    } steps[] = {
        {CaptureEvent::Receiving, 37.5, {{"Scanning..."}}, 37.5},
        {CaptureEvent::Receiving, 250, {{"Scanning..."}}, 37.5},
        {CaptureEvent::RemoveFinger,
         0,
         {{"Remove your finger from the BioLink scan window.", false, forms::Color::Red}},
         37.5},
        {CaptureEvent::Receiving, 100, {}, 100},
        {CaptureEvent::PlaceFinger, 0, {{"Place your finger "}, {"firmly", true}, {" on the BioLink scan window."}}, 0},
        {CaptureEvent::Report, "the report", {{"the report"}}, 0},
        {CaptureEvent::Asleep, 0, {{"the report"}}, 0},
        {CaptureEvent::Scanning, 0, {{"the text"}}, 100},
    };
    CaptureService service;
    const auto window = std::make_shared<frmMain>(service);
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.code));
        window->OnCaptureEvent(step.code, "the text", step.value);
        EXPECT_EQ(window->StatusBar2.runs(), step.prompt);
        EXPECT_EQ(window->Bar.value(), step.bar);
    }
}

} // namespace
} // namespace qpx::fingerprint
