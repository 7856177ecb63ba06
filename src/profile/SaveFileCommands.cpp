/*
 * Turns save files into JSON and back, and tests whether they load. Dump and Check share
 * ReadRecord, which has already written the reason to err when it returns nothing, so they just
 * return 1. Write goes the other way, from JSON through RecordJson and PlayerDataSerializer to
 * AtomicFile.
 */
#include "profile/SaveFileCommands.h"

#include <iostream>
#include <iterator>

#include "engine/platform/AtomicFile.h"
#include "profile/PlayerDataSerializer.h"
#include "profile/RecordJson.h"

namespace stel {
namespace {

// The record in the file, or nothing with the reason written to err.
std::optional<PlayerDataSerializeable> ReadRecord(const std::string& path, std::ostream& err) {
    const std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) {
        err << "stelmark-save: cannot read " << path << "\n";
        return std::nullopt;
    }
    PlayerDataReadResult read =
        PlayerDataSerializer::Deserialize({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    if (!read.record) err << "stelmark-save: " << path << " is not a profile: " << read.error << "\n";
    return std::move(read.record);
}

}  // namespace

int SaveFileCommands::Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    const std::optional<PlayerDataSerializeable> record = ReadRecord(path, err);
    if (!record) return 1;
    // Names are the player's own bytes: invalid UTF-8 is shown replaced rather than refused.
    out << RecordJson::ToJson(*record).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

int SaveFileCommands::Write(const std::string& path, std::istream& in, std::ostream& err) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With exceptions switched off, parse reports bad text as a discarded value, tested next,
    // instead of throwing.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        err << "stelmark-save: standard input is not valid JSON\n";
        return 1;
    }
    // Whatever FromJson has put in the record before it meets a problem is dropped with the
    // return.
    PlayerDataSerializeable record;
    if (const auto problem = RecordJson::FromJson(json, record)) {
        err << "stelmark-save: " << *problem << "\n";
        return 1;
    }
    const std::vector<uint8_t> bytes = PlayerDataSerializer::Serialize(record);
    // The target file is first touched here, after the text has parsed and fitted the record, so
    // the earlier failures leave an existing save as it was.
    if (const auto failure =
            AtomicFile::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        err << "stelmark-save: " << *failure << "\n";
        return 1;
    }
    return 0;
}

int SaveFileCommands::Check(const std::string& path, std::ostream& out, std::ostream& err) {
    // The test is a full deserialization; the counts reported come from the record it built.
    const std::optional<PlayerDataSerializeable> record = ReadRecord(path, err);
    if (!record) return 1;
    out << path << ": loads, " << record->PlayersList.size() << " weapons, "
        << record->envioronmentList.size() << " environments\n";
    return 0;
}

}  // namespace stel
