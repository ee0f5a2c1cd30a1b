#include <PavoraCore/VbError.h>

// Out of line on purpose: the one key function that anchors the type
// information of VbError in this library.
VbError::~VbError() = default;
