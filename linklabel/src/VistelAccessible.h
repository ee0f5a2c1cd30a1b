#pragma once
// The link label as assistive tools see it: a link named by its caption,
// with a press action that does what a click does.
namespace VistelAccessibility {

// Installs the factory that gives every Vistel its link (once a process).
void InstallFactory();

}  // namespace VistelAccessibility
