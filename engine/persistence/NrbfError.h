#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Raised by the stream reader and writer; the message says what was wrong and where.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
