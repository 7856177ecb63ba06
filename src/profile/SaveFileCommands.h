#pragma once

#include <iosfwd>
#include <string>

namespace stel {

// What the stelmark-save tool does with a save file. Each command returns the process exit status
// and writes its result to out, or one line saying what went wrong to err.
class SaveFileCommands {
public:
    // The record in the file as JSON, member names as keys, in member order.
    static int Dump(const std::string& path, std::ostream& out, std::ostream& err);
    // A save file from such JSON, written atomically; nothing is written when the JSON does not fit.
    static int Write(const std::string& path, std::istream& in, std::ostream& err);
    // 0 when the game would load the file, else 1 with the reason.
    static int Check(const std::string& path, std::ostream& out, std::ostream& err);
};

}  // namespace stel
