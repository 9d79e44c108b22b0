#pragma once

#include "platform/forms/control.h"

namespace qpx::reportkit {

enum class ToolType : std::int32_t { FlatButton = 0, RaisedButton = 1 };

/// One position of the viewer's toolbar: a button, a box or a spacer.
class Tool {
public:
    explicit Tool(std::unique_ptr<forms::Peer> peer);
    ~Tool();

    void setTooltip(const std::string& text);
    /// It matters only to a button.
    void setType(ToolType type);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool Visible() const;
    void setVisible(bool visible);

    /// For the owner's use, to tell its tools apart.
    std::int32_t ID = 0;

private:
    std::unique_ptr<forms::Peer> peer_;
};

} // namespace qpx::reportkit
