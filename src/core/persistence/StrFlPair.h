/*
 * Holds a text key together with its float value.
 */
#pragma once
#include <string>
#include <utility>

class StrFlPair {
public:
    StrFlPair(std::string key, float value) : m_key(std::move(key)), m_value(value) {}
    std::string m_key;
    float m_value;
};
