/*
 * Gives the command line a few blocking D-Bus calls without linking the D-Bus library. Connect
 * loads the library with dlopen, finds each listed function by name, and opens a private
 * session-bus connection that the destructor closes and releases. HasOwner and Call need Connect
 * to have succeeded, since both go through the loaded functions and that connection. Call sends
 * one method call with auto-start off and turns an a{sv} or aa{sv} answer into a list of maps.
 * ReadFields walks each dictionary, and BasicValue keeps booleans, integers and strings.
 */
#include "app/SessionBusClient.h"

#include <dbus/dbus.h>
#include <dlfcn.h>

// The functions of the D-Bus library that the client uses, found when it is loaded.
#define TALLYMAR_DBUS_FUNCTIONS(X)                                                                                     \
    X(dbus_error_init)                                                                                                 \
    X(dbus_error_free)                                                                                                 \
    X(dbus_error_is_set)                                                                                               \
    X(dbus_bus_get_private)                                                                                            \
    X(dbus_bus_name_has_owner)                                                                                         \
    X(dbus_connection_set_exit_on_disconnect)                                                                          \
    X(dbus_connection_close)                                                                                           \
    X(dbus_connection_unref)                                                                                           \
    X(dbus_connection_send_with_reply_and_block)                                                                       \
    X(dbus_message_new_method_call)                                                                                    \
    X(dbus_message_set_auto_start)                                                                                     \
    X(dbus_message_append_args)                                                                                        \
    X(dbus_message_unref)                                                                                              \
    X(dbus_message_iter_init)                                                                                          \
    X(dbus_message_iter_get_arg_type)                                                                                  \
    X(dbus_message_iter_recurse)                                                                                       \
    X(dbus_message_iter_next)                                                                                          \
    X(dbus_message_iter_get_basic)

// Holds one pointer per listed function, each typed with decltype from the header's declaration,
// so the calls keep their checked signatures even though the addresses come from dlsym.
struct SessionBusClient::Library
{
#define TALLYMAR_DECLARE(name) decltype(&::name) name = nullptr;
    TALLYMAR_DBUS_FUNCTIONS(TALLYMAR_DECLARE)
#undef TALLYMAR_DECLARE
    void* handle = nullptr;

    bool Load(std::string& error)
    {
        // RTLD_LAZY resolves the library's own references on first use; RTLD_LOCAL keeps its
        // symbols out of the global namespace.
        handle = ::dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            error = std::string("The D-Bus library cannot be loaded: ") + (why ? why : "unknown cause");
            return false;
        }
        // Every name is looked up even after one fails. complete stays false once any pointer
        // comes back null, and Load then reports failure.
        bool complete = true;
        // POSIX lets a function's address found by dlsym be stored through a pointer to the object pointer.
#define TALLYMAR_FIND(name)                                                                                            \
    *reinterpret_cast<void**>(&name) = ::dlsym(handle, #name);                                                         \
    complete = complete && name;
        TALLYMAR_DBUS_FUNCTIONS(TALLYMAR_FIND)
#undef TALLYMAR_FIND
        if (!complete)
            error = "The D-Bus library lacks a function the program needs";
        return complete;
    }
};

namespace {

// The basic value at the iterator: booleans, integers and texts; other types are left out.
std::optional<SessionBusClient::Value> BasicValue(SessionBusClient::Library& dbus, DBusMessageIter* iterator);

} // namespace

SessionBusClient::SessionBusClient() = default;

SessionBusClient::~SessionBusClient()
{
    // A connection from dbus_bus_get_private is closed before its reference is dropped, as libdbus
    // requires of private connections.
    if (connection_) {
        library_->dbus_connection_close(static_cast<DBusConnection*>(connection_));
        library_->dbus_connection_unref(static_cast<DBusConnection*>(connection_));
    }
    delete library_;
}

bool SessionBusClient::Connect()
{
    // Library is created before Load, so the destructor can delete it even when loading fails.
    library_ = new Library;
    if (!library_->Load(error_))
        return false;
    DBusError error;
    library_->dbus_error_init(&error);
    // A private connection, so that closing it at the end is ours to do.
    DBusConnection* connection = library_->dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection) {
        // The message is copied into error_ before dbus_error_free releases it. When no error is
        // set, the text is "no session bus".
        error_ = library_->dbus_error_is_set(&error) ? error.message : "no session bus";
        library_->dbus_error_free(&error);
        return false;
    }
    // Keeps libdbus from ending the whole process when the bus goes away.
    library_->dbus_connection_set_exit_on_disconnect(connection, false);
    connection_ = connection;
    return true;
}

// Expects Connect to have succeeded. Any error from the query is freed and not passed on; only the
// returned flag counts.
bool SessionBusClient::HasOwner(const std::string& name)
{
    DBusError error;
    library_->dbus_error_init(&error);
    const bool owned =
        library_->dbus_bus_name_has_owner(static_cast<DBusConnection*>(connection_), name.c_str(), &error);
    library_->dbus_error_free(&error);
    return owned;
}

