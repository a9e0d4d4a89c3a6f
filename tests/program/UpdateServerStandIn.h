#pragma once

// The update server as the whole program meets it: openssl's test server answers HTTPS for the update host
// with a certificate from an authority made for the run, on a local socket in the run's folder, and a proxy
// on the loopback interface, which the program reaches through https_proxy as it would a desktop's, tunnels
// every CONNECT to it. Only the proxy has a port, which the system chooses and the proxy keeps open.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/program/LoopbackSockets.h"
#include "tests/program/X11Harness.h"

namespace x11harness {

class UpdateServerStandIn {
public:
    // Serves versionFile at the version file's path for host (the update host, without its port).
    UpdateServerStandIn(const std::filesystem::path& folder, const std::string& host,
                        const std::string& versionFile)
        : m_folder(folder) {
        std::filesystem::create_directories(m_folder / "numivox");
        // The whole answer, so that its length tells the program where it ends.
        std::ofstream(m_folder / "numivox" / "NXVersionCheck.txt")
            << "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " << versionFile.size()
            << "\r\nConnection: close\r\n\r\n"
            << versionFile;
        MakeCertificates(host);
        m_server = std::make_unique<Process>(std::vector<std::string>{
            "/bin/sh", "-c",
            "cd \"$0\" && exec openssl s_server -quiet -HTTP -cert server.pem -key server.key -unix "
            "server.socket >/dev/null 2>&1",
            m_folder.string()});
        if (!WaitUntil([&] { return Accepts(); }, std::chrono::seconds(30)))
            throw std::runtime_error("openssl s_server does not answer");
        m_listener = loopback::Listen(m_proxyPort);
        m_proxy = std::thread([this] { TunnelUntilStopped(); });
    }
    ~UpdateServerStandIn() {
        m_stop = true;
        m_proxy.join();
        close(m_listener);
        m_server->Kill();
    }
    UpdateServerStandIn(const UpdateServerStandIn&) = delete;
    UpdateServerStandIn& operator=(const UpdateServerStandIn&) = delete;

    // What the program needs in its environment to reach the stand-in as the update host.
    std::map<std::string, std::string> Environment() const {
        return {{"https_proxy", "http://127.0.0.1:" + std::to_string(m_proxyPort)},
                {"no_proxy", ""},
                {"SSL_CERT_FILE", (m_folder / "authority.pem").string()}};
    }

private:
    void MakeCertificates(const std::string& host) const {
        const std::string newKey = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        std::ofstream(m_folder / "server.ext")
            << "basicConstraints=CA:FALSE\nsubjectAltName=DNS:" << host << "\n";
        Process openssl(
            {"/bin/sh", "-c",
             "exec 2>/dev/null; cd \"$0\" && openssl req -x509" + newKey +
                 " -keyout authority.key -out authority.pem -days 2 -subj '/CN=Numivox test authority'"
                 " && openssl req -new" +
                 newKey + " -keyout server.key -out server.csr -subj \"/CN=$1\"" +
                 " && openssl x509 -req -in server.csr -CA authority.pem -CAkey authority.key"
                 " -CAcreateserial -days 2 -extfile server.ext -out server.pem",
             m_folder.string(), host});
        if (!openssl.WaitForExit(std::chrono::seconds(30)) || openssl.ExitCode() != 0)
            throw std::runtime_error("openssl could not make the certificates");
    }

    // A connection to openssl's server, or -1.
    int ConnectToServer() const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (m_folder / "server.socket").string();
        if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path);
        path.copy(address.sun_path, path.size());
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return connection;
        close(connection);
        return -1;
    }
    bool Accepts() const {
        const int connection = ConnectToServer();
        if (connection >= 0) close(connection);
        return connection >= 0;
    }

    // Waits until the descriptor can be read; false once the stand-in stops.
    bool Readable(int descriptor) const {
        pollfd waiting{descriptor, POLLIN, 0};
        while (!m_stop)
            if (poll(&waiting, 1, 100) > 0) return true;
        return false;
    }

    void TunnelUntilStopped() {
        while (Readable(m_listener)) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) Tunnel(client);
        }
    }
    // Reads the CONNECT request, whatever host it names, and then relays both ways until one side closes.
    void Tunnel(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = Readable(client) ? read(client, buffer, sizeof buffer) : 0;
            if (got <= 0) return (void)close(client);
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const int server = ConnectToServer();
        const std::string established = "HTTP/1.1 200 Connection established\r\n\r\n";
        if (server < 0 || write(client, established.data(), established.size()) < 0) {
            close(client);
            if (server >= 0) close(server);
            return;
        }
        Relay(client, server);
        close(client);
        close(server);
    }

    // Copies what each side sends to the other; an end of one direction is passed on as such, and the tunnel
    // lasts until both directions have ended, so that no answer is cut short.
    void Relay(int client, int server) {
        char buffer[4096];
        const int sides[2] = {client, server};
        pollfd reading[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};  // fd -1 once that side has ended
        for (int open = 2; open > 0 && !m_stop;) {
            if (poll(reading, 2, 100) <= 0) continue;
            for (int from = 0; from < 2; ++from) {
                if (reading[from].fd < 0 || !(reading[from].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t got = read(sides[from], buffer, sizeof buffer);
                if (got > 0 && write(sides[1 - from], buffer, static_cast<std::size_t>(got)) == got) continue;
                shutdown(sides[1 - from], SHUT_WR);
                reading[from].fd = -1;
                --open;
            }
        }
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Process> m_server;
    int m_proxyPort = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_proxy;
};

}  // namespace x11harness
