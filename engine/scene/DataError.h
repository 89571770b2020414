#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// What went wrong in a data file, and where. `message` is the full text shown to the player's
// log: "<file>: object '<name>', component '<type>', field '<field>': <what>".
struct DataError {
    std::string file;
    std::string object;     // empty when the fault is not inside an object
    std::string component;  // type name, empty when not inside a component
    std::string field;      // path such as "bars[2].speed", empty when not inside a field
    std::string what;       // the fault itself
    std::string message;    // composed from the parts above

    static DataError Make(std::string file, std::string object, std::string component, std::string field,
                          std::string what);
};

// Thrown while reading data; loaders catch it at their boundary and return the error.
class DataException : public std::runtime_error {
public:
    explicit DataException(DataError e) : std::runtime_error(e.message), error(std::move(e)) {}
    DataError error;
};

}  // namespace Engine
