// A growing run of bytes for the large markup of an export (megabytes for the readings of a big
// run). Unlike a std::string it never fills memory it is about to overwrite: space is taken
// uninitialised and written once, so pages that are reserved but never written cost nothing.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kamkes {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    std::size_t size() const { return size_; }
    const char* data() const { return data_; }
    char* data() { return data_; }
    std::string_view view() const { return {data_, size_}; }
    void clear() { size_ = 0; }

    // At least n more bytes of room; returns where they start. Write them, then commit() them.
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_ + size_;
    }
    void commit(std::size_t n) { size_ += n; }

    void append(std::string_view s) {
        std::memcpy(room(s.size()), s.data(), s.size());
        size_ += s.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }
    ByteBuffer& operator+=(std::string_view s) {
        append(s);
        return *this;
    }
    ByteBuffer& operator+=(char c) {
        append(c);
        return *this;
    }

private:
    void grow(std::size_t n);

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool mapped_ = false; // data_ is a mapping of its own, not from the heap
};

} // namespace kamkes
