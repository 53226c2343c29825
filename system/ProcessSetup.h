#pragma once

// Called once at start-up, before any file is written.
namespace ProcessSetup {

// Where the system can stop a process that writes past a file-size limit,
// ask for the write to fail instead, so that the meal log is cut back to
// whole lines and the failure is reported rather than the program vanishing.
void reportFileSizeLimitAsFailure();

}  // namespace ProcessSetup
