# Sourced first by every end-to-end test: the tests read the program's English texts and its formats in the C
# locale, so the language and locale of the caller's login must not reach the program or the tools the test runs.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES
