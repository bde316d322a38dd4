// The fatal error report: shows what went wrong and ends the process with
// exit code -1, without running the shutdown routine.
#pragma once

#include "runtime/Text.h"

// "运行时出错!" + CRLF CRLF, then "错误代码：" + code + CRLF CRLF when the code
// is not 0, then "错误信息：" + text + CRLF when the text is not empty.
Text ComposeFatalErrorMessage(int code, const Text& text);

[[noreturn]] void ReportFatalError(int code, const Text& text);

// The one slot for the routine that runs at the orderly end of the program.
using ShutdownRoutine = void (*)();

void RegisterShutdownRoutine(ShutdownRoutine routine);
// Runs the registered routine once and empties the slot.
void RunShutdownRoutine();
// Empties the slot without running the routine (the fatal error report).
void ClearShutdownRoutine();
