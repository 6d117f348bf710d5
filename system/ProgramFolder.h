#pragma once

#include <string>

// The folder of the running executable, without a trailing separator: every data file is
// found there. Tests point it at a fixture folder with SetProgramFolder.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
