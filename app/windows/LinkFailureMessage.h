#pragma once
// A contact link that the desktop cannot open (no browser or mail program is
// installed) tells the user which address it could not open, in a message
// over the window, instead of a line on standard error that nobody sees.

#include <Vistel/LinkPlatform.h>

class QWidget;

class LinkFailureMessage {
public:
    // From now on, a failed launch of any link label shows its message over
    // `window`. The launch itself stays the one installed before (the
    // desktop's own when none was).
    explicit LinkFailureMessage(QWidget* window);
    // Puts the launch installed before back.
    ~LinkFailureMessage();

    LinkFailureMessage(const LinkFailureMessage&) = delete;
    LinkFailureMessage& operator=(const LinkFailureMessage&) = delete;

private:
    VistelPlatform::Launcher previous_;
};
