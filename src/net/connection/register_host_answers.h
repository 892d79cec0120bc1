#pragma once

/// Has `NNetworkLogin` and `CAppVersion` take the host's answers (platform/host_answers.h). The app calls this at
/// start-up, before the host can answer; safe to run again.
void registerHostAnswers();
