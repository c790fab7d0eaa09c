#pragma once

#include "engine/CancellationToken.h"
#include "engine/FileStream.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quarvel::Core {

// The exclusive use of one cached file stream, until Dispose returns it to the cache.
class IFileStreamCapture {
public:
    virtual ~IFileStreamCapture() = default;
    virtual Engine::FileStream& FileStream() = 0;
    virtual void Dispose() = 0;
};

// How an asynchronous step ends: no error, or the error it failed with.
using Completion = std::function<void(std::exception_ptr error)>;

// A capture being taken: the capture or the error, and whether it was ready inside the call
// that asked for it (false: the answer comes on a worker).
using CaptureCallback = std::function<void(std::shared_ptr<IFileStreamCapture> capture, std::exception_ptr error, bool synchronous)>;

class IFileStreamCachedSource {
public:
    virtual ~IFileStreamCachedSource() = default;
    virtual void GetFileStreamCaptureAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                           CaptureCallback callback) = 0;
    virtual void ReleaseStreamAsync(const std::string& filepath, Completion done = {}) = 0;
};

// Use of an object after it was disposed.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."), _objectName(objectName) {}
    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

} // namespace Quarvel::Core
