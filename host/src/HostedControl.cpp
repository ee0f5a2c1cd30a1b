#include <ControlHost/HostedControl.h>

namespace ControlHost {

// Out of line so the class's type information lives in this library only.
HostedControl::~HostedControl() = default;

}  // namespace ControlHost