namespace {

// Reads a{sv} at the iterator into fields.
void ReadFields(SessionBusClient::Library& dbus, DBusMessageIter* dictionary, SessionBusClient::Fields& fields)
{
    DBusMessageIter entry;
    dbus.dbus_message_iter_recurse(dictionary, &entry);
    // Each entry should hold a string key and a variant. An entry of another shape is skipped, and
    // so is a variant that BasicValue cannot read, so FieldOf later returns its fallback for that
    // name. A repeated key keeps its last value.
    while (dbus.dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter pair;
        dbus.dbus_message_iter_recurse(&entry, &pair);
        const char* key = nullptr;
        if (dbus.dbus_message_iter_get_arg_type(&pair) == DBUS_TYPE_STRING) {
            dbus.dbus_message_iter_get_basic(&pair, &key);
            dbus.dbus_message_iter_next(&pair);
            if (dbus.dbus_message_iter_get_arg_type(&pair) == DBUS_TYPE_VARIANT) {
                DBusMessageIter variant;
                dbus.dbus_message_iter_recurse(&pair, &variant);
                if (std::optional<SessionBusClient::Value> value = BasicValue(dbus, &variant))
                    fields[key] = *value;
            }
        }
        dbus.dbus_message_iter_next(&entry);
    }
}

std::optional<SessionBusClient::Value> BasicValue(SessionBusClient::Library& dbus, DBusMessageIter* iterator)
{
    // Both integer widths become int64_t, so FieldOf<int64_t> reads either one. A string pointer
    // left null becomes an empty string.
    switch (dbus.dbus_message_iter_get_arg_type(iterator)) {
    case DBUS_TYPE_BOOLEAN: {
        dbus_bool_t value = 0;
        dbus.dbus_message_iter_get_basic(iterator, &value);
        return SessionBusClient::Value(value != 0);
    }
    case DBUS_TYPE_INT64: {
        dbus_int64_t value = 0;
        dbus.dbus_message_iter_get_basic(iterator, &value);
        return SessionBusClient::Value(static_cast<int64_t>(value));
    }
    case DBUS_TYPE_INT32: {
        dbus_int32_t value = 0;
        dbus.dbus_message_iter_get_basic(iterator, &value);
        return SessionBusClient::Value(static_cast<int64_t>(value));
    }
    case DBUS_TYPE_STRING: {
        const char* value = nullptr;
        dbus.dbus_message_iter_get_basic(iterator, &value);
        return SessionBusClient::Value(std::string(value ? value : ""));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

SessionBusClient::Reply SessionBusClient::Call(const std::string& service, const std::string& path,
                                               const std::string& interface, const std::string& member,
                                               const std::optional<std::string>& argument, int timeoutMs)
{
    Library& dbus = *library_;
    Reply reply;
    DBusMessage* call =
        dbus.dbus_message_new_method_call(service.c_str(), path.c_str(), interface.c_str(), member.c_str());
    // Without a message there is nothing to send, so the failure is reported in the same errorName
    // and errorText form as a bus error.
    if (!call) {
        reply.errorName = "org.freedesktop.DBus.Error.NoMemory";
        reply.errorText = "out of memory";
        return reply;
    }
    // The window is started by this program, in the user's folder, never by the bus.
    dbus.dbus_message_set_auto_start(call, false);
    if (argument) {
        const char* text = argument->c_str();
        // dbus_message_append_args takes the address of each value, hence the pointer to the text
        // pointer, and DBUS_TYPE_INVALID ends the argument list.
        dbus.dbus_message_append_args(call, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
    }
    DBusError error;
    dbus.dbus_error_init(&error);
    DBusMessage* answer = dbus.dbus_connection_send_with_reply_and_block(static_cast<DBusConnection*>(connection_),
                                                                         call, timeoutMs, &error);
    // The call message is released whether or not an answer came.
    dbus.dbus_message_unref(call);
    if (!answer) {
        // A null answer is a failure even when the error carries no name or text. The fallbacks
        // keep errorName non-empty, so Reply::Failed still sees the failure.
        reply.errorName =
            dbus.dbus_error_is_set(&error) && error.name ? error.name : "org.freedesktop.DBus.Error.Failed";
        reply.errorText = dbus.dbus_error_is_set(&error) && error.message ? error.message : "no answer";
        dbus.dbus_error_free(&error);
        return reply;
    }
    DBusMessageIter iterator;
    // Tells a{sv} from aa{sv} by the first element. A dictionary entry means one map, read from
    // the outer iterator; an inner array means one map per element. An empty array has no first
    // element, so it gives no maps in either shape. An answer that does not start with an array
    // also gives none, without an error.
    if (dbus.dbus_message_iter_init(answer, &iterator) &&
        dbus.dbus_message_iter_get_arg_type(&iterator) == DBUS_TYPE_ARRAY) {
        DBusMessageIter elements;
        dbus.dbus_message_iter_recurse(&iterator, &elements);
        if (dbus.dbus_message_iter_get_arg_type(&elements) == DBUS_TYPE_DICT_ENTRY) {
            reply.fields.emplace_back();
            ReadFields(dbus, &iterator, reply.fields.back());
        } else {
            while (dbus.dbus_message_iter_get_arg_type(&elements) == DBUS_TYPE_ARRAY) {
                reply.fields.emplace_back();
                ReadFields(dbus, &elements, reply.fields.back());
                dbus.dbus_message_iter_next(&elements);
            }
        }
    }
    // The answer is released only after every string has been copied into the fields.
    dbus.dbus_message_unref(answer);
    return reply;
}
