#pragma once
#include <string>

#include "engine/Engine.h"

/// Developer tool: encrypts or decrypts `input` into `output` with the key and IV settings (set in
/// content; nothing is built in, and neither is ever logged).
class Encryptor : public engine::Behaviour {
public:
    std::string key;
    std::string iv;
    std::string input;
    std::string output;

    void Encrypt();
    void Decrypt();
};
