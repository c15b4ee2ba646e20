/*
 * Writes timestamped JSON objects to a file, one per line, and escapes text for them; until Open
 * succeeds, Write returns without doing anything.
 */
#include "SimLog.h"

#include <windows.h>

namespace sim {

SimLog::~SimLog() {
  if (file_) std::fclose(file_);
}

bool SimLog::Open(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "w");
  startTick_ = GetTickCount();
  return file_ != nullptr;
}

void SimLog::Write(const std::string& event, const std::string& fields) {
  if (!file_) return;
  const unsigned long t = GetTickCount() - startTick_;
  // fields goes in as it stands, so callers must pass text values through JsonString themselves.
  std::fprintf(file_, "{\"t\":%lu,\"event\":%s%s%s}\n", t, JsonString(event).c_str(),
               fields.empty() ? "" : ",", fields.c_str());
  std::fflush(file_);
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace sim
