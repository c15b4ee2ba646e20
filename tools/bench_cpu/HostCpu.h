// The CPU time of a process as the host counts it, read from outside through
// the Unix root (Z:\proc): under Wine a program is a host process, and its
// own figures for itself are not usable (Wine serves Z:\proc\self from the
// wineserver's side).
#pragma once

#include <string>

// The host process id of the running program whose command line begins
// with this Windows path of its exe (case-insensitive; as a Unix path too);
// 0 when none or more than one does.
int HostProcessOf(const std::string& exePath);

// User plus system time of the host process so far, in seconds; negative
// when it cannot be read.
double HostCpuSeconds(int pid);
