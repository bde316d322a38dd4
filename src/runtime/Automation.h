// Automation (COM) objects of the application runtime: created from a
// ProgID, called by name with one text argument, released. Nothing here
// reports a failure: a call on an object that could not be created does
// nothing.
#pragma once

#include "platform/WinCom.h"
#include "runtime/Text.h"

using AutomationObject = win::IDispatch*;

// nullptr when the class is unknown or the object cannot be created or run.
AutomationObject CreateAutomationObject(const Text& progId);

// Binds the name and calls that method with the text, converted from GBK to
// the wide text COM takes.
void InvokeAutomationMethod(AutomationObject object, const Text& name, const Text& argument);

void ReleaseAutomationObject(AutomationObject object);
