// Publishes one message to each topic given, as fast as one client can, QoS 1,
// and prints for each the wall-clock time (seconds since 1970) just before it
// went to the library, one a line: the start of the latency bench/mqtt_gateway.sh
// measures. Usage: mqtt_publish PORT PAYLOAD TOPIC...
#include <mosquitto.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int acknowledged = 0;

void onPublish(mosquitto*, void*, int)
{
    ++acknowledged;
}

double now()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: mqtt_publish PORT PAYLOAD TOPIC...\n");
        return 64;
    }
    mosquitto_lib_init();
    mosquitto* client = mosquitto_new(nullptr, true, nullptr);
    mosquitto_publish_callback_set(client, onPublish);
    if (mosquitto_connect(client, "127.0.0.1", std::atoi(argv[1]), 60) != MOSQ_ERR_SUCCESS) {
        std::fprintf(stderr, "mqtt_publish: no broker on port %s\n", argv[1]);
        return 1;
    }
    std::vector<double> times;
    const int count = argc - 3;
    for (int i = 0; i < count; ++i) {
        times.push_back(now());
        mosquitto_publish(client, nullptr, argv[3 + i], static_cast<int>(std::strlen(argv[2])), argv[2], 1, false);
        mosquitto_loop_write(client, 1);
    }
    while (acknowledged < count && mosquitto_loop(client, 1000, 1) == MOSQ_ERR_SUCCESS) {
    }
    for (double time : times) std::printf("%.6f\n", time);
    mosquitto_disconnect(client);
    mosquitto_destroy(client);
    mosquitto_lib_cleanup();
    return acknowledged == count ? 0 : 1;
}
