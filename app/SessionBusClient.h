#pragma once
// A few blocking calls on the session bus, for the command line's verbs. It talks through the system's D-Bus
// library, loaded only when a verb runs, so that a report from the command line loads nothing more than before,
// and a status answers without the toolkit's bus thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class SessionBusClient
{
public:
    using Value = std::variant<bool, int64_t, std::string>;
    using Fields = std::map<std::string, Value>;

    struct Reply
    {
        std::string errorName; // empty when the call went through
        std::string errorText;
        // The dictionaries of the reply: one for a{sv}, one per element for aa{sv}.
        std::vector<Fields> fields;
        bool Failed() const { return !errorName.empty(); }
    };

    SessionBusClient();
    ~SessionBusClient();
    SessionBusClient(const SessionBusClient&) = delete;
    SessionBusClient& operator=(const SessionBusClient&) = delete;

    // Connects to the session bus; false with ErrorText() when there is none.
    bool Connect();
    const std::string& ErrorText() const { return error_; }

    // Whether a program owns the name.
    bool HasOwner(const std::string& name);
    // Calls a method without starting anything the bus could start for the name; at most one text argument.
    Reply Call(const std::string& service, const std::string& path, const std::string& interface,
               const std::string& member, const std::optional<std::string>& argument, int timeoutMs);

    // The library's functions, loaded by Connect().
    struct Library;

private:
    Library* library_ = nullptr;
    void* connection_ = nullptr;
    std::string error_;
};

// A field of a reply, or the fallback when the reply lacks it or holds another type.
template <typename T> T FieldOf(const SessionBusClient::Fields& fields, const std::string& name, T fallback = T())
{
    const auto found = fields.find(name);
    if (found == fields.end() || !std::holds_alternative<T>(found->second))
        return fallback;
    return std::get<T>(found->second);
}
