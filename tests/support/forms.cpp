#include "tests/support/forms.h"

namespace qpx::test {

Stage::Stage()
    : window_(std::make_shared<forms::Window>("Stage", forms::Size{18000, 12000})),
      earlierHandler_(forms::setDialogHandler([this](const forms::Dialog& dialog) { return answer(dialog); }))
{
    window_->show();
}

Stage::~Stage()
{
    window_.reset();
    forms::setDialogHandler(std::move(earlierHandler_));
}

void Stage::show(const std::shared_ptr<forms::Control>& control)
{
    const auto& shown = window_->controls();
    control->setTop(shown.empty() ? 0 : shown.back()->bounds().bottom());
    window_->setSize({std::max(window_->width(), control->bounds().right()),
                      std::max(window_->height(), control->bounds().bottom())});
    window_->insert(control);
}

std::vector<std::string> Stage::takeMessages()
{
    return std::exchange(messages_, {});
}

Variant Stage::answer(const forms::Dialog& dialog)
{
    dialogs.push_back(dialog);
    if (dialog.kind == forms::DialogKind::Message)
        messages_.push_back(dialog.text);
    if (dialog.kind == forms::DialogKind::Form) {
        if (onForm)
            onForm(dialog);
        return {};
    }
    if (answers.empty())
        return {};

    const Variant next = answers.front();
    answers.pop_front();
    return next;
}

} // namespace qpx::test
