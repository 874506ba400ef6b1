// Requests to the services stand-in: the input is split into a method, a target and a body, sent to the
// backend (with the right secret key first, so the routes behind the frame check are reached) and to the web
// services. A handler that crashes or hangs fails the target; every reply must be there.
#include <httplib.h>

#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "services/standin/FakeBackend.h"
#include "services/standin/WebServices.h"

using services::standin::FakeBackend;
using services::standin::WebServices;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    static FakeBackend backend;
    static WebServices web{WebServices::Options{}};
    static const bool seeded = [] {
        backend.AddUser("username", "ann", {{"device_id", "d"}}, {{"rp", 1}}, {{"currency_1", 5}});
        backend.AddUser("username", "bob");
        return true;
    }();
    (void)seeded;
    if (size < 1) return 0;
    const std::string text = fuzzsupport::Text(data + 1, size - 1);
    const auto cut = text.find('\n');
    std::string target = text.substr(0, cut), body = cut == std::string::npos ? "" : text.substr(cut + 1);
    for (char& c : target)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) c = '_';
    const bool post = data[0] & 1;
    const bool toWeb = data[0] & 2;
    httplib::Client client(toWeb ? web.url() : backend.host());
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const httplib::Headers accept = {{"Accept", "application/json"}};
    const std::string path = toWeb ? "/" + target : "/v1/app/" + backend.appId() + "/" + target;
    const std::string form = "secret_key=" + backend.secretKey() + "&" + body;
    const auto res = post ? client.Post(path, accept, toWeb ? body : form,
                                        toWeb ? "application/json" : "application/x-www-form-urlencoded")
                          : client.Get(toWeb ? path : path + "?" + form, accept);
    if (!res) std::abort();  // no reply: the handler failed
    return 0;
}
