// An SQLite file layer for crash tests: it passes everything to the default one and ends the process at
// once (as a kill would) when the N-th write to a file is about to happen.
#pragma once

namespace testing_support {

/// Makes the killing layer SQLite's default for connections opened from now on. Once armed, the
/// `killAtWrite`-th write (1 = the first) ends the process with exit code 86 before it happens. With
/// `armFile`, the layer arms itself at the first write after that file appears.
void InstallKillingVfs(int killAtWrite, const char* armFile = nullptr);
/// Starts counting writes (connections opened before count too).
void ArmKillingVfs();
/// Writes counted since arming.
int KillingVfsWrites();

/// Exit code of a process ended by the killing layer.
inline constexpr int killedByVfsExitCode = 86;

} // namespace testing_support
