/*
 * Exposes the fields and both operations to the engine by name, and runs each operation through a
 * RijndaelObject built afresh from the current key and IV, so a changed setting applies to the
 * next call.
 */
#include "core/persistence/Encryptor.h"

#include "core/persistence/RijndaelObject.h"
#include "plugins/foundation/Debug.h"

ENGINE_COMPONENT(Encryptor) {
    type.Field("key", &Encryptor::key)
        .Field("iv", &Encryptor::iv)
        .Field("input", &Encryptor::input)
        .Field("output", &Encryptor::output)
        .Method("Encrypt", &Encryptor::Encrypt)
        .Method("Decrypt", &Encryptor::Decrypt);
}

void Encryptor::Encrypt() {
    auto result = RijndaelObject(key, iv).Encrypt(input);
    if (!result) KVUtils::Diagnostics::Debug::Log("Encryptor: nothing to encrypt, or no usable key and IV");
    // A failure empties the output, so an earlier result does not linger.
    output = result.value_or("");
}

void Encryptor::Decrypt() {
    auto result = RijndaelObject(key, iv).Decrypt(input);
    if (!result)
        KVUtils::Diagnostics::Debug::Log("Encryptor: the text does not decrypt with this key and IV");
    output = result.value_or("");
}
