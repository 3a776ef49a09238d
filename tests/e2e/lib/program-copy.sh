# Copies the program the user runs, with the window and command-line programs it starts from its private folders,
# into a folder of its own: its settings file, beside it, is then the test's own.
copy_program() { # program destination-folder
    local from
    from="$(dirname "$1")"
    mkdir -p "$2/libexec/tallymar/command"
    cp "$1" "$2/tallymar"
    cp "$from/libexec/tallymar/tallymar" "$2/libexec/tallymar/tallymar"
    cp "$from/libexec/tallymar/command/tallymar" "$2/libexec/tallymar/command/tallymar"
}
