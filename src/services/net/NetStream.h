#pragma once
// One serialisation of an object's state stream: the owner writes values in order, the others read
// them back in the same order.
#include <cstddef>

#include "services/net/NetConvert.h"
#include "services/net/NetValue.h"

namespace stel {

class NetStream {
public:
    static NetStream ForWriting() { return NetStream(true, {}); }
    static NetStream ForReading(NetArgs values) { return NetStream(false, std::move(values)); }

    bool isWriting() const { return writing_; }

    void SendNext(const NetValue& value) { values_.push_back(value); }
    void SendNext(const Vector3& v) { values_.push_back(ToNet(v)); }
    void SendNext(const Quaternion& q) { values_.push_back(ToNet(q)); }
    // The next value as T; T{} when the stream has run out or the type differs.
    template <class T>
    T ReceiveNext() {
        return ArgAs<T>(values_, next_++);
    }

    const NetArgs& Values() const { return values_; }

private:
    NetStream(bool writing, NetArgs values) : writing_(writing), values_(std::move(values)) {}
    bool writing_;
    NetArgs values_;
    size_t next_ = 0;
};

}  // namespace stel
