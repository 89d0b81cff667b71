#include "zip/byte_buffer.h"

#include <algorithm>
#include <new>
#include <sys/mman.h>

namespace kamkes {
namespace {

// Megabytes of fresh memory are written page by page, and every first touch of a page is a fault
// the kernel handles: a large buffer is a mapping of its own that asks for huge pages, where the
// kernel offers them, so that a few faults stand for thousands.
constexpr std::size_t kHuge = std::size_t{2} << 20;

char* allocate(std::size_t& capacity, bool& mapped) {
    if (capacity >= kHuge) {
        capacity = (capacity + kHuge - 1) / kHuge * kHuge;
        void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        ::madvise(p, capacity, MADV_HUGEPAGE); // only advice: without huge pages it stays a mapping
        mapped = true;
        return static_cast<char*>(p);
    }
    mapped = false;
    return new char[capacity]; // left uninitialised: written before read
}

void release(char* p, std::size_t capacity, bool mapped) {
    if (!p) return;
    if (mapped) ::munmap(p, capacity);
    else delete[] p;
}

} // namespace

ByteBuffer::~ByteBuffer() { release(data_, capacity_, mapped_); }

void ByteBuffer::grow(std::size_t n) {
    std::size_t capacity = std::max(size_ + n, capacity_ * 2 + 4096);
    bool mapped = false;
    char* bigger = allocate(capacity, mapped);
    if (size_ > 0) std::memcpy(bigger, data_, size_);
    release(data_, capacity_, mapped_);
    data_ = bigger;
    capacity_ = capacity;
    mapped_ = mapped;
}

} // namespace kamkes
