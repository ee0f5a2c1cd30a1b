#pragma once
// Replaces the link launcher and the pointer position for one test and puts
// the desktop's own back afterwards, so that no test starts a browser.
#include <Vistel/LinkPlatform.h>

#include <QStringList>

struct LinkPlatformFake {
    QStringList launched;      // every target the control asked to open
    bool launchResult = true;  // what the fake desktop answers
    QPoint pointer{-10000, -10000};

    LinkPlatformFake() {
        VistelPlatform::SetLauncher([this](const QString& target) {
            launched << target;
            return launchResult;
        });
        VistelPlatform::SetPointerPosition([this] { return pointer; });
    }
    ~LinkPlatformFake() {
        VistelPlatform::SetLauncher({});
        VistelPlatform::SetPointerPosition({});
    }
    LinkPlatformFake(const LinkPlatformFake&) = delete;
    LinkPlatformFake& operator=(const LinkPlatformFake&) = delete;
};
