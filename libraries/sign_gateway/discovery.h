#pragma once
// Home Assistant's MQTT discovery for the signs: one device per sign, its
// entities announced by retained config messages under the discovery prefix
// (PREFIX/COMPONENT/BASE_SIGN/OBJECT/config) and taken back by empty retained
// messages on the same topics when the sign leaves the configuration:
//   text           the message on page 1 (text/set, the state's page 1)
//   button         clear all pages, schedule on, schedule off (command/set)
//   number         the brightness (command/set; the state's brightness, the
//                  level last sent, unknown before the first)
//   sensor         the last request's status (result)
//   binary_sensor  the sign's connection (its availability)
// Every entity is available while both the gateway and the sign are, except
// the connection, which needs the gateway alone.

#include <string>
#include <vector>

struct DiscoveryMessage {
    std::string topic;
    std::string payload;  // JSON
};

// The config messages of sign.
std::vector<DiscoveryMessage> discoveryMessages(const std::string& prefix, const std::string& base,
                                                const std::string& sign);

// The topics of the same messages, for taking them back.
std::vector<std::string> discoveryTopics(const std::string& prefix, const std::string& base, const std::string& sign);
