#pragma once

struct SarvixLibrary;

// Owns one object of the key library. The object is released exactly once:
// by dispose(), or when the handle is destroyed while still live. After
// dispose() every operation fails with the state error "freed".
class SarvixHandle {
public:
    virtual ~SarvixHandle();
    SarvixHandle(const SarvixHandle&) = delete;
    SarvixHandle& operator=(const SarvixHandle&) = delete;

    // The native pointer; throws SarvixStateError("freed") once disposed.
    void* pointer() const;
    bool isFreed() const { return m_freed; }

protected:
    using Destroy = void (*)(void*);
    SarvixHandle(const SarvixLibrary& library, void* native, Destroy destroy);
    // Releases the object now; a second call does nothing.
    void release();
    const SarvixLibrary& library() const { return *m_library; }

private:
    const SarvixLibrary* m_library;
    void* m_native;
    Destroy m_destroy;
    bool m_freed = false;
};
