/*
 * Keeps the tables of user ids, chat ids and rooms that the network threads share, under one
 * mutex, and asks the optional backend about those of other processes. A claim enters the local
 * table first and goes to the backend once the lock is released; a refusal there takes the local
 * entry out again. The searches read local_ and then the backend, while remote_, filled by
 * ReplaceRemote, feeds the lobby list and keeps generated names from clashing. Listeners run with
 * the mutex held, so a listener that calls back into the directory would deadlock.
 */
#include "server/RoomDirectory.h"

#include <algorithm>
#include <chrono>
#include <tuple>

namespace stel {
namespace {

// Wall clock time, not steady clock time, because FindOlderRandom compares it with creation times
// stamped by other processes.
uint64_t WallMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

bool RoomSummary::MatchesRandom(const PropertyTable& expected, uint8_t maxPlayers) const {
    // With 2 of 2 seats taken 2 >= 2 holds and the room is passed over; a room whose maxPlayers is
    // 0 never matches.
    if (!listing.open || !listing.visible || listing.playerCount >= listing.maxPlayers) return false;
    // Zero asks for no particular size. Otherwise the sizes must be equal: a search for 2 does not
    // settle for a room of 4.
    if (maxPlayers != 0 && maxPlayers != listing.maxPlayers) return false;
    // The room may have more properties than were asked for, and an empty table matches whatever
    // the room holds.
    return std::all_of(expected.begin(), expected.end(), [this](const auto& entry) {
        auto it = properties.find(entry.first);
        return it != properties.end() && it->second == entry.second;
    });
}

int RoomDirectory::AddThread(uint16_t redirectPort, ListingListener listener) {
    std::lock_guard lock(mutex_);
    redirectPorts_.push_back(redirectPort);
    listeners_.push_back(std::move(listener));
    // The index is the position in both vectors, 0 for the first thread. Nothing is removed from
    // them, so an index stays good for the directory's lifetime.
    return static_cast<int>(redirectPorts_.size()) - 1;
}

bool RoomDirectory::ClaimUser(const std::string& userId) {
    {
        std::lock_guard lock(mutex_);
        // The set settles a race between two threads of this process before the backend is asked.
        if (!users_.insert(userId).second) return false;
    }
    // Only Taken refuses. When the backend cannot answer, the local claim stands.
    if (!backend_ || backend_->ClaimUser(userId) != IDirectoryBackend::Claim::Taken) return true;
    std::lock_guard lock(mutex_);
    users_.erase(userId);
    return false;
}

// Does not check who holds the id, so only its holder may call this; RoomServer goes by the
// session's greeted flag.
void RoomDirectory::ReleaseUser(const std::string& userId) {
    {
        std::lock_guard lock(mutex_);
        users_.erase(userId);
    }
    if (backend_) backend_->ReleaseUser(userId);
}

// backend_ is read here and in the other methods without the mutex, so SetBackend has to be called
// before the threads start using the directory.
std::string RoomDirectory::UniqueUserId(SessionId session) const {
    return backend_ ? backend_->UniqueUserId(session) : "user-" + std::to_string(session);
}

std::vector<std::string> RoomDirectory::LocalUsers() const {
    std::lock_guard lock(mutex_);
    return {users_.begin(), users_.end()};
}

bool RoomDirectory::ClaimChatUser(const std::string& userId, SessionId session) {
    {
        std::lock_guard lock(mutex_);
        if (!chat_.Claim(userId, session)) return false;
    }
    if (!backend_ || backend_->ClaimChatUser(userId) != IDirectoryBackend::Claim::Taken) return true;
    std::lock_guard lock(mutex_);
    chat_.Release(userId, session);
    return false;
}

void RoomDirectory::ReleaseChatUser(const std::string& userId, SessionId session) {
    bool released = false;
    {
        std::lock_guard lock(mutex_);
        released = chat_.Release(userId, session);
    }
    // A call that released nothing here leaves the shared entry alone, as another connection may
    // be holding the id.
    if (released && backend_) backend_->ReleaseChatUser(userId);
}

std::optional<SessionId> RoomDirectory::FindChatUser(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    return chat_.Find(userId);
}

std::vector<std::string> RoomDirectory::LocalChatUsers() const {
    std::lock_guard lock(mutex_);
    return chat_.Users();
}

bool RoomDirectory::RelayPrivate(const std::string& target, const ChatPrivateMessageMsg& delivery) {
    return backend_ && backend_->RelayPrivate(target, delivery);
}

RoomDirectory::Claim RoomDirectory::ClaimRoom(std::string& name, int thread) {
    // Noted before the loop fills the name in: a chosen name that is in use is refused, a
    // generated one is tried again.
    bool named = !name.empty();
    {
        std::lock_guard lock(mutex_);
        if (local_.size() >= maxRooms_) return Claim::Full;
        // An empty name always enters the loop. Without a backend, if a player already chose
        // "Room-1", the first pass makes that name, finds it in local_, and the second pass makes
        // "Room-2".
        while (name.empty() || (!named && (local_.count(name) || remote_.count(name)))) {
            uint64_t serial = nextRoomSerial_++;
            name = backend_ ? backend_->UniqueName(serial) : "Room-" + std::to_string(serial);
        }
        // Whether another process holds it, the shared directory says below, not the list last seen.
        if (local_.count(name)) return Claim::Taken;
        // Entered before the backend is asked, so the name is already reserved against other
        // threads while the lock is released.
        Entry& entry = local_[name];
        entry.thread = thread;
        entry.summary.listing.name = name;
        entry.summary.createdMs = WallMilliseconds();
        entry.order = nextOrder_++;
    }
    // Names made here are unique across processes already; a chosen one must be claimed everywhere.
    if (!backend_ || !named) return Claim::Claimed;
    IDirectoryBackend::Claim shared = backend_->ClaimName(name, redirectPorts_[thread]);
    if (shared == IDirectoryBackend::Claim::Claimed) return Claim::Claimed;
    std::lock_guard lock(mutex_);
    local_.erase(name);
    // Unlike a user id, a chosen room name is not granted on local knowledge alone: with the
    // backend away the caller gets Unavailable.
    return shared == IDirectoryBackend::Claim::Taken ? Claim::Taken : Claim::Unavailable;
}

void RoomDirectory::Publish(int thread, const RoomSummary& room, const RoomInfo* lobbyUpdate) {
    {
        std::lock_guard lock(mutex_);
        auto it = local_.find(room.listing.name);
        // Only the thread that hosts the room may change its entry; a call for a room already
        // released does nothing.
        if (it == local_.end() || it->second.thread != thread) return;
        // The summary is replaced whole, so the time set by ClaimRoom is carried over. Without it
        // the oldest-first searches would lose their order.
        uint64_t created = it->second.summary.createdMs;
        it->second.summary = room;
        it->second.summary.createdMs = created;
        // A set, so several changes before the next TakeChangedRooms give one summary with the
        // latest state.
        changed_.insert(room.listing.name);
        if (lobbyUpdate) NotifyThreads(thread, *lobbyUpdate);
    }
    if (backend_) backend_->RoomsChanged();
}

void RoomDirectory::Release(int thread, const std::string& name, const RoomInfo* lobbyUpdate) {
    {
        std::lock_guard lock(mutex_);
        auto it = local_.find(name);
        if (it == local_.end() || it->second.thread != thread) return;
        local_.erase(it);
        if (lobbyUpdate) NotifyThreads(thread, *lobbyUpdate);
    }
    if (backend_) backend_->ReleaseName(name);
}

RoomLocation RoomDirectory::LocationOf(const std::string& name, const Entry& entry) const {
    // An empty host means this one; the port is that of the hosting thread.
    if (entry.thread >= 0) return RoomLocation{name, "", redirectPorts_[entry.thread], true, entry.thread};
    return RoomLocation{name, entry.summary.host, entry.summary.port, false, -1};
}

std::optional<RoomLocation> RoomDirectory::Find(const std::string& name) const {
    {
        std::lock_guard lock(mutex_);
        if (auto it = local_.find(name); it != local_.end()) return LocationOf(name, it->second);
    }
    // Other processes' rooms come and go: only the shared directory itself knows them for sure.
    if (!backend_) return std::nullopt;
    auto found = backend_->Lookup(name);
    if (!found) return std::nullopt;
    return RoomLocation{name, found->host, found->port, false};
}

std::optional<RoomLocation> RoomDirectory::FindRandom(const PropertyTable& expected, uint8_t maxPlayers,
                                                      int exceptThread, bool otherProcessesOnly) const {
    {
        std::lock_guard lock(mutex_);
        const Entry* best = nullptr;
        const std::string* bestName = nullptr;
        for (const auto& [name, entry] : local_) {
            if (entry.thread == exceptThread || otherProcessesOnly) continue;
            if (!entry.summary.MatchesRandom(expected, maxPlayers)) continue;
            // The map is walked by name, so among rooms of equal age the first name stays.
            if (best && best->summary.createdMs <= entry.summary.createdMs) continue;
            best = &entry;
            bestName = &name;
        }
        // Copied out under the lock, since both pointers lead into local_. A match in this process
        // wins even over an older one elsewhere.
        if (best) return LocationOf(*bestName, *best);
    }
    if (!backend_) return std::nullopt;
    auto found = backend_->LookupRandom(expected, maxPlayers);
    if (!found) return std::nullopt;
    return RoomLocation{found->listing.name, found->host, found->port, false};
}

std::optional<RoomLocation> RoomDirectory::FindOlderRandom(const PropertyTable& expected, uint8_t maxPlayers,
                                                           const std::string& own) const {
    // Time first, then name, gives one strict order. If "A" and "B" were both made at 1000, A is
    // before B but B is not before A, so only the member of B moves.
    auto before = [](uint64_t ms, const std::string& name, uint64_t thanMs, const std::string& than) {
        return std::tie(ms, name) < std::tie(thanMs, than);
    };
    std::optional<RoomLocation> best;
    uint64_t bestMs = 0;
    std::string bestName = own;
    {
        std::lock_guard lock(mutex_);
        auto mine = local_.find(own);
        if (mine == local_.end()) return std::nullopt;
        // The bar starts at the asker's own room and rises to each older match, so what remains at
        // the end is the oldest.
        bestMs = mine->second.summary.createdMs;
        for (const auto& [name, entry] : local_) {
            if (name == own || !entry.summary.MatchesRandom(expected, maxPlayers)) continue;
            if (!before(entry.summary.createdMs, name, bestMs, bestName)) continue;
            best = LocationOf(name, entry);
            bestMs = entry.summary.createdMs;
            bestName = name;
        }
    }
    // The shared directory names the oldest of the other processes' rooms that match.
    if (!backend_) return best;
    auto found = backend_->LookupRandom(expected, maxPlayers);
    // The other process's room has to beat the best one found here, not just the asker's own.
    if (found && before(found->createdMs, found->listing.name, bestMs, bestName))
        return RoomLocation{found->listing.name, found->host, found->port, false};
    return best;
}

std::vector<RoomInfo> RoomDirectory::Listing(size_t max) const {
    std::vector<const Entry*> visible;
    // Held to the end, because visible points into both maps.
    std::lock_guard lock(mutex_);
    for (const auto* rooms : {&local_, &remote_})
        for (const auto& [name, entry] : *rooms)
            if (entry.summary.listing.visible && entry.summary.listing.maxPlayers > 0)
                visible.push_back(&entry);
    // Rooms of equal age fall back on order, the sequence in which this process first recorded
    // them.
    std::sort(visible.begin(), visible.end(), [](const Entry* a, const Entry* b) {
        return std::tie(a->summary.createdMs, a->order) < std::tie(b->summary.createdMs, b->order);
    });
    std::vector<RoomInfo> list;
    for (const Entry* entry : visible) {
        if (list.size() == max) break;
        list.push_back(entry->summary.listing);
    }
    return list;
}

std::vector<RoomSummary> RoomDirectory::LocalRooms() const {
    std::lock_guard lock(mutex_);
    std::vector<RoomSummary> rooms;
    for (const auto& [name, entry] : local_)
        rooms.push_back(LocalSummary(name, entry));
    return rooms;
}

std::vector<RoomSummary> RoomDirectory::TakeChangedRooms() {
    std::lock_guard lock(mutex_);
    std::vector<RoomSummary> rooms;
    // A room released since its last change is still named here but no longer in local_, and is
    // skipped.
    for (const std::string& name : changed_)
        if (auto it = local_.find(name); it != local_.end()) rooms.push_back(LocalSummary(name, it->second));
    changed_.clear();
    return rooms;
}

RoomSummary RoomDirectory::LocalSummary(const std::string& name, const Entry& entry) const {
    RoomSummary room = entry.summary;
    room.listing.name = name;
    room.port = redirectPorts_[entry.thread];
    return room;
}

void RoomDirectory::ReplaceRemote(std::vector<RoomSummary> rooms) {
    std::lock_guard lock(mutex_);
    std::map<std::string, Entry> fresh;
    for (RoomSummary& room : rooms) {
        // A name this process hosts is its own, whatever a stale entry says.
        if (local_.count(room.listing.name)) continue;
        // A copy, because room is moved from below while the name is still needed.
        std::string name = room.listing.name;
        auto old = remote_.find(name);
        // True for a new room or a different listing; a change to other properties alone does not
        // disturb the lobbies.
        bool changed = old == remote_.end() || !(old->second.summary.listing == room.listing);
        Entry& entry = fresh[name];
        entry.summary = std::move(room);
        // A known room keeps its number, so refreshes do not shuffle the list.
        entry.order = old == remote_.end() ? nextOrder_++ : old->second.order;
        // No thread has the index -1, so every listener hears of it.
        if (changed && entry.summary.listing.visible) NotifyThreads(-1, entry.summary.listing);
    }
    for (const auto& [name, entry] : remote_)
        if (!fresh.count(name) && entry.summary.listing.visible) {
            // A visible room missing from the new set is announced once more, marked as removed,
            // so that lobbies can take it off.
            RoomInfo gone = entry.summary.listing;
            gone.removed = true;
            NotifyThreads(-1, gone);
        }
    remote_ = std::move(fresh);
}

size_t RoomDirectory::LocalRoomCount() const {
    std::lock_guard lock(mutex_);
    return local_.size();
}

void RoomDirectory::NotifyThreads(int exceptThread, const RoomInfo& info) const {
    // The caller holds the mutex. Empty listeners are skipped: a RoomServer with a directory of
    // its own registers one.
    for (size_t t = 0; t < listeners_.size(); ++t)
        if (static_cast<int>(t) != exceptThread && listeners_[t]) listeners_[t](info);
}

}  // namespace stel
