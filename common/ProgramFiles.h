// Small text files in the program's folder (PathBesideProgram).
#pragma once

#include <string>

// Appends the text and a newline; false when the file cannot be opened.
bool AppendLineToFile(const char* fileName, const char* text);

// Line n (counted from 1) without its line end; empty when the file cannot be
// opened or has fewer than n lines.
std::string ReadFileLine(const char* fileName, int n);

// As ReadFileLine, but only when the line contains text (case-sensitive).
std::string ReadFileLineIfContains(const char* fileName, int n, const char* text);
