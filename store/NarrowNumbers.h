#pragma once
// A list of small unsigned numbers in as few bytes each as the largest needs: one byte while every number is below
// 256, two below 65536, four beyond. The merge base numbers the activities of its records, and a file of a few
// hundred activities then costs its records a byte or two each rather than four.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

class NarrowNumbers
{
public:
    std::size_t size() const { return bytes_.size() / width_; }

    void Clear()
    {
        bytes_ = {};
        width_ = 1;
    }

    // Room for `count` numbers of the current width.
    void Reserve(std::size_t count) { bytes_.reserve(count * width_); }

    void PushBack(uint32_t number)
    {
        if (number > Largest())
            Widen(number);
        const std::size_t at = bytes_.size();
        bytes_.resize(at + width_);
        Put(at, number);
    }

    uint32_t operator[](std::size_t index) const
    {
        const std::size_t at = index * width_;
        switch (width_) {
        case 1:
            return bytes_[at];
        case 2: {
            uint16_t number;
            std::memcpy(&number, &bytes_[at], 2);
            return number;
        }
        default: {
            uint32_t number;
            std::memcpy(&number, &bytes_[at], 4);
            return number;
        }
        }
    }

private:
    uint32_t Largest() const { return width_ == 4 ? UINT32_MAX : (uint32_t{1} << (8 * width_)) - 1; }

    void Put(std::size_t at, uint32_t number)
    {
        if (width_ == 1) {
            bytes_[at] = static_cast<uint8_t>(number);
        } else if (width_ == 2) {
            const auto narrow = static_cast<uint16_t>(number);
            std::memcpy(&bytes_[at], &narrow, 2);
        } else {
            std::memcpy(&bytes_[at], &number, 4);
        }
    }

    void Widen(uint32_t number)
    {
        NarrowNumbers wider;
        wider.width_ = number > 0xFFFF ? 4 : 2;
        wider.bytes_.reserve(bytes_.capacity() / width_ * wider.width_);
        for (std::size_t i = 0; i < size(); ++i) {
            wider.bytes_.resize(wider.bytes_.size() + wider.width_);
            wider.Put(i * wider.width_, (*this)[i]);
        }
        *this = std::move(wider);
    }

    std::vector<uint8_t> bytes_;
    std::size_t width_ = 1;
};
