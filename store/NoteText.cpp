/*
 * Empty text is never allocated: copy-assignment builds a copy and moves it in, and a null note
 * reads as one shared empty string.
 */
#include "store/NoteText.h"

TNoteText::TNoteText(std::string_view text)
{
    if (!text.empty())
        text_ = std::make_unique<std::string>(text);
}

TNoteText& TNoteText::operator=(const TNoteText& other)
{
    if (this != &other)
        *this = TNoteText(other);
    return *this;
}

const std::string& TNoteText::str() const
{
    static const std::string none;
    return text_ ? *text_ : none;
}
